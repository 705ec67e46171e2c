// The board with a fishing match's ten best and the player's own place. The table owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/Label.h"
#include "protocol/FishMatch.h"

class GameQisk;

namespace NsQisk {

class MatchLayer : public ShadeLayer {
public:
    static MatchLayer* create(GameQisk* table);

    void ShowMatchResult(const CMD_GR_MatchResult& result);

private:
    struct Row {
        engine::Label* name;
        engine::Label* gameID;
        engine::Label* score;
        engine::Label* prize;
    };

    bool initWithLogin(GameQisk* table);
    void onMenuClose();

    GameQisk* m_table = nullptr;
    std::vector<Row> m_rows;
    engine::Label* m_ownRank = nullptr;
    engine::Label* m_ownScore = nullptr;
};

} // namespace NsQisk
