// The hands' cards, and the figures of the picture numbers.
#include "kit/Kit.h"

namespace {
using namespace art;

void saveDeck(const std::string& name, double w, double h) {
    Sheet sheet;
    const auto add = [&](int code) { sheet.add(fmt::format("{}_{}", name, code), card(code, w, h)); };
    // A code holds the suit in its high four bits and the rank in the low ones, but file names
    // show it in decimal: suit 2, rank 8 is 0x28, saved as pic_BigCard_40.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            add(suit << 4 | rank);
    // Ranks start at 1, so the loops never make code 0; it is added here with the jokers.
    for (const int code : {0, kSmallJoker, kBigJoker})
        add(code);
    sheet.add(name + "Gray", cardBlank(w, h).tint(kNight).fade(0.4)).save("gameres/" + name);
}

void saveFigures(const std::string& name, const std::string& separator, double height, Digits style,
                 const std::string& signs = "") {
    Sheet sheet;
    // Adding a std::string makes the whole a std::string, so no closing null is drawn. An empty
    // separator gives names like pic_OxCountNum0, where "_" gives pic_CardNum_0.
    for (const char character : "0123456789" + signs)
        sheet.add(name + separator + character, digit(std::string(1, character), 18, height, style));
    sheet.save("gameres/" + name);
}
} // namespace

ASSET_FAMILY(HandCards) {
    saveDeck("pic_BigCard", 94, 120);
    saveDeck("pic_SmallCard", 56, 72);
}

ASSET_FAMILY(PictureNumbers) {
    saveFigures("pic_TimerNum", "_", 26, Digits::Gold);
    saveFigures("pic_CellScore", "_", 24, Digits::Gold);
    saveFigures("pic_CardNum", "_", 24, Digits::White);
    saveFigures("pic_OxCountNum", "", 26, Digits::White);
    saveFigures("pic_WinScore", "_", 28, Digits::Gold, "+-");
    saveFigures("pic_LoseScore", "_", 28, Digits::White, "+-");
}
