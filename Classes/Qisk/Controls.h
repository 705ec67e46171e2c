// The buttons round the edge of the fishing table: the menu, lock-on and auto-fire. The controller owns them.
#pragma once

#include "engine/Controls.h"

namespace NsQisk {

class GameManager;

class Controls : public engine::Layer {
public:
    explicit Controls(GameManager& game);

private:
    engine::Button* addControl(std::string_view normal, std::string_view pressed = {});
    void addMenu();
    void addLockButtons();
    void addAutoFireButtons();
    void setAutoFire(bool on);

    void OnMsgBtSetting();
    void OnMsgBtOptionSetting();
    void OnMsgBtSwitchTable();
    void OnMsgPopSwitchTable(int button);
    void OnMsgBtSnapeshot();
    void OnMsgSnapeShot(bool succeeded, const std::string& file);
    void OnMsgBtLockFish();
    void OnMsgBtUnLockFish();

    GameManager& m_game;
    engine::Button* m_pBtSetting = nullptr;
    engine::Node* m_pSettingMenu = nullptr;
    engine::Button* m_pBtAutoOn = nullptr;
    engine::Button* m_pBtAutoOff = nullptr;
};

} // namespace NsQisk
