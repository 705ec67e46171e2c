// The web side of a WeChat log-in, and a look at the log-on that follows it.
#pragma once

#include "support/Player.h"
#include "support/ScriptedWeb.h"

class WeChatWeb : public ScriptedWeb {
public:
    static constexpr const char* kSalt = "salt-of-this-test";

    /// Those that lead the client to this server and to `hall`.
    Player::OptionTexts options(const ScriptedPeer& hall) const;

    /// Waits for the request to the WeChat user page. Answers its query without "&rand=", which goes to `random`.
    std::string awaitQuery();

    std::string random;
};

/// The log-on that has reached `hall`, as "kind account password", with the account in GBK.
std::optional<std::string> takeLogon(ScriptedPeer& hall);
