/*
 * Builds the buttons in the constructor and turns each press into a call on another part of the
 * game, reached through the GameManager. What is open or switched on is kept in the widgets'
 * visibility: the menu node shown means an open menu, and the visible one of the two auto-fire
 * buttons tells what a touch would do next.
 */
#include "Qisk/Controls.h"

#include "Core/GlobalConfig.h"
#include "Core/PopupLayer.h"
#include "Core/Widgets.h"
#include "Qisk/GameManager.h"
#include "Qisk/GameQisk.h"
#include "Qisk/GameScene.h"
#include "Qisk/Gunner.h"
#include "Qisk/LockFishManager.h"
#include "Qisk/Message.h"
#include "Qisk/QiskGame.h"
#include "Qisk/SoundSetting.h"
#include "base/Clock.h"
#include "engine/Director.h"

using namespace engine;

namespace NsQisk {
namespace {

constexpr const char* kMenuClosed = "qisk/gui/btup.png";
constexpr const char* kMenuOpen = "qisk/gui/btdown.png";

// The tm fields count years from 1900 and months from 0, so tm_year 125 and tm_mon 0 are written
// as 2025 and 01. Zero padding makes the names sort by time.
std::string snapshotPath() {
    const std::tm now = base::clock::localTime(base::clock::seconds());
    return fmt::format("{}/qisk{:04}{:02}{:02}{:02}{:02}{:02}.png", director().getExternalStorage(), now.tm_year + 1900,
                       now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
}

} // namespace

Controls::Controls(GameManager& game) : m_game(game) {
    addMenu();
    addLockButtons();
    addAutoFireButtons();
}

// A touch on a control is the control's alone: it neither turns the cannon nor costs a shot.
Button* Controls::addControl(std::string_view normal, std::string_view pressed) {
    return add(Button::create(normal, pressed));
}

void Controls::addMenu() {
    m_pSettingMenu = hidden(add(Node::create()));
    m_pBtSetting = addControl(kMenuClosed);
    m_pBtSetting->onClick([this] { OnMsgBtSetting(); });
    const Vec2 half = m_pBtSetting->getContentSize().centre();
    m_pBtSetting->setPosition({visibleSize().width - half.x, half.y + 35});
    // The entries are children of this node, so their heights of 50 and 100 are measured from the
    // middle of the menu button.
    m_pSettingMenu->setPosition(m_pBtSetting->getPosition());

    // Three entries share the height 100, and just one of them has offered set. Setting it for a
    // second one there would put two in the same place.
    const struct {
        const char* picture;
        std::function<void()> action;
        float y;
        bool offered;
    } items[] = {
        {"qisk/gui/bt_out.png", [this] { m_game.OnMsgBtGoBack(); }, 50, true},
        {"qisk/gui/bt_SwitchTable.png", [this] { OnMsgBtSwitchTable(); }, 100, false},
        {"qisk/gui/bt_Snapeshot.png", [this] { OnMsgBtSnapeshot(); }, 100, false},
        {"qisk/gui/bt_OptionSetting.png", [this] { OnMsgBtOptionSetting(); }, 100, true},
    };
    for (const auto& item : items)
        QiskGame::createMenu(m_pSettingMenu, item.picture, item.action, {0, item.y}, item.offered);
}

void Controls::addLockButtons() {
    // Leaves one button height free below the upper edge and then goes down by the drop. A button
    // 60 high with a drop of 50 has its middle 140 below the edge.
    const auto addAt = [this](std::string_view picture, float drop) {
        Button* button = addControl(picture);
        const Size size = button->getContentSize();
        button->setPosition({size.width / 2, visibleSize().height - 1.5f * size.height - drop});
        return button;
    };
    addAt("qisk/gui/btLock.png", 0)->onClick([this] { OnMsgBtLockFish(); });
    addAt("qisk/gui/btNLock.png", 50)->onClick([this] { OnMsgBtUnLockFish(); });
}

void Controls::addAutoFireButtons() {
    m_pBtAutoOn = addControl("qisk/cannon/1_1.png", "qisk/cannon/1_2.png");
    m_pBtAutoOff = hidden(addControl("qisk/cannon/2_1.png", "qisk/cannon/2_2.png"));
    for (Button* button : {m_pBtAutoOn, m_pBtAutoOff}) {
        button->setPosition({35, 100});
        // The flag is worked out while the buttons are built and captured by value. The event is
        // not looked at, so any event that the button reports has the same effect.
        button->onTouch([this, on = button == m_pBtAutoOn](TouchEvent) { setAutoFire(on); });
    }
}

void Controls::setAutoFire(bool on) {
    m_pBtAutoOn->setVisible(!on);
    m_pBtAutoOff->setVisible(on);
    m_game.gunner().setAutoFire(on);
}

void Controls::OnMsgBtSetting() {
    const bool opens = !m_pSettingMenu->isVisible();
    m_pSettingMenu->setVisible(opens);
    m_pBtSetting->setPicture(opens ? kMenuOpen : kMenuClosed);
}

void Controls::OnMsgBtOptionSetting() {
    base::log("OnMsgBtOptionSetting");
    m_game.soundSetting().ShowControl();
}

void Controls::OnMsgBtSwitchTable() {
    PopupLayer::showPopup(chinese("GoBack"), POPUP_OK | POPUP_CANCEL,
                          [this](int button) { OnMsgPopSwitchTable(button); });
}

void Controls::OnMsgPopSwitchTable(int button) {
    if (button == POPUP_OK)
        m_game.table().sendChangeTable();
}

void Controls::OnMsgBtSnapeshot() {
    // This entry is pressed in the open menu, so the toggle closes the menu before the capture is
    // asked for.
    OnMsgBtSetting();
    // The reference keeps this layer alive until the answer comes. If it has left the running
    // scene by then, the message is dropped.
    director().captureScreen(snapshotPath(), [self = RefPtr(this)](bool succeeded, const std::string& file) {
        if (self->isRunning())
            self->OnMsgSnapeShot(succeeded, file);
    });
}

void Controls::OnMsgSnapeShot(bool succeeded, const std::string& file) {
    m_game.message().AddMessage(succeeded ? file : "error");
}

void Controls::OnMsgBtLockFish() {
    if (!m_game.scene().isSwitching())
        m_game.locks().lockNext(m_game.ownChair());
}

void Controls::OnMsgBtUnLockFish() {
    // Id 0 stands for no fish, and the fish manager finds nothing under it.
    m_game.locks().SetLockFishID(m_game.ownChair(), 0);
}

} // namespace NsQisk
