// The many-player ox table: four hands of five cards against the banker's.
#pragma once

#include "Betting/BettingGame.h"
#include "protocol/OxBattle.h"

class GameOxBattle : public BettingGame<NsOxBattle::Records> {
public:
    GameOxBattle();
    static engine::Scene* createScene() { return engine::Scene::create(engine::make<GameOxBattle>()); }
};
