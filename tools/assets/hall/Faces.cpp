// The players' faces: eight men, eight women, then two more of each.
#include "kit/Kit.h"

ASSET_FAMILY(Faces) {
    Sheet small, grey, big;
    for (int number = 0; number < 20; ++number) {
        // Numbers 0 to 15 use face indexes 0 to 7 for each sex; the last four use 8 and 9. So 17
        // is man 9 and 18 is woman 8. The three sheets share this numbering.
        const bool extra = number >= 16;
        const Sex sex = (extra ? number >= 18 : number >= 8) ? Sex::Female : Sex::Male;
        const int index = extra ? 8 + number % 2 : number % 8;
        small.add(fmt::format("pic_SFace_{}", number), face(sex, index, 64));
        grey.add(fmt::format("pic_SFaceGray_{}", number), face(sex, index, 64).grey());
        big.add(fmt::format("pic_BFace_{}", number), face(sex, index, 72));
    }
    small.save("common/face/pic_SFace");
    grey.save("common/face/pic_SFaceGray");
    big.save("common/face/pic_BFace");
}
