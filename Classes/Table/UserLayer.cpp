/*
 * Builds one seat's sprites and labels once and afterwards only moves, shows, hides or repaints
 * them. The game's kind picks a Layout and the view picks the place within each of its arrays, so
 * init sets both before the build methods run. Marks and animations start hidden and are switched
 * by the show methods. The score is held twice, as the kept number and as the label's text, and
 * the two may differ until updateUserScore is called.
 */
#include "Table/UserLayer.h"

#include "Core/Helpers.h"
#include "Core/Widgets.h"
#include "Table/Animation.h"

#include <map>

using namespace engine;

// Places are indexed by view and relative to the face. A place that a game leaves out is {0, 0},
// so its mark would stand on the face if it were shown.
struct UserLayer::Layout {
    using ByView = std::array<Vec2, 4>;

    const char* bankerPicture = "gameres/pic_Banker.png";
    bool showsScore = true;
    ByView banker, trustee, ready, bubble, waitCall, openCard, diamond, pass, warning, bomb, sequence, plane, rocket;
};

namespace {

constexpr std::uint16_t kLandOwnView = 1;
constexpr float kTipSeconds = 3;

// One row for each kind with its own places. A row may list fewer than four views, as the two of
// KIND_NIUNIU; the rest of the array stays zero.
const std::map<std::uint16_t, UserLayer::Layout> kLayouts = {
    {KIND_NIUNIU,
     {.banker = {{{-28, 28}, {28, 28}}},
      .trustee = {{{100, -13}, {67, 28}}},
      .ready = {{{-77, -5}, {350, -12}}},
      .bubble = {{{24, -89}, {114, 50}}},
      .waitCall = {{{105, -1}, {350, -12}}},
      .openCard = {{{130, -1}, {341, -12}}},
      .diamond = {{{31, -27}, {29, -27}}}}},
    {KIND_OX,
     {.banker = {{{-28, 28}, {28, 28}, {28, 28}, {-28, 28}}},
      .trustee = {{{100, -13}, {67, 28}, {67, 28}, {-67, 28}}},
      .ready = {{{-77, -1}, {-1, 57}, {350, -12}, {-1, 57}}},
      .bubble = {{{24, -89}, {133, 8}, {114, 50}, {-133, 8}}},
      .waitCall = {{{97, -1}, {97, -1}, {350, -12}, {-97, -1}}},
      .openCard = {{{130, -12}, {130, -12}, {341, -12}, {-130, -12}}},
      .diamond = {{{29, -28}, {29, -28}, {29, -28}, {-29, -28}}}}},
    {KIND_LAND,
     {.bankerPicture = "Land/pic_Banker.png",
      .showsScore = false,
      .banker = {{{26, 30}, {26, 36}, {-23, 30}}},
      .trustee = {{{-12, 53}, {-12, 53}, {12, 53}}},
      .ready = {{{85, 0}, {350, 0}, {-85, 0}}},
      .bubble = {{{133, 23}, {55, 81}, {-133, 23}}},
      .diamond = {{{29, -28}, {29, -28}, {-29, -28}}},
      .pass = {{{80, 0}, {350, 0}, {-80, 0}}},
      .warning = {{{45, -79}, {80, 0}, {-39, -79}}},
      .bomb = {{{150, -60}, {350, 0}, {-150, -60}}},
      .sequence = {{{150, -60}, {350, 0}, {-150, -60}}},
      .plane = {{{940, -46}, {940, 160}, {235, -46}}},
      .rocket = {{{350, -220}, {350, -16}, {-350, -220}}}}},
};

// Serves the kinds without a row: all marks at the face, the score visible.
const UserLayer::Layout kPlainLayout;

} // namespace

UserLayer* UserLayer::create(std::uint16_t kind, std::uint16_t view) {
    return engine::create<UserLayer>(&UserLayer::init, kind, view);
}

bool UserLayer::init(std::uint16_t kind, std::uint16_t view) {
    // Points into constants of this file that are not changed after their construction, so the
    // pointer holds for the seat's whole life.
    m_layout = kLayouts.contains(kind) ? &kLayouts.at(kind) : &kPlainLayout;
    m_view = view;
    // Views run from 0 to 3. The check must come before the build methods, which index the places
    // with m_view unchecked.
    if (view >= m_layout->banker.size())
        return false;
    buildPlayer();
    buildMarks();
    buildAnimations();
    return true;
}

void UserLayer::buildPlayer() {
    addSprite(this, "gameres/pic_FaceFrame.png", {});
    m_face = addSprite(this, "pic_SFace_0", {});
    m_memberLevel = addSprite(this, "pic_Diamond_0", m_layout->diamond[m_view]);
    m_nickname = addLabel(this, {}, 18, {201, 255, 197}, {0, -45}, 1);
    m_score = addLabel(this, {}, 18, {255, 204, 0}, {0, -65}, 1);
    m_score->setVisible(m_layout->showsScore);
}

void UserLayer::buildMarks() {
    const auto addMark = [this](std::string_view picture, const Layout::ByView& places) {
        return hidden(addSprite(this, picture, places[m_view], 1));
    };
    m_trustee = addMark("gameres/pic_Trustee.png", m_layout->trustee);
    m_banker = addMark(m_layout->bankerPicture, m_layout->banker);
    m_ready = addMark("gameres/pic_Ready.png", m_layout->ready);
    m_pass = addMark("Land/pic_Pass.png", m_layout->pass);
    // Shares the place of the pass mark and has no picture until showCallScore gets a score other
    // than 0.
    m_callScore = addMark({}, m_layout->pass);
    m_waitCall = addMark("gameres/pic_UserWaitCall.png", m_layout->waitCall);
    m_openCard = addMark("gameres/pic_OpenCard.png", m_layout->openCard);
    m_waitNext = addMark("gameres/pic_WaitNext.png", m_layout->openCard);
    m_bubble = addMark(fmt::format("gameres/pic_Tip{}.png", m_view), m_layout->bubble);

    // The text's place is derived from the bubble's, so the bubble must exist first. With the
    // bubble at {24, -89} the text stands at {21, -83}.
    m_bubbleText = addLabel(this, {}, 16, kWhite, m_bubble->getPosition() + Vec2{-3, 6}, 1);
    m_bubbleText->setDimensions({155, 45});
    m_bubbleText->setAlignment(HAlign::Centre, VAlign::Centre);
}

void UserLayer::buildAnimations() {
    m_warning = hidden(addSprite(this, {}, m_layout->warning[m_view], 1));
    m_bomb = hidden(addSprite(this, {}, m_layout->bomb[m_view], 1));
    m_pairs = hidden(addSprite(this, {}, m_layout->sequence[m_view], 1));
    m_straight = hidden(addSprite(this, {}, m_layout->sequence[m_view], 1));
    // The rocket and the plane get no place here, because showAniRocket and showAniPlane set it
    // from their own view argument at each show.
    m_rocket = hidden(addSprite(this, {}, {}, 1));
    m_plane = hidden(addSprite(this, "Land/animation/pic_Plane.png", {}, 1));
}

void UserLayer::setUserInfo(const tagUserInfo& user) {
    m_user = user;
    setFace(faceFrame("pic_SFace_", user.cbGender));
    m_nickname->setString(omitString(user.szNickName.view(), 8, 6));
    // The new score is stored in any case, but the label follows only if the old one was 0. From
    // 0, a score of 500 shows at once; a following 700 is kept while the label still reads 500.
    if (std::exchange(m_keptScore, user.lScore) == 0)
        updateUserScore();
    // The server may know levels that the pictures do not.
    const std::string level = fmt::format("pic_Diamond_{}", user.cbMemberLevel);
    m_memberLevel->setPicture(pictures().hasFrame(level) ? level : "pic_Diamond_0");
}

void UserLayer::updateUserScore() {
    m_score->setString(MakeString(m_keptScore));
}

void UserLayer::clear() {
    for (Sprite* mark : {m_trustee, m_ready, m_pass, m_waitCall, m_openCard, m_waitNext})
        mark->setVisible(false);
    hideTip();
}

// Forgetting the score matters as much as hiding: otherwise the next user's score would be kept
// back while the label showed the last user's.
void UserLayer::vacate() {
    clear();
    forgetScore();
    setVisible(false);
}

void UserLayer::showCallScore(int score) {
    if (score != 0)
        m_callScore->setPicture(fmt::format("pic_CallScore_{}", score));
    m_callScore->setVisible(score != 0);
}

void UserLayer::showTip(std::string_view text) {
    // Drops the timer of an earlier tip. Otherwise a tip shown two seconds after another could be
    // taken down after one second.
    unschedule("tip");
    scheduleOnce(
        "tip", [this] { hideTip(); }, kTipSeconds);
    m_bubble->setVisible(true);
    m_bubbleText->setString(text);
}

void UserLayer::hideTip() {
    m_bubble->setVisible(false);
    m_bubbleText->setString({});
}

void UserLayer::showAniCountWarn(bool shown) {
    if (m_view == kLandOwnView)
        return;
    // The animation repeats forever, so the running one is stopped before another starts; this
    // also serves the call that only hides it.
    stopAndHide(m_warning);
    m_warning->setVisible(shown);
    if (shown)
        m_warning->runAction(act::repeatForever(animate({"ani_Warn_", 5, 0.15f})));
}

void UserLayer::showAniBomb() {
    playOnce(m_bomb, {"ani_Bomb_", 6, 0.1f});
}

void UserLayer::showAniShuanSun() {
    playOnce(m_pairs, {"ani_ShuanSun_", 6, 0.1f});
}

void UserLayer::showAniSunZhi() {
    playOnce(m_straight, {"ani_SunZhi_", 6, 0.1f});
}

void UserLayer::showAniPlane(std::uint16_t view) {
    // The start is set anew each time because the flight moves the sprite. For view 0 it goes from
    // x 940 to 460 in one second. A view above 3 makes `at` throw.
    m_plane->setPosition(m_layout->plane.at(view));
    showFor(m_plane, act::moveBy(1, {-480, 0}));
}

void UserLayer::showAniRocket(std::uint16_t view) {
    m_rocket->setPosition(m_layout->rocket.at(view));
    // The frames play first, then the rocket rises by 480 in a second, for view 0 from y -220 to
    // 260.
    showFor(m_rocket, act::sequence({animate({"ani_Rocket_", 3, 0.1f}), act::moveBy(1, {0, 480})}));
}
