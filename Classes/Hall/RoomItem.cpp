/*
 * Draws one row of the room list and passes its button presses to the list, with the row itself as
 * the argument so that the list knows which server is meant. A match room gets a second button and
 * a time in its title; other rooms get a picture of how full they are.
 */
#include "Hall/RoomItem.h"

#include "Core/GlobalConfig.h"
#include "Core/Widgets.h"
#include "Hall/RoomScene.h"
#include "net/NetUtil.h"

using namespace engine;

namespace {

constexpr Color kInk{240, 236, 176};
constexpr int kKnownMatches = 7;
constexpr std::uint64_t kBusyPercent = 40;
constexpr std::uint64_t kCrowdedPercent = 90;

} // namespace

RoomItem* RoomItem::create(Room* room, tagGameServer* server) {
    return engine::create<RoomItem>(&RoomItem::initWithServer, room, server);
}

bool RoomItem::initWithServer(Room* room, tagGameServer* server) {
    m_server = server;
    addSprite(this, "room/bt_RoomN.png", {})->setAnchorPoint(anchor::BottomLeft);
    // Starts hidden and without a picture; updateOnLineCount supplies both, and leaves it hidden
    // for a match room.
    m_fill = hidden(addSprite(this, {}, {457, 29}));
    updateOnLineCount();
    addLabel(this, title(), 24, kInk, {22, 13}, 0, anchor::BottomLeft);
    addLabel(this, std::to_string(server->lShownScore), 20, kInk, {335, 30});
    if (isMatchRoom())
        addRowButton("room/bt_RoomMatch", 450, [this, room] { room->menuEnterMatchCallback(this); });
    addRowButton("room/bt_RoomEnter", 580, [this, room] { room->menuEnterRoomCallback(this); });
    return true;
}

std::string RoomItem::title() const {
    const std::string name = NetUtil::ansi2utf8(m_server->szServerName.view());
    // The room type is part of the loop condition, so the name of an ordinary room is returned
    // unchanged.
    for (int match = 1; isMatchRoom() && match <= kKnownMatches; ++match)
        if (name == chinese(fmt::format("MatchName{}", match)))
            return name + chinese(fmt::format("MatchTime{}", match));
    return name;
}

void RoomItem::addRowButton(const char* pictures, float x, std::function<void()> action) {
    Button* button = addButton(this, pictures, {x, 29}, std::move(action));
    // Touches are left for the scroll view as well, so that a drag can begin on a button.
    button->setSwallowTouches(false);
    button->setTag(m_server->wServerID);
    button->setName(std::to_string(m_server->wServerID));
}

void RoomItem::updateOnLineCount() {
    if (isMatchRoom())
        return;
    // A capacity of zero counts as empty instead of dividing by zero, and the 64-bit factor keeps
    // the product from overflowing. 45 players of 100 give 45 and level 2; 90 give level 3.
    const std::uint64_t percent =
        m_server->dwFullCount == 0 ? 0 : std::uint64_t{100} * m_server->dwOnLineCount / m_server->dwFullCount;
    const int level = percent >= kCrowdedPercent ? 3 : percent >= kBusyPercent ? 2 : 1;
    m_fill->setPicture(fmt::format("room/pic_RoomType{}.png", level));
    m_fill->setVisible(true);
}
