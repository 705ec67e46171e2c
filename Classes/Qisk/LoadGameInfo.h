// Loads sounds and sprite sheets for the fishing table a step at a time, and then connects the table, which owns it.
// The hall's loader leaves it nothing to do, so the table makes none.
#pragma once

#include "engine/Node.h"

class GameQisk;

namespace NsQisk {

class LoadGameInfo : public engine::Layer {
public:
    using Names = std::vector<std::string>;

    LoadGameInfo(GameQisk& table, Names sounds, Names sheets, int expectedLoads);
    static LoadGameInfo* create(GameQisk& table, Names sounds = {}, Names sheets = {}, int expectedLoads = 0);

    /// One of the expected background loads has ended. After the last, the sounds and sheets follow.
    void LoadOK();

private:
    void LoadGameImage();
    void StartGame(float);
    bool IsLoadFinish();

    static inline bool m_bLoadFinish = false;

    GameQisk& m_table;
    Names m_sounds;
    Names m_sheets;
    int m_loadsLeft;
};

} // namespace NsQisk
