// Asks for the personal details that the hall server wants before it opens a player's bank. It has a connection of
// its own, to one address and with no fail-over, and gives up on a server that has the details and stays silent. The
// log-on scene owns it.
#pragma once

#include "Core/NetworkCheck.h"
#include "Core/ShadeLayer.h"
#include "Hall/Forms.h"
#include "net/NetDelegate.h"

class Login;

class ModifyInfoLayer : public ShadeLayer, private NetListener {
public:
    static ModifyInfoLayer* create(Login* login);

    /// Also gives up the request under way, whose time-out or check would otherwise come up over the lobby.
    void close() override;

private:
    bool initWithLogin(Login* login);
    void onModify();
    void onMenuClose() { close(); }
    void sendModifyInfo();
    void OnModifyInfoSuccess(int button);
    void showOverlay(bool shown);
    void ReplyTimeOut(float);

    void onMessageRead(TCP_Command command, wire::Payload payload) override;
    void onConnected() override;
    void onConnectTimeout() override;
    void onDisconnected(SocketStatus status) override;
    void onExceptionCaught(SocketStatus status) override;

    Login* m_login = nullptr;
    engine::RefPtr<NetDelegate> m_connection;
    NetworkCheck m_networkCheck;
    DetailsForm m_details;
};
