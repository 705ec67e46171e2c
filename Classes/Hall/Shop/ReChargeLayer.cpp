/*
 * Takes payment orders, shows the shop's web pages and exchanges ingots for coins. The chosen tab
 * sets the payment method, which decides whether the price buttons or the web view are seen. A
 * price fetches an order and passes it to the payment bridge; an exchange repeats its request
 * until a reply has content or the attempts run out, and the lobby gets the result. Both share one
 * wait, which request begins and endRequest ends, and neither starts while another is under way.
 */
#include "Hall/Shop/ReChargeLayer.h"

#include "Core/ConnectLayer.h"
#include "Core/JavaBridge.h"
#include "Core/PopupLayer.h"
#include "Core/WebAddress.h"
#include "Core/Widgets.h"
#include "Hall/Lobby.h"
#include "Hall/Shop/ChangeYBLayer.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Http.h"
#include "engine/WebView.h"

using namespace engine;

namespace {

constexpr std::chrono::seconds kWebTimeOut{10};
// With each request limited to ten seconds, an exchange that gets no answer waits about fifty
// seconds at most.
constexpr int kExchangeAttempts = 5;
constexpr std::size_t kReplyFields = 4;
// More bytes than a message box or a result label can show.
constexpr std::size_t kLongestShownField = 256;

constexpr std::pair<int, Vec2> kPackages[] = {{10, {-70, 78}},    {20, {118, 78}},    {50, {306, 78}},
                                              {100, {-70, -138}}, {300, {118, -138}}, {500, {306, -138}}};

// updateScore compares these with a number read from text, so their order matters: no news is 0
// and an invalid order is 3.
enum ExchangeCode { EXCHANGE_NO_NEWS, EXCHANGE_DONE, EXCHANGE_TOO_FEW_INGOTS, EXCHANGE_INVALID_ORDER };

// A usable order has exactly four fields between '|' signs. A failed request arrives as an empty
// body and is turned away by the same test.
std::optional<JavaBridge::Order> readOrder(const std::string& body) {
    const std::vector<std::string> fields = base::split(body, '|');
    if (fields.size() != kReplyFields)
        return std::nullopt;
    return JavaBridge::Order{fields[0], fields[1], fields[2], fields[3]};
}

} // namespace

ReChargeLayer* ReChargeLayer::create(Lobby* lobby) {
    return engine::create<ReChargeLayer>(&ReChargeLayer::initWithRoom, lobby);
}

bool ReChargeLayer::initWithRoom(Lobby* lobby) {
    if (!ShadeLayer::init())
        return false;
    m_lobby = lobby;
    addBackground("room/bg_ReCharge.png");
    buildPackages();
    buildTabs();
    addButton(this, "login/bt_BrowserClose", visibleCentre() + Vec2{370, 215}, [this] { onMenuClose(); });
    buildExchange();
    m_webView = add(WebView::create({588, 428}), {505, 213}, 1);
    m_webView->loadURL(webAddress(WebPage::Shop));
    m_connectLayer = ConnectLayer::addTo(this);
    // The first tab is chosen last, because chooseTab works on the price buttons, the tabs and the
    // web view, which must exist by then.
    onMenuAlipay();
    return true;
}

void ReChargeLayer::buildPackages() {
    m_packages = add(Node::create(), visibleCentre(), 1);
    for (const auto& package : kPackages)
        addButton(m_packages, fmt::format("room/pay/bt_Coin{}", package.first), package.second,
                  [this, price = package.first] { onMenuCoin(price); });
}

void ReChargeLayer::buildTabs() {
    // The rows must stand in the order of the Tab values, because chooseTab uses such a value as
    // the index of the button.
    static constexpr std::pair<const char*, void (ReChargeLayer::*)()> kTabs[TAB_COUNT] = {
        {"Alipay", &ReChargeLayer::onMenuAlipay},
        {"WxPay", &ReChargeLayer::onMenuWxpay},
        {"Taobao", &ReChargeLayer::onMenuTaobao},
        {"CardPay", &ReChargeLayer::onMenuCardPay}};
    Vec2 place = visibleCentre() + Vec2{-292, 118};
    for (std::size_t index = 0; index < m_tabs.size(); ++index, place.y -= 60) {
        const std::string stem = fmt::format("room/pay/bt_{}", kTabs[index].first);
        m_tabs[index] = addButton(this, {stem + "N.png", stem + "S.png", stem + "S.png"}, place,
                                  std::bind_front(kTabs[index].second, this));
    }
}

void ReChargeLayer::buildExchange() {
    const Vec2 column = visibleCentre() + Vec2{-292, 0};
    m_exchange = hidden(add(ChangeYBLayer::create(this), {}, 3));
    addButton(this, "room/pay/bt_Exchange", column + Vec2{0, -138}, [this] { m_exchange->setVisible(true); });
    const auto addResult = [&](float y) {
        Label* label = addLabel(this, {}, 16, {255, 240, 179}, column + Vec2{0, y});
        label->setDimensions({200, 26});
        label->setAlignment(HAlign::Centre, VAlign::Centre);
        return label;
    };
    m_firstResult = addResult(-184);
    m_secondResult = addResult(-210);
}

void ReChargeLayer::onMenuAlipay() {
    chooseTab(TAB_ALIPAY, PayMethod::Alipay);
}

void ReChargeLayer::onMenuWxpay() {
    chooseTab(TAB_WXPAY, PayMethod::WeChatPay);
}

// The shop and the card page share one web view, so each of the two tabs loads its own address
// whenever it is chosen.
void ReChargeLayer::onMenuTaobao() {
    chooseTab(TAB_SHOP, PayMethod::None);
    m_webView->loadURL(webAddress(WebPage::Shop));
}

void ReChargeLayer::onMenuCardPay() {
    chooseTab(TAB_CARD_PAY, PayMethod::None);
    m_webView->loadURL(webAddress(WebPage::CardPay));
}

// Disabling its button marks the open tab and keeps it from being chosen again. A method of None
// means that the tab pays through a web page, so the web view takes the place of the price
// buttons.
void ReChargeLayer::chooseTab(Tab tab, PayMethod method) {
    m_payMethod = method;
    for (Button* button : m_tabs)
        button->setEnabled(button != m_tabs[tab]);
    m_packages->setVisible(method != PayMethod::None);
    m_webView->setVisible(method == PayMethod::None);
}

void ReChargeLayer::onMenuCoin(int price) {
    // One order at a time: a press during a request is ignored.
    if (isRequesting())
        return;
    if (m_payMethod == PayMethod::Alipay)
        AliPay(price);
    else if (m_payMethod == PayMethod::WeChatPay)
        WxPay(price);
}

void ReChargeLayer::AliPay(int price) {
    placeOrder(PayMethod::Alipay, price, &ReChargeLayer::HttpAliPay);
}

void ReChargeLayer::WxPay(int price) {
    placeOrder(PayMethod::WeChatPay, price, &ReChargeLayer::HttpWxPay);
}

void ReChargeLayer::placeOrder(PayMethod method, int price, void (*handle)(const std::string& body)) {
    const std::string url = paymentOrderUrl(method, price);
    request(url, [this, url, handle](const std::string& body) {
        base::log("URL:{}", withoutQuery(url));
        // The wait ends before the order is handled, whether or not the reply can be used, so the
        // dialog accepts presses again even after a failure.
        endRequest();
        handle(body);
    });
}

void ReChargeLayer::HttpAliPay(const std::string& body) {
    if (const auto order = readOrder(body))
        AliPay_Jni(*order);
}

void ReChargeLayer::HttpWxPay(const std::string& body) {
    if (const auto order = readOrder(body)) {
        base::log(" 读取网页完成，调起微信支付 ");
        WxPay_Jni(*order);
    }
}

void ReChargeLayer::ChangeYB(std::int32_t ingots) {
    if (!isRequesting())
        tryExchange(exchangeOrderUrl(ingots), kExchangeAttempts);
}

// The same address in the same second is the same exchange, which is not asked for again once it was answered.
void ReChargeLayer::tryExchange(const std::string& url, int attemptsLeft) {
    // Every exchange ends here. If the first two replies are empty and the third is not, requests
    // go out with 5, 4 and 3 attempts left, and the call with 2 finds the address handled and
    // stops. It may also stop before any request was made; endRequest then merely resets an empty
    // pointer and hides the layer.
    if (attemptsLeft == 0 || m_lastHandledUrl == url) {
        base::log("URL:{}", withoutQuery(url));
        return endRequest();
    }
    request(url, [this, url, attemptsLeft](const std::string& body) {
        // Must run before the next attempt, which looks at the address that HttpYB has marked as
        // handled.
        HttpYB(url, body);
        tryExchange(url, attemptsLeft - 1);
    });
}

void ReChargeLayer::HttpYB(const std::string& url, const std::string& body) {
    base::log("HttpYB content:{}", body);
    // An empty body is a failed or blank reply. The address stays unmarked, so the next attempt
    // asks again.
    if (body.empty())
        return;
    base::log("HttpYB:{}, content :{} ", withoutQuery(url), body);
    // Marked before the fields are counted, so a reply in the wrong form also ends the attempts
    // and is reported as a failure.
    m_lastHandledUrl = url;
    const std::vector<std::string> fields = base::split(body, '|');
    // Does not check the index itself, so it may be called only where the reply is known to have
    // four fields.
    const auto shown = [&fields](std::size_t index) { return base::cutUtf8(fields[index], kLongestShownField); };
    if (fields.size() == kReplyFields)
        m_lobby->updateRechargeDlg(fields[0], shown(1), shown(2), shown(3));
    else
        PopupLayer::showPopup(" 兑换失败！ ");
}

// The reply comes on the main thread, and not at all once the dialog has gone.
void ReChargeLayer::request(const std::string& url, std::function<void(const std::string& body)> done) {
    m_connectLayer->setVisible(true);
    // Only the lifetime of this pointer matters, not its value. A new request replaces it, as
    // endRequest or the end of the dialog drops it, and the token held by an older reply expires
    // with it.
    m_awaitedReply = std::make_shared<ReChargeLayer*>(this);
    http().request(url, kWebTimeOut,
                   [token = std::weak_ptr(m_awaitedReply), done = std::move(done)](const HttpResponse& response) {
                       // A late reply is dropped here. A failed one is passed on as an empty body,
                       // so the handlers need no separate error path.
                       if (!token.expired())
                           done(response.succeeded ? response.body : std::string());
                   });
}

void ReChargeLayer::endRequest() {
    m_awaitedReply.reset();
    m_connectLayer->setVisible(false);
}

void ReChargeLayer::updateScore(std::string_view code, std::string_view amount, std::string_view text1,
                                std::string_view text2) {
    // Code 0 opens no message box but still refreshes the two result lines. An unknown code
    // returns early and leaves both as they were.
    switch (base::parseInteger(code)) {
    case EXCHANGE_NO_NEWS:
        break;
    case EXCHANGE_DONE:
        PopupLayer::showPopup(fmt::format(" {}元宝兑换成功！ ", amount));
        break;
    case EXCHANGE_TOO_FEW_INGOTS:
        PopupLayer::showPopup(fmt::format(" {}元宝兑换失败！ 剩余元宝不足，请先购买元宝！ ", amount));
        break;
    case EXCHANGE_INVALID_ORDER:
        PopupLayer::showPopup(fmt::format(" {}元宝兑换失败！ 订单无效！ ", amount));
        break;
    default:
        return;
    }
    m_firstResult->setString(text1);
    m_secondResult->setString(text2);
}
