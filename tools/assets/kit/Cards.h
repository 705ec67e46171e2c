// Playing cards at any size; about 3 by 4 suits them. A card fills its picture, and its index lies within the left
// 28 % of the width, so a hand may overlap that far.
#pragma once

#include "kit/Canvas.h"

namespace art {
enum class Suit { Diamonds, Clubs, Hearts, Spades };
inline constexpr int kSmallJoker = 0x4E, kBigJoker = 0x4F;

// The rank runs from 1 (ace) to 13 (king).
Canvas card(Suit suit, int rank, double w, double h);
// By the card's byte: the suit in the high half and the rank in the low, or a joker. 0 is the back.
Canvas card(int code, double w, double h);
Canvas cardBack(double w, double h, Color color = kWine.mix(kRed, 0.35));
Canvas cardBlank(double w, double h);

Shape pip(Suit suit, double cx, double cy, double size);
Color suitColor(Suit suit);
} // namespace art
