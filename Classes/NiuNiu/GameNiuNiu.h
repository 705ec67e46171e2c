// The two-seat ox table.
#pragma once

#include "OxTable/OxGame.h"
#include "protocol/NiuNiu.h"

class GameNiuNiu : public OxGame<NsNiuNiu::Records> {
public:
    GameNiuNiu();
    static engine::Scene* createScene();
};
