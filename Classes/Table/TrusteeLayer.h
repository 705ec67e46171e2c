// Covers the table while the own seat is on automatic play; a touch beside its tip ends that. The table owns it.
#pragma once

#include "Table/PanelOverlay.h"

class SeatedTable;

class TrusteeLayer : public PanelOverlay {
public:
    static TrusteeLayer* create(SeatedTable* table);

private:
    bool initWithParam(SeatedTable* table);
    void onTouchedOutside() override;

    SeatedTable* m_table = nullptr;
};
