// One seat of a card table: the player's face, name and score, the marks of the game, a chat bubble and the
// landlord table's animations. The table owns it and places it; everything in it stands relative to the face.
#pragma once

#include "Table/UserInfo.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class UserLayer : public engine::Node {
public:
    /// Where the marks stand depends on the game and on the view.
    static UserLayer* create(std::uint16_t kind, std::uint16_t view);

    /// A new score is only kept, unless the seat had none, so that it does not give a round's result away early.
    void setUserInfo(const tagUserInfo& user);
    const tagUserInfo& getUserInfo() const { return m_user; }
    void updateUserScore();
    /// The next `setUserInfo` then shows its score at once.
    void forgetScore() { m_keptScore = 0; }
    void setFace(std::string_view frame) { m_face->setPicture(frame); }

    /// Takes down the bubble and all marks but the banker's and the called score.
    void clear();
    /// Clears and hides the seat for its next user.
    void vacate();

    void showReady(bool shown) { m_ready->setVisible(shown); }
    void showTrustee(bool shown) { m_trustee->setVisible(shown); }
    void showPass(bool shown) { m_pass->setVisible(shown); }
    void showWaitCall(bool shown) { m_waitCall->setVisible(shown); }
    void showOpenCard(bool shown) { m_openCard->setVisible(shown); }
    void showWaitNext(bool shown) { m_waitNext->setVisible(shown); }
    void showBankerUser(bool shown) { m_banker->setVisible(shown); }
    /// 0 hides the mark.
    void showCallScore(int score);
    /// A UTF-8 text, for three seconds.
    void showTip(std::string_view text);

    /// Not for the landlord table's own seat, whose player sees the cards.
    void showAniCountWarn(bool shown);
    void showAniBomb();
    void showAniShuanSun();
    void showAniSunZhi();
    void showAniPlane(std::uint16_t view);
    void showAniRocket(std::uint16_t view);

    struct Layout;

private:
    bool init(std::uint16_t kind, std::uint16_t view);
    void buildPlayer();
    void buildMarks();
    void buildAnimations();
    void hideTip();

    const Layout* m_layout = nullptr;
    std::uint16_t m_view = 0;
    tagUserInfo m_user;
    std::int64_t m_keptScore = 0;

    engine::Sprite* m_face = nullptr;
    engine::Sprite* m_memberLevel = nullptr;
    engine::Label* m_nickname = nullptr;
    engine::Label* m_score = nullptr;
    engine::Sprite* m_trustee = nullptr;
    engine::Sprite* m_banker = nullptr;
    engine::Sprite* m_ready = nullptr;
    engine::Sprite* m_pass = nullptr;
    engine::Sprite* m_callScore = nullptr;
    engine::Sprite* m_waitCall = nullptr;
    engine::Sprite* m_openCard = nullptr;
    engine::Sprite* m_waitNext = nullptr;
    engine::Sprite* m_bubble = nullptr;
    engine::Label* m_bubbleText = nullptr;
    engine::Sprite* m_warning = nullptr;
    engine::Sprite* m_bomb = nullptr;
    engine::Sprite* m_pairs = nullptr;
    engine::Sprite* m_straight = nullptr;
    engine::Sprite* m_rocket = nullptr;
    engine::Sprite* m_plane = nullptr;
};
