// The shop: packages paid through a payment app, two of the operator's web pages, and the way to the ingot exchange.
// Its web requests run behind the connecting overlay, one at a time. The lobby owns it.
#pragma once

#include "Core/ShadeLayer.h"
#include "Hall/Shop/SignedOrders.h"
#include "engine/Label.h"

#include <array>
#include <functional>
#include <memory>

namespace engine {
class WebView;
}
class ChangeYBLayer;
class ConnectLayer;
class Lobby;

class ReChargeLayer : public ShadeLayer {
public:
    static ReChargeLayer* create(Lobby* lobby);

    /// Asks the web server to turn ingots into coins, until it answers or five attempts have failed.
    void ChangeYB(std::int32_t ingots);
    /// Shows the four fields of the server's answer to that.
    void updateScore(std::string_view code, std::string_view amount, std::string_view text1, std::string_view text2);

private:
    enum Tab { TAB_ALIPAY, TAB_WXPAY, TAB_SHOP, TAB_CARD_PAY, TAB_COUNT };

    bool initWithRoom(Lobby* lobby);
    void buildPackages();
    void buildTabs();
    void buildExchange();

    void onMenuAlipay();
    void onMenuWxpay();
    void onMenuTaobao();
    void onMenuCardPay();
    void chooseTab(Tab tab, PayMethod method);
    void onMenuCoin(int price);
    void onMenuClose() { close(); }

    void AliPay(int price);
    void WxPay(int price);
    void placeOrder(PayMethod method, int price, void (*handle)(const std::string& body));
    static void HttpAliPay(const std::string& body);
    static void HttpWxPay(const std::string& body);
    void tryExchange(const std::string& url, int attemptsLeft);
    void HttpYB(const std::string& url, const std::string& body);

    /// Sends the GET and hands `done` the body, which is empty when the request failed.
    void request(const std::string& url, std::function<void(const std::string& body)> done);
    void endRequest();
    bool isRequesting() const { return m_awaitedReply != nullptr; }

    Lobby* m_lobby = nullptr;
    engine::Node* m_packages = nullptr;
    std::array<engine::Button*, TAB_COUNT> m_tabs{};
    engine::WebView* m_webView = nullptr;
    ChangeYBLayer* m_exchange = nullptr;
    engine::Label* m_firstResult = nullptr;
    engine::Label* m_secondResult = nullptr;
    ConnectLayer* m_connectLayer = nullptr;
    PayMethod m_payMethod = PayMethod::Alipay;
    std::string m_lastHandledUrl;
    std::shared_ptr<ReChargeLayer*> m_awaitedReply; ///< while a request is under way
};
