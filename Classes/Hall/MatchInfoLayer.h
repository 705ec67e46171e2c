// The dialog with a match room's top ten. The room list owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "engine/Label.h"
#include "protocol/Hall.h"

class Room;

class MatchInfoLayer : public ShadeLayer {
public:
    static constexpr std::size_t kRows = 10;

    static MatchInfoLayer* create(Room* room);

    /// First place first.
    void show(std::span<const tagMatchRankItem, kRows> ranking);

private:
    struct Row {
        engine::Label* name;
        std::array<engine::Label*, 3> values;
    };

    bool initWithRoom(Room* room);

    std::array<Row, kRows> m_rows{};
};
