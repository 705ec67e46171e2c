/*
 * Runs the application through a Driver and looks for what a test names among the nodes it shows.
 * Time passes only as frames are stepped, and the test's servers get their turn before each frame,
 * so a test that waits for an answer must do it through the wait methods here.
 */
#include "support/Player.h"

#include "base/FileIo.h"
#include "base/Resolver.h"
#include "engine/Files.h"
#include "net/NetUtil.h"

#include <gmock/gmock.h>

namespace {

// The system's resolver without its thread, so that a lookup answers in the next frame on every machine.
void resolveAtOnce(const std::string& host, base::resolver::Found done) {
    done(base::resolver::lookUp(host));
}

// Exists for its initialiser, which installs the resolver before main runs.
[[maybe_unused]] const base::resolver::Resolver systemResolver = base::resolver::use(resolveAtOnce);

bool namesPicture(std::string_view what) {
    return what.ends_with(".png") || what.ends_with(".jpg");
}

} // namespace

// Three layers: the unreachable addresses come first, shipped values fill only the keys still
// missing, and the changes overwrite both. So LogonPort stays "1" whatever was shipped, unless a
// change names another. Every value is written as a string, without escaping.
std::string optionsWith(const Player::OptionTexts& changes) {
    // Nothing listens on port 1, so no test reaches a practice server that somebody has left running.
    Player::OptionTexts options = {
        {"AddressPage", "http://127.0.0.1:1/"}, {"WebHost", "http://127.0.0.1:1"}, {"LogonPort", "1"}};
    const engine::Value shipped = engine::Files({engine::Files::builtResources()}).readPropertyList("Option.plist");
    for (const auto& [key, value] : shipped.asMap())
        options.try_emplace(key, value.asString());
    for (const auto& [key, value] : changes)
        options[key] = value;

    std::string list = "<plist version=\"1.0\"><dict>";
    for (const auto& [key, value] : options)
        list += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return list + "</dict></plist>";
}

std::string gbk(std::string_view utf8) {
    return NetUtil::utf82ansi(utf8);
}

Player::~Player() {
    quit();
}

void Player::launch(const OptionTexts& changes, std::optional<std::uint16_t> kind) {
    // Ends a running application before its options are rewritten and its data folder is opened
    // again.
    quit();
    m_overlay.write("Option.plist", optionsWith(changes));
    m_driver = std::make_unique<Driver>(Options{m_overlay.path(), m_dataFolder, kind, 1});
    // Reads the list anew in each frame, so a server added after the launch gets its turns too.
    m_driver->beforeEachFrame([this] {
        for (const auto& turn : m_servers)
            turn();
    });
    if (!waitFor("login/bg_login.png"))
        throw std::runtime_error("the log-on screen does not come");
}

void Player::serve(ScriptedPeer& peer) {
    serve([&peer] { peer.poll(); });
}

void Player::quit() {
    if (!m_driver)
        return;
    // The statistics belong to the driver, so they are read before it goes.
    EXPECT_THAT(m_driver->stats().missing, testing::IsEmpty());
    m_driver.reset();
}

std::string Player::machineId() const {
    // Looks in data() even when keepDataIn has named another folder.
    return base::readFile(m_data / "machine-id").value();
}

bool Player::waitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kGlance = 0.05;
    // The condition is tested before the first frame and again after the last: 0.1 seconds allow
    // two waits and three tests.
    for (; !condition(); seconds -= kGlance) {
        if (seconds <= 0)
            return false;
        wait(kGlance);
    }
    return true;
}

bool Player::waitFor(std::string_view what, double seconds) {
    return waitUntil([&] { return sees(what); }, seconds);
}

std::vector<ShownNode> Player::findAll(std::string_view what) const {
    std::vector<ShownNode> nodes = m_driver->nodes();
    // A page, a reply or a nickname may read like a picture's name, and is no picture.
    const bool picture = namesPicture(what);
    // For "a.png" only a node's picture counts, while "ann" may match a picture, a name or a whole
    // text.
    std::erase_if(nodes, [what, picture](const ShownNode& node) {
        return node.picture != what && (picture || (node.name != what && node.text != what));
    });
    return nodes;
}

std::optional<ShownNode> Player::find(std::string_view what) const {
    const std::vector<ShownNode> nodes = findAll(what);
    // Nodes come in drawing order, so the last match lies on top.
    return nodes.empty() ? std::nullopt : std::optional(nodes.back());
}

std::vector<std::string> Player::picturesLike(std::string_view prefix) const {
    std::vector<std::string> pictures;
    for (const ShownNode& node : m_driver->nodes())
        if (node.picture.starts_with(prefix))
            pictures.push_back(node.picture);
    return pictures;
}

std::optional<std::string> Player::message() const {
    const std::vector<ShownNode> nodes = m_driver->nodes();
    // A box is the last thing drawn, and its text the last of that.
    return sees("common/pic_DlgBack.png") ? std::optional(nodes.back().text) : std::nullopt;
}

void Player::press(std::string_view what) {
    const auto node = find(what);
    if (!node)
        throw std::runtime_error(fmt::format("\"{}\" is not on the screen", what));
    m_driver->tap(node->box.centre());
    wait();
}

void Player::typeAt(engine::Vec2 box, std::string_view text) {
    // The tap puts the focus into the box, which the typed text then goes to.
    m_driver->tap(box);
    m_driver->type(text);
}

void Player::drag(engine::Vec2 from, engine::Vec2 to) {
    m_driver->down(from);
    // The halfway point makes the drag two movements and not one jump.
    m_driver->move((from + to) * 0.5f);
    m_driver->move(to);
    m_driver->up(to);
}

std::vector<std::string> Player::takeSounds() {
    std::vector<std::string> sounds;
    // Takes events of every kind, so those that are not sounds are dropped here.
    for (const DriverEvent& event : m_driver->takeEvents())
        if (event.what == "sound" || event.what == "music")
            sounds.push_back(std::get<std::string>(event.args.at(0)));
    return sounds;
}

void Player::snapshot(const std::string& name) {
    if (const char* folder = std::getenv("HALL_SHOTS"))
        m_driver->shot(fmt::format("{}/{}.png", folder, name));
}
