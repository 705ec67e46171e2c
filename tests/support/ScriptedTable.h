// A player at a table of a scripted game server. The records are written byte by byte.
#pragma once

#include "support/ScriptedHall.h"

class ScriptedTable : public ScriptedHall {
public:
    struct User {
        std::uint32_t id = kUserID;
        unsigned chair = 0;
        unsigned status = 2;
        std::int64_t score = kScore;
        std::string nickname = "小明";
        unsigned gender = 1;
        unsigned face = 0;
    };

    /// Goes from launch into a room of this kind, up to where the table has sent its log-on.
    explicit ScriptedTable(std::uint16_t kind, unsigned serverType = 1, const OptionTexts& options = {});

    /// Enters the room from the room list, as the constructor has done once.
    void enterRoom();
    /// Answers the table log-on and sends the users, of whom the own one should be first.
    void seat(const std::vector<User>& users);

    // Each of these sends a message and waits a moment.
    void send(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {});
    void sendGame(std::uint16_t sub, wire::Bytes payload = {}) { send(200, sub, payload); }
    void sendUser(const User& user) { send(3, 100, userRecord(user)); }
    void sendStatus(std::uint32_t userID, unsigned status);
    void sendScene(unsigned status, const RawRecord& scene);
    void sendSystemMessage(unsigned type, std::string_view text);

    static RawRecord userRecord(const User& user);
    /// The oldest game message with this sub id that the table has sent.
    std::optional<RawRecord> takeGame(std::uint16_t sub) { return game.take(200, sub); }
    bool isInRoomList() const { return sees("room/bg_Room.png"); }

    ScriptedPeer game;
};
