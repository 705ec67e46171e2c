// Ways of looking at a poker table, whose layout gives its nodes names.
#pragma once

#include "support/Player.h"

using Texts = std::vector<std::string>;

inline std::string textOf(const Player& player, std::string_view name) {
    const auto node = player.find(name);
    return node ? node->text : "(not shown)";
}

inline bool canPress(const Player& player, std::string_view name) {
    const auto node = player.find(name);
    return node && node->enabled;
}

/// The numbers of the card pictures on the screen, seat by seat in the order of the views.
inline std::vector<int> cardsShown(const Player& player, std::string_view prefix) {
    std::vector<int> numbers;
    for (const std::string& picture : player.picturesLike(prefix))
        numbers.push_back(std::stoi(picture.substr(prefix.size())));
    return numbers;
}

/// The bytes of a stake.
inline RawRecord stakeOf(std::int64_t amount, unsigned kind) {
    return RawRecord(9).i64(0, amount).u8(8, kind);
}

inline RawRecord chairRecord(unsigned chair) {
    return RawRecord(2).u16(0, chair);
}
