// Asks how many gold ingots to exchange, and shows the coins that they will bring. The recharge dialog owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

class ReChargeLayer;

class ChangeYBLayer : public ShadeLayer {
public:
    static ChangeYBLayer* create(ReChargeLayer* recharge);

private:
    bool initWithRoom(ReChargeLayer* recharge);
    void editBoxEditingDidBegin();
    void editBoxTextChanged();
    void editBoxEditingDidEnd();
    void editBoxReturn();
    void onExchange();

    ReChargeLayer* m_recharge = nullptr;
    engine::EditBox* m_ingots = nullptr;
    engine::Label* m_preview = nullptr;
};
