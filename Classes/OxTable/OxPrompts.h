// What an ox table asks of the player before the cards come, and what it says while others decide: the call for
// the banker, the four bets with the one that is placed when time is up, and the waiting pictures. The table owns it.
#pragma once

#include "OxTable/OxVariant.h"

class OxPrompts : public engine::Node {
public:
    enum Notice { WaitCall, WaitJetton, WaitOpen, SpecialCard, kNoticeCount };

    struct Callbacks {
        std::function<void(bool call)> banker;
        std::function<void(std::int64_t amount)> bet;
    };

    OxPrompts(const OxVariant& variant, Callbacks callbacks);

    void showCallButtons(bool shown);
    bool isAskingForCall() const { return m_callButtons->isVisible(); }

    /// Offers shares of the highest bet, and bets an eighth of it after `seconds`.
    void offerBets(std::int64_t highest, float seconds);
    void withdrawBets();

    void show(Notice notice, bool shown) { m_notices[notice]->setVisible(shown); }
    void hideNotices();
    void clear();

private:
    std::int64_t share(std::int64_t divisor) const;
    void UpdateScoreControl(bool shown);
    void OnAddScore(std::int64_t divisor);
    void onTimeAddScore(float);

    const OxVariant& m_variant;
    Callbacks m_callbacks;
    std::int64_t m_lTurnMaxScore = 0;
    engine::Node* m_callButtons;
    std::array<engine::Button*, 4> m_betButtons{};
    std::array<engine::Sprite*, kNoticeCount> m_notices{};
};
