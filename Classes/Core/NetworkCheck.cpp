#include "Core/NetworkCheck.h"

#include "Core/GlobalConfig.h"
#include "Core/PopupLayer.h"
#include "net/NetDelegate.h"

#include <utility>

std::string_view NetworkCheck::refusalTextKey(bool networkUp) {
    // While the probe host resolves, the network is up, and it is the server that cannot be reached.
    return networkUp ? "ServerUnreachable" : "ConnectException";
}

void NetworkCheck::start(Answer answer) {
    m_probe.start(option("ProbeHost"),
                  [answer = std::move(answer)](std::optional<std::uint32_t> ip) { answer(ip.has_value()); });
}

void NetworkCheck::blameRefusal(NetDelegate& connection) {
    start([&connection](bool networkUp) {
        connection.disconnect();
        PopupLayer::showUnlessShown(chinese(refusalTextKey(networkUp)));
    });
}
