/*
 * Builds a text from one sprite per character and returns a single sprite: one character is the
 * root and the others are its children, so moving the root moves them all. The two number
 * functions only prepare the text.
 */
#include "Table/PictureNumber.h"

using namespace engine;

Sprite* makePictureNumber(std::string_view text, float gap, std::string_view prefix, NumberAlign align) {
    if (text.empty())
        return Sprite::create();
    const auto length = static_cast<int>(text.size());
    const auto makeCharacter = [&](int index) { return Sprite::create(std::string(prefix) + text[index]); };
    const int rootIndex = align == NumberAlign::Left ? 0 : align == NumberAlign::Right ? length - 1 : (length - 1) / 2;
    const Vec2 anchorPoint = align == NumberAlign::Right ? anchor::Right : anchor::Left;

    Sprite* root = makeCharacter(rootIndex);
    // With an even length no character stands in the middle, so the root's right edge does: in
    // 1234 the root is the 2, at index (4 - 1) / 2 = 1.
    root->setAnchorPoint(align != NumberAlign::Centre ? anchorPoint : length % 2 == 0 ? anchor::Right : anchor::Centre);
    const Size cell = root->getContentSize();
    if (cell.isEmpty())
        return root;

    // Outward from the root: first to the right, then to the left.
    for (const int direction : {1, -1})
        for (int index = rootIndex + direction; index >= 0 && index < length; index += direction) {
            // A character without a picture ends the work, and what has been placed so far is
            // returned.
            Sprite* character = makeCharacter(index);
            if (character->getContentSize().isEmpty())
                return root;
            const int steps = index - rootIndex + (align == NumberAlign::Right ? 1 : 0);
            character->setAnchorPoint(anchorPoint);
            root->add(character, {(cell.width + gap) * static_cast<float>(steps), cell.height / 2});
        }
    return root;
}

Sprite* numberChangeToImage(std::int64_t value, float gap, std::string_view prefix, NumberAlign align) {
    return makePictureNumber(std::to_string(value), gap, prefix, align);
}

Sprite* numberChangeToImageSign(std::int64_t value, float gap, std::string_view prefix, NumberAlign align) {
    // to_string writes the minus itself, so only the plus is added; 0 stays without a sign.
    return makePictureNumber((value > 0 ? "+" : "") + std::to_string(value), gap, prefix, align);
}
