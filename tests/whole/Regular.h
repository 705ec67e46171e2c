// A player who knows all nine tables and does whatever each of them asks.
#pragma once

#include "support/PracticePlayer.h"

#include <span>

/// How an obliging player acts at one table. Every text is a node's picture or name.
struct TableManners {
    const char* name;
    std::uint16_t kind;
    /// The landlord table has none.
    const char* lobbyButton;
    /// Asks for the next round. The tables that run by themselves have none.
    const char* start;
    /// Pressed in this order, whenever they are offered.
    std::vector<const char*> moves;
    /// Shows when a round is over. The sea has no rounds, so a catch ends one there.
    const char* roundOver;
    /// Pressed in this order to get up.
    std::vector<const char*> exit;
    /// Where the player keeps tapping, if anywhere.
    std::optional<engine::Vec2> aim = std::nullopt;
    /// If the fullest screen is not the best picture of the game: what that picture must show.
    const char* pose = nullptr;
};

std::span<const TableManners> allTables();
void PrintTo(const TableManners& table, std::ostream* out);

class Regular : public PracticePlayer {
public:
    using PracticePlayer::PracticePlayer;

    bool isInRoomList() const;
    /// Looks at the table once and does what it offers. Answers whether that was a move in the game.
    bool oblige(const TableManners& table);
    /// Plays until a round in which the player made a move is over and booked. False when that never happens, or a
    /// box or the room list comes first. `afterGlance` runs once a second.
    bool playRound(const TableManners& table, const std::function<void()>& afterGlance = {});
    /// Leaves for the room list, whatever that costs.
    void getUp(const TableManners& table);

    static constexpr double kGlanceSeconds = 1;

private:
    /// A look at a full table is dear, so each is used for several questions.
    using Screen = std::vector<ShownNode>;

    bool oblige(const TableManners& table, Screen screen);
};
