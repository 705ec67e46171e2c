// The red-nine table: three hands of two cards against the banker's.
#pragma once

#include "Betting/BettingGame.h"
#include "protocol/TwoCard.h"

class GameRedNine100 : public BettingGame<NsRedNine100::Records> {
public:
    GameRedNine100();
    static engine::Scene* createScene() { return engine::Scene::create(engine::make<GameRedNine100>()); }
};
