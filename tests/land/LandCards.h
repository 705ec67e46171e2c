// Cards as a player would write them down: "3456789TJQKA2", with w and W for the small and the big joker.
#pragma once

#include "Land/GameLandLogic.h"
#include "support/Player.h"

#include <string>
#include <vector>

inline constexpr std::string_view kFaces = "?A23456789TJQKwW";

/// Equal faces take the colours 0, 1, 2 and 3 in turn.
inline std::vector<std::uint8_t> cardsOf(std::string_view text) {
    std::vector<std::uint8_t> cards;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::size_t face = kFaces.find(text[index]);
        const auto colour = face > 13 ? 4 : std::ranges::count(text.substr(0, index), text[index]) % 4;
        cards.push_back(static_cast<std::uint8_t>(colour << 4 | face));
    }
    return cards;
}

inline std::string textOf(NsLand::Cards cards) {
    std::string text;
    for (const std::uint8_t card : cards)
        text += kFaces[card & 0x0F];
    return text;
}

/// The cards of a sheet that the screen shows with their lower edge above `floor`.
inline std::string shownCards(Player& player, std::string_view prefix, float floor = 0) {
    std::string text;
    for (const ShownNode& node : player.driver().nodes())
        if (node.picture.starts_with(prefix) && node.box.origin.y > floor)
            text += kFaces[std::stoi(node.picture.substr(prefix.size())) & 0x0F];
    return text;
}
