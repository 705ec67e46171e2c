// The numbering of the pictures in the poker tables' two decks.
#pragma once

#include <cstdint>

inline constexpr int kBackPicture = 54;
inline constexpr int kUnknownPicture = 64;

/// The 52 faces by colour and value, then the jokers and the backs. Byte 0 is a card that lies face down.
constexpr int cardImageIndex(std::uint8_t card) {
    const int colour = card >> 4;
    const int value = card & 0x0F;
    if (card == 0)
        return kBackPicture;
    const int index = 13 * colour + value - 1;
    return value >= 1 && value <= 13 && index < kUnknownPicture ? index : kUnknownPicture;
}
