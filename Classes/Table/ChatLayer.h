// The chat panel: 24 quick phrases and a box for a line of one's own. It hands the choice to the table, which owns
// it, and hides itself.
#pragma once

#include "Table/PanelOverlay.h"
#include "engine/EditBox.h"

class SeatedTable;

class ChatLayer : public PanelOverlay {
public:
    static ChatLayer* create(SeatedTable* table);

private:
    bool initWithParam(SeatedTable* table);
    void buildPhraseList();
    void onPhraseTouched(int phrase, engine::TouchEvent event);
    void sendLine();
    void onTouchedOutside() override;

    SeatedTable* m_table = nullptr;
    engine::EditBox* m_line = nullptr;
};
