// The effects, voices and music that the card tables share.
#include "kit/Kit.h"

ASSET_FAMILY(TableEffects) {
    sfx::chips(4).save("sound/game/ADD_SCORE.wav");
    sfx::card().save("sound/game/OUT_CARD.mp3");
    sfx::card().add(sfx::card(), 0.07, 0.7).save("sound/game/OPEN_CARD.wav");
    sfx::warning().save("sound/game/GAME_WARN.wav", 0.3);
    sfx::tick().add(bell(note("A5"), 0.25), 0, 0.5).save("sound/game/TIME_WARN.mp3", 0.3);
    sfx::start().save("sound/game/GAME_START.wav");
    melody("G4 C5 E5 G5+C5 - -", 0.1, brass).save("sound/game/SPECIAL_START.mp3");
    melody("A5 E5 A5+C6 -", 0.13, bell).save("sound/game/CHANGE_BANKER.mp3");
    melody("E4 C4 -", 0.12, marimba).add(sfx::card()).save("sound/game/GIVE_UP.wav");
    melody("G5 E5 D5 C5+E4 - -", 0.13, marimba).save("sound/game/GAME_END.wav");
    sfx::win().add(sfx::coins(10), 0.4, 0.5).save("sound/game/GAME_WIN.mp3");
    sfx::lose().save("sound/game/GAME_LOST.mp3");
    // These names differ from `GAME_WIN` and `GAME_LOST` by more than their case, so the files
    // stay apart even on a file system that ignores case.
    sfx::win().save("sound/game/GameWin.mp3");
    melody("E4 D4 C4 A3 - -", 0.17, flute).save("sound/game/GameLose.mp3", 0.35);
    melody("D5 G5 D5 -", 0.15, marimba).save("sound/game/GameDraw.mp3");
}

ASSET_FAMILY(OxVoices) {
    // The number in the file name is the place in this list. It has to agree with the values of
    // `pic_OxValue`, where 10 is "牛牛" and the three specials follow as 11, 12 and 13. A word put
    // in the middle would shift all later files.
    int value = 0;
    for (const char* words : {"没牛", "牛一", "牛二", "牛三", "牛四", "牛五", "牛六", "牛七", "牛八", "牛九", "牛牛",
                              "炸弹牛", "五花牛", "五小牛"}) {
        voice(words, Sex::Male).save(fmt::format("sound/game/BOY_OX{}.wav", value));
        voice(words, Sex::Female).save(fmt::format("sound/game/GIRL_OX{}.wav", value));
        ++value;
    }
}

ASSET_FAMILY(TableMusic) {
    // The tune has eight bars of eight steps, and the two parts below it have four such bars. The
    // bass strikes on the odd steps and the marimba on the even ones, so a step added to one part
    // alone breaks the pattern.
    musicLoop(0.28,
              {{"E5 - G5 A5 G5 - E5 D5 | C5 - D5 E5 A4 - - . | C5 - A4 C5 D5 - E5 G5 | E5 D5 C5 A4 G4 - - . |"
                " A5 - G5 E5 G5 - A5 C6 | A5 G5 E5 D5 E5 - - . | D5 - E5 G5 A4 - C5 D5 | E5 - D5 - C5 - - ."},
               {"C3 . G3 . C3 . G3 . | A2 . E3 . A2 . E3 . | F2 . C3 . D3 . A3 . | G2 . D3 . C3 . G2 .", bass, 0.6},
               {". E4 . G4 . E4 . G4 | . C4 . E4 . C4 . E4 | . A3 . C4 . D4 . A4 | . D4 . G4 . E4 . G4", marimba, 0.3}})
        .save("sound/game/BG_MUSIC.mp3", 0.25);
}
