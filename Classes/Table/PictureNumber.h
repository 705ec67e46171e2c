// Numbers made of one sprite frame for each character.
#pragma once

#include "engine/Sprite.h"

/// Which end of the number stands at its position.
enum class NumberAlign { Left = 1, Right = 2, Centre = 3 };

/// Each character is the frame `prefix` + character, `gap` apart. The sprite of the character at the aligned end
/// (or in the middle) is the result, and holds the others. Building stops at a missing frame.
engine::Sprite* makePictureNumber(std::string_view text, float gap, std::string_view prefix, NumberAlign align);

engine::Sprite* numberChangeToImage(std::int64_t value, float gap, std::string_view prefix, NumberAlign align);
/// A value above 0 gets a "+".
engine::Sprite* numberChangeToImageSign(std::int64_t value, float gap, std::string_view prefix, NumberAlign align);
