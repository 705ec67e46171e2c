/*
 * Builds the overlay from one picture, and turns a touch outside it into OnMessageTrustee(false)
 * on the table it was created with.
 */
#include "Table/TrusteeLayer.h"

#include "Table/SeatedTable.h"

TrusteeLayer* TrusteeLayer::create(SeatedTable* table) {
    return engine::create<TrusteeLayer>(&TrusteeLayer::initWithParam, table);
}

bool TrusteeLayer::initWithParam(SeatedTable* table) {
    m_table = table;
    buildOverlay("gameres/pic_TrusteeTip.png", {0, 18});
    return true;
}

void TrusteeLayer::onTouchedOutside() {
    m_table->OnMessageTrustee(false);
}
