// One row of the room list, which owns it. It points into the session's server list, which does not change while
// a room list exists.
#pragma once

#include "engine/Sprite.h"
#include "protocol/Common.h"

class Room;

class RoomItem : public engine::Node {
public:
    static RoomItem* create(Room* room, tagGameServer* server);

    tagGameServer* GetGameServer() const { return m_server; }
    /// Shows how full the room is. A match room shows nothing.
    void updateOnLineCount();

private:
    bool initWithServer(Room* room, tagGameServer* server);
    bool isMatchRoom() const { return m_server->wServerType == SERVER_TYPE_MATCH; }
    std::string title() const;
    void addRowButton(const char* pictures, float x, std::function<void()> action);

    tagGameServer* m_server = nullptr;
    engine::Sprite* m_fill = nullptr;
};
