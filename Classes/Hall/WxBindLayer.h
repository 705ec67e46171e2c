// The dialog that binds the player's WeChat identity to this account or to another one. The lobby owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

class Lobby;

class WxBindLayer : public ShadeLayer {
public:
    static WxBindLayer* create(Lobby* lobby);

    /// Empties the boxes and offers the choices that the way of logging on leaves.
    void prepare();

private:
    bool init(Lobby* lobby);
    void bind();

    engine::Label* m_boundLabel = nullptr;
    engine::EditBox* m_accountBox = nullptr;
    engine::EditBox* m_passwordBox = nullptr;
    engine::CheckBox* m_thisAccountCheck = nullptr;
    engine::CheckBox* m_otherAccountCheck = nullptr;
};
