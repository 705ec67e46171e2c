// What happens to one screen in one run: the servers' messages, the player's touches, and time.
#pragma once

#include "protocol/Common.h"

/// Where a script begins.
struct Screen {
    enum Place { LogOn, Lobby, RoomList, Table };

    const char* name;
    Place place;
    std::uint16_t kind = 0;
    std::uint16_t serverType = SERVER_TYPE_ORDINARY;
};

/// A stored script names its screen by the place in this list, so new ones go to the end.
inline constexpr Screen kScreens[] = {
    {"logon", Screen::LogOn},
    {"lobby", Screen::Lobby},
    {"rooms", Screen::RoomList, KIND_QISK, SERVER_TYPE_MATCH},
    {"niuniu", Screen::Table, KIND_NIUNIU},
    {"ox", Screen::Table, KIND_OX},
    {"oxbattle", Screen::Table, KIND_OXBATTLE},
    {"twocard", Screen::Table, KIND_TWOCARD},
    {"rednine", Screen::Table, KIND_REDNINE100},
    {"zajinhua", Screen::Table, KIND_ZAJINHUA},
    {"gangwu", Screen::Table, KIND_GANGWU},
    {"land", Screen::Table, KIND_LAND},
    {"qisk", Screen::Table, KIND_QISK},
    {"qisk-match", Screen::Table, KIND_QISK, SERVER_TYPE_MATCH},
    {"ox-match", Screen::Table, KIND_OX, SERVER_TYPE_MATCH},
    {"zajinhua-match", Screen::Table, KIND_ZAJINHUA, SERVER_TYPE_MATCH},
    {"gangwu-match", Screen::Table, KIND_GANGWU, SERVER_TYPE_MATCH},
    {"land-match", Screen::Table, KIND_LAND, SERVER_TYPE_MATCH},
};

struct Script {
    struct Step {
        /// What the two numbers mean stands beside each kind.
        enum Kind : std::uint8_t {
            HallMessage, ///< main and sub command, with `data`
            GameMessage, ///< the same
            Wait,        ///< tenths of a second
            Tap,         ///< x and y
            Drag,        ///< the same for its start; the first two bytes of `data` are its signed length
            Press,       ///< which of the buttons and boxes on the screen
            Type,        ///< `data` is the text
            Back,
            Background, ///< and back again
            Close,      ///< whether by a reset; whether the hall's connection instead of the table's
            Draw,
            kKinds
        };

        Kind kind = Wait;
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        std::vector<std::uint8_t> data;

        bool isMessage() const { return kind == HallMessage || kind == GameMessage; }
    };

    /// Any bytes are a script.
    static Script read(wire::Bytes bytes);
    /// As many whole steps as fit.
    std::vector<std::uint8_t> write(std::size_t mostBytes = SIZE_MAX) const;

    std::uint8_t screen = 0;
    wire::U32 userID; ///< whom the player has logged on as, on the screens after the log-on
    std::vector<Step> steps;
};
