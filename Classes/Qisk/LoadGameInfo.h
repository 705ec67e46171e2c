// Loads sprite sheets for the fishing table a step at a time, and then connects the table, which owns it. The hall's
// loader leaves it nothing to do, so the table makes none.
#pragma once

#include "engine/Node.h"

class GameQisk;

namespace NsQisk {

class LoadGameInfo : public engine::Layer {
public:
    LoadGameInfo(GameQisk& table, std::vector<std::string> sheets, int expectedLoads);
    static LoadGameInfo* create(GameQisk& table, std::vector<std::string> sheets = {}, int expectedLoads = 0);

    /// One of the expected background loads has ended. After the last, the sheets follow.
    void LoadOK();

private:
    void StartGame(float);
    bool IsLoadFinish();

    static inline bool m_bLoadFinish = false;

    GameQisk& m_table;
    std::vector<std::string> m_sheets;
    int m_loadsLeft;
};

} // namespace NsQisk
