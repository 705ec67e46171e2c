// Plays scripts to the real application. It launches once, since loading the pictures takes far longer than a
// script, and gives each script a new session and new screens.
#pragma once

#include "fuzz/Script.h"
#include "support/ScriptedHall.h"
#include "support/ScriptedWeb.h"

enum class WebRequest : std::uint8_t { WeChatLogin, WeChatBind, HomePage, Order, Exchange, kCount };

class ScriptPlayer : private ScriptedHall {
public:
    ScriptPlayer();
    ~ScriptPlayer();

    void play(const Script& script);
    /// Makes the application send a web request, and gives it this reply.
    void answer(WebRequest request, const std::string& body);

private:
    void goTo(const Screen& screen, std::uint32_t userID);
    void restart();
    void run(const Script::Step& step);
    void pressNth(std::size_t number);
    void passTime(int tenths);
    void frame(double seconds);
    void serveWeb(const std::stop_token& stop);
    void setWebReply(std::string body);

    ScriptedPeer m_game;
    ScriptedWeb m_web;
    std::mutex m_replyMutex;
    std::string m_webReply;
    std::jthread m_webServer;
    int m_tenthsLeft = 0;
    int m_drawsLeft = 0;
};
