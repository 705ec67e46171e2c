// The four-seat ox table.
#pragma once

#include "OxTable/OxGame.h"
#include "protocol/Ox.h"

class GameOx : public OxGame<NsOx::Records> {
public:
    GameOx();
    static engine::Scene* createScene();
};
