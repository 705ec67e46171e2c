/*
 * Drives the application from a script: `restart` gives it a fresh session, `goTo` walks it to the
 * chosen screen, and `run` turns each step into a message, a touch or a stretch of time. Two
 * scripted peers play the hall and game servers, and the wrapped connect leads sockets to them.
 * Web requests are answered on a second thread, which shares `m_webReply` with the script under
 * `m_replyMutex`. The reply therefore has to be set before the step that causes a request.
 */
#include "fuzz/ScriptPlayer.h"

#include "Core/GlobalUnit.h"
#include "Hall/Lobby.h"
#include "Hall/LoginScene.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Http.h"
#include "engine/Settings.h"

#include <arpa/inet.h>

using namespace engine;
using namespace std::chrono_literals;
using Step = Script::Step;

namespace {

constexpr std::size_t kMostSteps = 1500;
// In tenths of a second, so the steps of a script and its closing wait share 90 seconds.
constexpr int kMostTenths = 900;
constexpr int kMostDraws = 3;
constexpr auto kStartTime = 1'800'000'000s;

std::uint16_t hallPort = 0;
std::uint16_t gamePort = 0;

// Folds two numbers into the 800 by 480 area: 1000 and 500 become 200 and 20.
Vec2 pointOf(const Step& step) {
    return {step.first % 800, step.second % 480};
}

} // namespace

// With the linker's wrap option, calls to `connect` land in `__wrap_connect`, and this name
// reaches the system's own function.
extern "C" int __real_connect(int socket, const sockaddr* address, socklen_t length);

// Whatever address a message has put into the session, the client reaches one of the two peers and nothing else.
extern "C" int __wrap_connect(int socket, const sockaddr* wanted, socklen_t length) {
    sockaddr_in address{};
    // Bounded by both sizes, so a short address leaves zeros in the rest of the copy.
    std::memcpy(&address, wanted, std::min<std::size_t>(length, sizeof address));
    const InetAddress peer("127.0.0.1", ntohs(address.sin_port) == hallPort ? hallPort : gamePort);
    return __real_connect(socket, peer.get(), peer.getLength());
}

// The thread starts before the body runs, so `m_web`, `m_replyMutex` and `m_webReply` must stay
// declared ahead of `m_webServer`. That order also keeps them alive until the jthread has been
// joined.
ScriptPlayer::ScriptPlayer() : m_webServer([this](const std::stop_token& stop) { serveWeb(stop); }) {
    hallPort = hall.port();
    gamePort = m_game.port();
    serve(m_game);
    start({{"WebHost", m_web.address()}});
}

ScriptPlayer::~ScriptPlayer() {
    abandon(); // a message may well name a picture that does not exist
    // The stop comes before the waking request. The other way round, the thread could answer, see
    // no stop and wait again, and the join would not end.
    m_webServer.request_stop();
    httpGet(m_web.address(), 1s); // wakes it
}

// Every request gets an answer, so that an order or an exchange is over before the script goes on.
void ScriptPlayer::serveWeb(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            m_web.awaitRequest();
        } catch (const std::runtime_error&) {
            continue;
        }
        // Taken only after the wait, so that `setWebReply` is not held up while no request is
        // there.
        const std::lock_guard lock(m_replyMutex);
        m_web.reply({m_webReply});
    }
}

void ScriptPlayer::setWebReply(std::string body) {
    const std::lock_guard lock(m_replyMutex);
    m_webReply = std::move(body);
}

void ScriptPlayer::restart() {
    // A script can end the application, and then the next one needs a new launch.
    if (driver().hasEnded()) {
        abandon();
        start({{"WebHost", m_web.address()}});
    }
    director().closeScenes();
    for (ScriptedPeer* peer : {&hall, &m_game}) {
        peer->poll();
        peer->reset();
        peer->received().clear();
    }
    CGlobalUnit::Release();
    for (const char* key : {"UserName", "Password", "PassCheck", "AutoLogin"})
        settings().setString(key, {});
    audio().setEffectsVolume(1);
    // The same time and seed for each script, so that a run does not depend on the ones before it.
    base::clock::set(kStartTime);
    base::seedRandom(1);
    driver().takeEvents();
    log().clear();

    session().m_vServerIP = {"127.0.0.1"};
    director().pushScene(session().m_pHallScene = Login::createScene());
    frame(0);
}

// Goes forward one stage at a time and returns at the wanted one, since each stage is reached
// through the one before. The one room on offer carries `gamePort`, which leads the client to
// `m_game`.
void ScriptPlayer::goTo(const Screen& screen, std::uint32_t userID) {
    restart();
    if (screen.place == Screen::LogOn)
        return;
    logOn({room(screen.kind, 1, "房间", gamePort, screen.serverType)}, logonSuccess().u32(2, userID));
    if (screen.place == Screen::Lobby)
        return;
    Lobby::GetInstance()->chooseGame(screen.kind);
    wait();
    if (screen.place != Screen::Table)
        return;
    press("room/bt_RoomEnterN.png");
    wait();
}

void ScriptPlayer::play(const Script& script) {
    setWebReply("1|2|3|4");
    goTo(kScreens[script.screen], script.userID);
    // Both budgets are renewed for each script. Three waits of 349 tenths get 349, 349 and 202,
    // and the closing `passTime(50)` then adds nothing.
    m_tenthsLeft = kMostTenths;
    m_drawsLeft = kMostDraws;
    for (const Step& step : std::span(script.steps).first(std::min(script.steps.size(), kMostSteps))) {
        run(step);
        frame(0);
    }
    passTime(50);
}

void ScriptPlayer::run(const Step& step) {
    switch (step.kind) {
    case Step::HallMessage:
    case Step::GameMessage:
        // A message for a peer without a connection is dropped.
        if (ScriptedPeer& peer = step.kind == Step::HallMessage ? hall : m_game; peer.isConnected())
            peer.send(step.first, step.second, step.data);
        return;
    case Step::Wait:
        return passTime(step.first % 350);
    case Step::Tap:
        return driver().tap(pointOf(step));
    case Step::Drag: {
        const auto length = wire::Payload(step.data).padded<std::array<std::int8_t, 2>>();
        // Signed bytes times three reach from -384 to 381 on each axis, so a drag may end outside
        // the area.
        return drag(pointOf(step), pointOf(step) + Vec2{length[0], length[1]} * 3);
    }
    case Step::Press:
        return pressNth(step.first);
    case Step::Type:
        driver().type(wire::Payload(step.data).text());
        return;
    case Step::Back:
        return driver().back();
    case Step::Background:
        driver().background();
        driver().foreground();
        return frame(0);
    case Step::Close: {
        ScriptedPeer& peer = step.second % 2 ? hall : m_game;
        return step.first % 2 ? peer.reset() : peer.close();
    }
    default:
        // After three draws this step does nothing; the counter runs on below zero until `play`
        // sets it again.
        if (m_drawsLeft-- > 0)
            director().drawScene();
    }
}

void ScriptPlayer::pressNth(std::size_t number) {
    std::vector<ShownNode> controls = driver().nodes();
    std::erase_if(controls, [](const ShownNode& node) {
        return node.kind != "button" && node.kind != "edit" && node.kind != "check";
    });
    // With four controls, number 10 taps the one at index 2. The test for an empty list also keeps
    // the remainder from dividing by zero.
    if (!controls.empty())
        driver().tap(controls[number % controls.size()].box.centre());
}

// In long frames, which cover more of a round in the same time.
void ScriptPlayer::passTime(int tenths) {
    for (; tenths > 0 && m_tenthsLeft > 0; --tenths, --m_tenthsLeft) {
        base::clock::advance(100ms);
        frame(0.1);
    }
}

void ScriptPlayer::frame(double seconds) {
    // The application goes first, so the peers get their turn after whatever it did in this frame.
    director().runFrame(seconds, Director::Drawing::Skip);
    hall.poll();
    m_game.poll();
}

void ScriptPlayer::answer(WebRequest request, const std::string& body) {
    // Set before `goTo`, so that a request made on the way gets this body too.
    setWebReply(body);
    goTo({"", request == WebRequest::WeChatLogin ? Screen::LogOn : Screen::Lobby}, kUserID);
    switch (request) {
    case WebRequest::WeChatBind:
        press("login/bt_WxBindN.png");
        pressOk();
        [[fallthrough]];
    case WebRequest::WeChatLogin:
        driver().wechat("token", "open-id");
        driver().awaitWechat();
        break;
    case WebRequest::HomePage:
        press("login/bt_HomeN.png");
        // A body that itself holds the loading text could keep it on show for ever, so the loop is
        // not entered for one.
        while (sees("正在加载…") && body.find("正在加载…") == std::string::npos)
            frame(0);
        break;
    case WebRequest::Order:
        press("login/bt_PayN.png");
        press("room/pay/bt_Coin10N.png");
        break;
    default:
        press("login/bt_PayN.png");
        press("room/pay/bt_ExchangeN.png");
        typeAt({455, 248}, "5");
        press("room/bt_ChangeYBN.png");
    }
    // The reply comes from the other thread; `frame(0)` keeps the application running meanwhile
    // without advancing the clock.
    while (sees("loading/bg_Connect.png"))
        frame(0);
    wait();
    director().drawScene();
}
