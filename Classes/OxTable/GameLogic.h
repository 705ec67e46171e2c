// The card rules of the two ox games. A card byte has its colour in the high nibble and its value, 1 to 13, in the
// low one. An ox is three cards whose points sum to a multiple of ten; the other two then give the hand its value.
#pragma once

#include <array>
#include <cstdint>
#include <span>

class CGameLogic {
public:
    using Hand = std::array<std::uint8_t, 5>;

    /// The types from 1 to 9 are that many points, and those above `kOxOx` are the special hands.
    static constexpr std::uint8_t kNoOx = 0;
    static constexpr std::uint8_t kOxOx = 10;
    static constexpr std::uint8_t kFourOfAKind = 11;     ///< by the Ox rules
    static constexpr std::uint8_t kFourFacesAndTen = 11; ///< by the NiuNiu rules
    static constexpr std::uint8_t kFiveFaces = 12;
    static constexpr std::uint8_t kFiveSmall = 13; ///< by the Ox rules only

    static const std::array<std::uint8_t, 52> m_cbCardListData;

    /// The card's points: its value, with the face cards counting 10.
    static std::uint8_t GetCardLogicValue(std::uint8_t card);
    static int SumLogicValues(std::span<const std::uint8_t> cards);
    /// By value from high to low, then by colour from high to low.
    static void SortCardList(std::span<std::uint8_t> cards);

    /// The best type of the five cards. The Ox rules also leave them sorted.
    static std::uint8_t GetCardTypeOx(Hand& cards);
    static std::uint8_t GetCardTypeNiu(const Hand& cards);
    /// The type of the cards as the player has grouped them, with the claimed ox in the first three places.
    static std::uint8_t GetCardTypeOxManual(const Hand& cards);
    static std::uint8_t GetCardTypeNiuManual(const Hand& cards);

    /// Moves an ox to the front. False, with the cards as they were, when they hold none.
    static bool GetOxCard(Hand& cards);
};
