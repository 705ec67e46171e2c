// A player in front of a scripted hall server.
#pragma once

#include "support/Player.h"

class ScriptedHall : public Player {
public:
    static constexpr std::uint32_t kUserID = 7001;
    static constexpr std::uint32_t kGameID = 88001;
    static constexpr std::int64_t kScore = 1'234'567;
    static constexpr std::int64_t kInsure = 500'000;
    static constexpr const char* kTicket = "TICKET-1";

    ScriptedHall() { serve(hall); }

    /// Launches against `hall`.
    void start(OptionTexts changes = {}, std::optional<std::uint16_t> kind = std::nullopt);

    /// A log-on success for the user above, with these hall addresses (127.0.0.n).
    static RawRecord logonSuccess(const std::vector<std::uint8_t>& hosts = {1});
    static RawRecord room(unsigned kind, unsigned sortID, std::string_view name, unsigned port = 1, unsigned type = 1);
    /// Answers a log-on that `server` has received, up to the lobby.
    void acceptLogon(ScriptedPeer& server, const std::vector<RawRecord>& rooms = {},
                     const RawRecord& success = logonSuccess());
    /// Logs on as a visitor.
    void logOn(const std::vector<RawRecord>& rooms = {}, const RawRecord& success = logonSuccess());

    ScriptedPeer hall;
};
