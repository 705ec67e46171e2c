// The landlord table's effects, and what its players say.
#include "kit/Kit.h"

ASSET_FAMILY(LandEffects) {
    // The melody is mixed into the shuffle before saving, so one file holds both.
    sfx::shuffle().add(melody("C5 D5 E5 G5 -", 0.09), 0.25, 0.7).save("sound/land/GAME_START.wav");
    melody("G4 G4 C5+E5 - -", 0.11, brass).save("sound/land/BANKER_INFO.wav");
    melody("A5 E5 A5 E5", 0.11, flute).save("sound/land/COUNT_WARN.wav", 0.25);
    sfx::warning().save("sound/land/GAME_WARN.wav", 0.3);
    sfx::explosion().save("sound/land/BOMB.wav");
    sfx::whoosh(1).add(sweep(180, 720, 1).envelope(0.3, 0.5), 0, 0.25).save("sound/land/PLANE.wav");
    sfx::win().save("sound/land/GAME_WIN.wav");
    sfx::lose().save("sound/land/GAME_LOSE.wav");
    melody("E5 D5 C5+G4 - -", 0.14, marimba).save("sound/land/GAME_CONCLUDE.wav");
}

ASSET_FAMILY(LandVoices) {
    // Every phrase is spoken twice and saved under the same file name in boy and girl, which keeps
    // the two folders in step. The name must bring its own extension.
    const auto say = [](const std::string& file, const std::string& words) {
        voice(words, Sex::Male).save("sound/land/boy/" + file);
        voice(words, Sex::Female).save("sound/land/girl/" + file);
    };
    // The counter is raised before use, so the first word, the ace, becomes SINGLE_1, the jack
    // SINGLE_11 and the big joker SINGLE_15. The order of the words alone fixes these numbers; a
    // word put in the middle would rename all that follow.
    int face = 0;
    for (const char* words :
         {"尖", "二", "三", "四", "五", "六", "七", "八", "九", "十", "勾", "圈", "凯", "小王", "大王"})
        say(fmt::format("SINGLE_{}.wav", ++face), words);

    // Each row pairs a file name with the words spoken for it. The extension is part of the name
    // and goes into the path unchanged, as with OUT_CARD.mp3, so a row can choose its own format.
    constexpr std::pair<const char*, const char*> kLines[] = {{"SCORE_1.wav", "一分"},
                                                              {"SCORE_2.wav", "两分"},
                                                              {"SCORE_3.wav", "三分"},
                                                              {"SCORE_NONE.wav", "不叫"},
                                                              {"PASS_CARD.wav", "不要"},
                                                              {"OUT_CARD.mp3", "管上"},
                                                              {"DOUBLE.wav", "对子"},
                                                              {"THREE.wav", "三张"},
                                                              {"SINGLE_LINE.wav", "顺子"},
                                                              {"DOUBLE_LINE.wav", "连对"},
                                                              {"THREE_LINE.wav", "三顺"},
                                                              {"THREE_TAKE_ONE.wav", "三带一"},
                                                              {"THREE_TAKE_TWO.wav", "三带一对"},
                                                              {"FOUR_TAKE_ONE.wav", "四带二"},
                                                              {"FOUR_TAKE_TWO.wav", "四带两对"}};
    for (const auto& [file, words] : kLines)
        say(file, words);
}
