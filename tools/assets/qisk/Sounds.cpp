// The fishing table's effects, music and voices.
#include "kit/Kit.h"

#include <fmt/core.h>

using namespace art;

namespace {
// Variants count from 1 in the order of the list, so the first line for fish10 is saved as
// fish10_1.mp3.
void saveLines(const std::string& stem, const std::vector<std::string>& lines, Sex sex, double speed) {
    int variant = 0;
    for (const std::string& words : lines)
        voice(words, sex).speed(speed).save(fmt::format("sound/effect/{}_{}.mp3", stem, ++variant), 0.35);
}
} // namespace

ASSET_FAMILY(FishingSounds) {
    // A short falling tone makes the shot, with a still shorter burst of dulled noise mixed in for
    // the bang.
    sweep(520, 130, 0.11).decay().add(noise(0.05).lowPass(1800).decay(), 0, 0.5).save("sound/effect/fire.mp3", 0.16);
    noise(0.2).lowPass(2600).highPass(500).envelope(0.02, 0.16).save("sound/effect/casting.mp3", 0.12);
    sweep(1900, 500, 0.18).decay().echo(0.05).save("sound/effect/ion_casting.mp3", 0.14);
    sfx::coins(4).save("sound/effect/catch.mp3", 0.3);
    melody("G4 D5", 0.05, marimba).save("sound/effect/cannonSwitch.mp3", 0.3);
    sfx::splash().add(melody("C5 E5 G5 C6", 0.09, bell), 0.1).save("sound/effect/comein.mp3");
    noise(5).lowPass(900).envelope(1.8, 2.6).save("sound/effect/wave.mp3", 0.35);
    melody("G4 C5 E5 G5 - E5 C5+E5+G5 - - -", 0.16, brass).save("sound/effect/bgmMatch.mp3");
    // The tune has eight bars of eight steps and the bass has four, so two rounds of the bass
    // match one of the tune. Keep that ratio when adding bars.
    musicLoop(0.27, {{"E5 . G5 A5 G5 . E5 D5 | C5 . D5 E5 A4 - . . | D5 . E5 G5 A5 . C6 A5 | G5 . E5 D5 G5 - . . | "
                      "A5 . G5 E5 G5 . A5 C6 | A5 . G5 E5 D5 - . . | E5 . D5 C5 A4 . G4 A4 | D5 . E5 D5 C5 - . .",
                      marimba},
                     {"C3 . . G3 . . C3 . | A2 . . E3 . . A2 . | F2 . . C3 . . F2 . | G2 . . D3 . . G2 .", bass, 0.6}})
        .save("sound/bgm/bgm3.mp3", 0.25);

    const std::vector<std::string> lastWords[] = {{"小心我的刺", "别碰我"},   {"我跑不动了", "慢一点"},
                                                  {"谁关了灯", "好亮啊"},     {"快放开我", "我要喷墨了"},
                                                  {"飞不走了", "好大的网"},   {"好快的炮", "看剑"},
                                                  {"我的头好晕", "算你厉害"}, {"我还会回来的", "大意了", "好身手"}};
    // The count must match the eight entries above. Voices alternate and slow down as the number
    // rises: fish10 is a woman's at 1.25, fish17 a man's at 0.9.
    for (int index = 0; index < 8; ++index)
        saveLines(fmt::format("fish{}", index + 10), lastWords[index], index % 2 ? Sex::Male : Sex::Female,
                  1.25 - 0.05 * index);
    // Number 21 is kind 20, the mermaid, counted from 1 as in the names of the fish pictures.
    saveLines("fish21", {"宝藏归你了"}, Sex::Female, 1.1);
    saveLines("maidfish21", {"来抓我呀", "哎呀好痛", "就差一点点"}, Sex::Female, 1.1);
    melody("E7 B6 G6 E6 B5", 0.07, bell).echo().save("sound/effect/fish22_1.mp3");
    sfx::explosion().save("sound/effect/fish23_1.mp3");
    // The same blast, slowed and echoed, gives number 24, the mine, a heavier sound.
    sfx::explosion().speed(0.7).echo(0.2, 0.5).save("sound/effect/fish24_1.mp3");
}
