// A hand of up to five cards at an ox table, which owns it.
#pragma once

#include "Table/CardRow.h"

class CCardControl : public CardRow {
public:
    enum SizeMode { Small, Big };

    explicit CCardControl(SizeMode size) : CardRow(size == Big ? "pic_BigCard" : "pic_SmallCard", 5) {}
    static CCardControl* create(SizeMode size) { return engine::make<CCardControl>(size); }

    /// Notes that the hand holds an ox. It looks no different for that.
    void SetOX(bool hasOx) { m_bOX = hasOx; }
    bool GetOX() const { return m_bOX; }

private:
    bool m_bOX = false;
};
