// The tile table: three hands of two cards against the banker's.
#pragma once

#include "Betting/BettingGame.h"
#include "protocol/TwoCard.h"

class GameTwoCard : public BettingGame<NsTwoCard::Records> {
public:
    GameTwoCard();
    static engine::Scene* createScene() { return engine::Scene::create(engine::make<GameTwoCard>()); }
};
