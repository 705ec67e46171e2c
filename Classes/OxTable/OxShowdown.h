// Presents a round's end: the seats turn their cards over one after another, the banker's last, and then the player
// is told of the win or the loss. The table owns it.
#pragma once

#include "OxTable/OxPlace.h"

#include <deque>

class OxShowdown : public engine::Node {
public:
    struct Seat {
        CGameLogic::Hand cards{}; ///< zeros for a seat that did not play
        bool openedWithOx = false;
        std::int64_t score = 0;
        std::optional<std::uint8_t> gender; ///< of whoever sits there

        bool hasCards() const { return cards[0] != 0; }
    };

    struct Result {
        std::vector<Seat> seats; ///< by view
        std::uint16_t firstView;
        std::uint16_t bankerView;
        bool ownChairPlayed;
    };

    struct Callbacks {
        std::function<void()> scoresKnown; ///< the seats and the history may now show the new scores
        std::function<void()> finished;
    };

    OxShowdown(const OxVariant& variant, std::deque<OxPlace>& places, Callbacks callbacks);

    void start(Result result);
    /// Breaks off; no callback follows.
    void stopAllAction();

private:
    void showAniStartComp();
    void showReversal(std::size_t view);
    void onReversed(std::size_t view);
    void showCardControl(std::size_t view);
    void showAniWin();
    void showAniLost();
    void showScores();
    void finish();

    const OxVariant& m_variant;
    std::deque<OxPlace>& m_places;
    Callbacks m_callbacks;
    Result m_result{};
    std::size_t m_seatsPassed = 0;
    engine::Sprite* m_startCompare;
    engine::Sprite* m_verdict;
};
