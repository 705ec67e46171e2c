/*
 * Builds the hall's main screen once, in initWithLogin, and afterwards refreshes the face and
 * three text lines from the shared session. Buttons either open a dialog or hand control back to
 * the log-on scene in m_login. Dialog pointers start out null and are filled on first use, so code
 * that reaches for one outside its own button has to test it. A chosen game travels through the
 * session: its kind is stored there before the mission starts.
 */
#include "Hall/Lobby.h"

#include "Core/GlobalUnit.h"
#include "Core/Helpers.h"
#include "Core/JavaBridge.h"
#include "Core/PagedScrollView.h"
#include "Core/PopupLayer.h"
#include "Core/WebAddress.h"
#include "Core/WebLayer.h"
#include "Core/Widgets.h"
#include "Hall/Bank/BankPassLayer.h"
#include "Hall/LoginScene.h"
#include "Hall/NoticeLayer.h"
#include "Hall/Shop/ReChargeLayer.h"
#include "Hall/SmallDialogs.h"
#include "Hall/UserInfoCenter.h"
#include "Hall/WxBindLayer.h"
#include "engine/Audio.h"

using namespace engine;

namespace {

// The z-orders written out for the widgets below stop at 3, so a dialog at 4 or 5 covers them.
constexpr int kDialogZOrder = 4;
constexpr int kUserCentreZOrder = 5;
constexpr Size kPageSize{500, 380};
constexpr int kPageCount = 2;

struct GameButton {
    std::uint16_t kind;
    const char* pictures;
    // Bottom-left corner within the full strip of pages, not within one page. With pages 500 wide,
    // x = 536 lies 36 into the second page, in line with the first column at x = 36.
    Vec2 corner;
};

constexpr GameButton kGameButtons[] = {
    {KIND_NIUNIU, "login/bt_NiuNiu", {36, 210}},       {KIND_OX, "login/bt_Ox", {186, 210}},
    {KIND_QISK, "login/bt_Qisk", {336, 210}},          {KIND_OXBATTLE, "login/bt_OxBattle", {36, 30}},
    {KIND_TWOCARD, "login/bt_TwoCard", {186, 30}},     {KIND_REDNINE100, "login/bt_RedNine100", {336, 30}},
    {KIND_GANGWU, "login/bt_RQDfiveCard", {536, 210}}, {KIND_ZAJINHUA, "login/bt_Zajinhua", {686, 210}},
};

} // namespace

Lobby::~Lobby() {
    // Without this, GetInstance would go on handing out a destroyed layer.
    m_pGlobalLobby = nullptr;
}

Lobby* Lobby::create(Login* login) {
    return engine::create<Lobby>(&Lobby::initWithLogin, login);
}

bool Lobby::initWithLogin(Login* login) {
    if (!ShadeLayer::init())
        return false;
    m_login = login;
    m_pGlobalLobby = this;
    addBackground("login/bg_Lobby.png");
    buildLeftColumn();
    buildPlayerCard();
    buildGamePages();
    buildMenu();
    setKeyListener([this](KeyCode key) { onKeyReleased(key); });
    return true;
}

void Lobby::buildLeftColumn() {
    // The four pictures share two places and one shows in each: 1 (hidden) and 2 (shown) at y =
    // 322, 3 (shown) and 4 (hidden) at y = 196.
    for (int number = 1; number <= 4; ++number) {
        Sprite* promotion =
            addSprite(this, fmt::format("login/pic_LeftAdd{}.png", number), {22, number <= 2 ? 322 : 196});
        promotion->setAnchorPoint(anchor::TopLeft);
        promotion->setVisible(number == 2 || number == 3);
    }
    constexpr Size kColumn{270, 480};
    // A plain picture stretched over the whole column, with an empty action. At 2 it stays below
    // the Help and Exit buttons, which are at 3.
    Button* panel = addButton(this, {"gameres/pic_WhiteImage.png", {}}, kColumn.centre(), {}, 2);
    panel->setNineSlice(true);
    panel->setContentSize(kColumn);

    const Vec2 centre = visibleCentre();
    addButton(
        this, "login/bt_Help", centre + Vec2{-322, -206}, [this] { HelpCallback(); }, 3);
    addButton(
        this, "login/bt_ExitRoom", centre + Vec2{-206, -206}, [this] { m_login->GoExit(); }, 3);
}

void Lobby::buildPlayerCard() {
    const Vec2 avatar = visibleCentre() + Vec2{-341, 180};
    // The face and the three labels are made empty; updateUserInfo fills them, so it must not run
    // before this method has.
    m_face = addSprite(this, {}, avatar, 1);
    const auto openUserCentre = [this] {
        if (auto* centre = showDialog(m_userCentre, this, kUserCentreZOrder))
            centre->open();
    };
    addButton(this, {"room/bt_LoginChangeYZ.png", {}}, avatar, openUserCentre, 3);

    // Lines are 27 apart: 438, 411 and 384.
    const auto addLine = [this](float y) {
        return addLabel(this, {}, 18, {255, 251, 2}, {128, y}, 1, anchor::BottomLeft);
    };
    m_nickname = addLine(438);
    m_gameNumber = addLine(411);
    m_score = addLine(384);
    const auto openWxBind = [this] {
        if (auto* bind = showDialog(m_wxBind, this, kDialogZOrder))
            bind->prepare();
    };
    addButton(this, "login/bt_WxBind", visibleCentre() + Vec2{-267, 115}, openWxBind, 3);
}

void Lobby::buildGamePages() {
    Node* pages = Node::create();
    // Both pages lie side by side in one node of 1000 by 380, of which the scroll view shows 500
    // at a time.
    pages->setContentSize({kPageSize.width * kPageCount, kPageSize.height});
    for (const GameButton& game : kGameButtons) {
        // The kind is copied into the action, which runs long after the loop variable is gone.
        Button* button = addButton(pages, game.pictures, game.corner, [this, kind = game.kind] { chooseGame(kind); });
        button->setAnchorPoint(anchor::BottomLeft);
        // A drag that begins on a game button must still reach the scroll view, or the page could
        // be turned only from the gaps.
        button->setSwallowTouches(false);
    }
    PagedScrollView* view = add(PagedScrollView::create(kPageSize, pages), {282, 80}, 1);
    view->setDirection(ScrollView::Direction::Horizontal);
    view->enableIndicator("room/pic_PageIndexN.png", "room/pic_PageIndexS.png", kPageCount, 95);
}

void Lobby::buildMenu() {
    const std::pair<const char*, std::function<void()>> items[] = {
        {"login/bt_Home", [this] { HomeCallback(); }},         {"login/bt_Pay", [this] { PayCallback(); }},
        {"login/bt_Bank", [this] { m_login->bank().open(); }}, {"login/bt_Service", [this] { ServiceCallback(); }},
        {"login/bt_Option", [this] { OptionCallback(); }},
    };
    Vec2 position = visibleCentre() + Vec2{-75, -200};
    // Takes the same place as the Home button, the first of the loop below, and so is kept hidden.
    hidden(addButton(this, "login/bt_Activity", position, [this] { ActivityCallback(); }));
    // Each button moves on by 103, so the offsets from the centre run -75, 28, 131, 234, 337.
    // Another entry would land at 440.
    for (const auto& [stem, action] : items) {
        addButton(this, stem, position, action);
        position.x += 103;
    }
}

void Lobby::onEnter() {
    ShadeLayer::onEnter();
    audio().playBackgroundMusic("sound/lobby_music.mp3");
    updateUserInfo();
}

// Copies from the session and keeps nothing itself, so whoever changes the player's data calls
// this afterwards, as the bank reply does with a new score.
void Lobby::updateUserInfo() {
    const tagUserData& user = session().m_UserData;
    m_face->setPicture(faceFrame("pic_BFace_", user.cbGender));
    m_nickname->setString(omitString(user.szNickName.view(), 12, 12));
    m_gameNumber->setString(std::to_string(user.dwGameID));
    m_score->setString(MakeString(user.lScore));
}

void Lobby::chooseGame(std::uint16_t kind) {
    // Must be set before the mission starts, as the mission carries no kind of its own. An account
    // or WeChat log-on sets it back to 0.
    session().m_wGameKindID = kind;
    m_login->activeMission(MISSION_ENTER_ROOM_LIST);
}

void Lobby::updateRechargeDlg(std::string_view code, std::string_view amount, std::string_view text1,
                              std::string_view text2) {
    // A reply that comes when there is no recharge dialog is dropped.
    if (m_recharge)
        m_recharge->updateScore(code, amount, text1, text2);
}

// Login::switchAccounts calls this so that the next player does not open the last one's data. The
// other dialogs are kept and used again.
void Lobby::forgetPlayer() {
    dropDialog(m_userCentre);
    dropDialog(m_recharge);
}

void Lobby::HomeCallback() {
    if (!m_homePage)
        m_homePage = add(WebLayer::create("login/browser_title_home.png"), {}, WebLayer::kZOrder);
    // The layer is made once, but the address is looked up at each press.
    m_homePage->showUrl(webAddress(WebPage::Home));
}

void Lobby::ActivityCallback() {
    showDialog(m_activity, this, kDialogZOrder);
}

void Lobby::PayCallback() {
    showDialog(m_recharge, this, kDialogZOrder);
}

void Lobby::OptionCallback() {
    if (!showDialog(m_options, this, kDialogZOrder))
        return;
    // Set at each opening, since volume and brightness may have changed since the last one.
    m_options->updateSoundValue(audio().getEffectsVolume());
    m_options->updateLightValue(getScreenBrightness());
}

void Lobby::HelpCallback() {
    showDialog(m_notices, this, kDialogZOrder);
}

void Lobby::ServiceCallback() {
    showDialog(m_service, this, kDialogZOrder);
}

void Lobby::onKeyReleased(KeyCode key) {
    // While a popup shows, the back key is left to it.
    if (key != KeyCode::Back || PopupLayer::isPopupShow())
        return;
    base::log("Lobby keyreleased");
    playClick();
    // One press closes one dialog, the first of these that is open.
    ShadeLayer* const dialogs[] = {m_homePage, m_notices,   m_recharge,
                                   m_service,  m_options,   m_login->bank().getBankPassLayer(),
                                   m_wxBind,   m_userCentre};
    // Entries are null until their dialog has been made. With the notices and the user centre both
    // open, the first press closes the notices and the second the user centre; a third reaches
    // GoExit.
    for (ShadeLayer* dialog : dialogs)
        if (dialog && dialog->isVisible())
            return dialog->close();
    m_login->GoExit();
}
