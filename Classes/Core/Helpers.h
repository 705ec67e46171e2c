// Sounds, names, amounts and the time, as every screen needs them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void PlaySound(const std::string& file);
void playClick();

/// A GBK text as UTF-8. One of more than `limit` bytes is cut after the character that passes byte `keep`
/// (`limit` - 2 for 0), and gets "...". A limit of 0 shortens nothing.
std::string omitString(std::string_view gbk, int limit, int keep);

/// The frame of a player's face in the sheet whose frames start with `prefix`. There is one face for each gender.
std::string faceFrame(std::string_view prefix, std::uint8_t gender);

/// An amount with its digits in groups of four, separated by ",", by "/" and by "." (the last two are what digit
/// atlases have in place of a comma).
std::string MakeString(std::int64_t amount);
std::string MakeString2(std::int64_t amount);
std::string MakeString3(std::int64_t amount);

/// The wall clock in milliseconds.
std::int64_t TimeNow();
