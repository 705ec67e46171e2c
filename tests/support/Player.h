// The application as a player meets it: launched in folders of its own, looked at and touched through the driver.
// When the test ends, no resource may have been missing.
#pragma once

#include "driver/Driver.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"

#include <map>

class Player {
public:
    /// Values that replace those of the shipped "Option.plist".
    using OptionTexts = std::map<std::string, std::string>;

    Player() = default;
    ~Player();

    /// Runs the application up to the log-on screen. A second call is a restart with the same stored data.
    void launch(const OptionTexts& changes, std::optional<std::uint16_t> kind = std::nullopt);
    /// Gives a server its turn before every frame.
    void serve(std::function<void()> turn) { m_servers.push_back(std::move(turn)); }
    void serve(ScriptedPeer& peer);
    /// Call before the servers are destroyed.
    void quit();
    /// Quits without looking for missing resources.
    void abandon() { m_driver.reset(); }

    Driver& driver() { return *m_driver; }
    LogWatch& log() { return m_log; }
    const TempFolder& data() const { return m_data; }
    /// From the next launch on, in place of `data()`.
    void keepDataIn(std::string folder) { m_dataFolder = std::move(folder); }
    /// Searched ahead of the built resources; a file written there is seen from its next use on.
    const TempFolder& overlay() const { return m_overlay; }
    std::string machineId() const;

    /// The default is enough for a message to go to a server and its answer to come back.
    void wait(double seconds = 0.1) { m_driver->step(seconds); }
    /// Runs frames until the condition holds; false when it has not within so many seconds of the game's clock.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 60);
    bool waitFor(std::string_view what, double seconds = 60);

    // `what` is a node's picture, name or whole text. A picture's file name (".png", ".jpg") matches pictures alone.
    std::vector<ShownNode> findAll(std::string_view what) const;
    /// The one drawn on top.
    std::optional<ShownNode> find(std::string_view what) const;
    bool sees(std::string_view what) const { return find(what).has_value(); }
    /// In drawing order, the pictures that start with `prefix`.
    std::vector<std::string> picturesLike(std::string_view prefix) const;
    /// The text of the message box, or nothing.
    std::optional<std::string> message() const;

    /// Taps the middle of the node and waits a moment. Throws, which fails the test, when it is not on the screen.
    void press(std::string_view what);
    void pressOk() { press("common/bt_DlgOkN.png"); }
    void typeAt(engine::Vec2 box, std::string_view text);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Since the last call.
    std::vector<std::string> takeSounds();

    /// Writes `name`.png into the folder that HALL_SHOTS names, if that is set, for a person to look at.
    void snapshot(const std::string& name);

private:
    LogWatch m_log;
    TempFolder m_overlay;
    TempFolder m_data;
    std::string m_dataFolder = m_data.path();
    std::vector<std::function<void()>> m_servers;
    std::unique_ptr<Driver> m_driver;
};

/// The text of an "Option.plist" with these changes, which reaches no server but those that they name.
std::string optionsWith(const Player::OptionTexts& changes);

/// UTF-8 as the wire wants it.
std::string gbk(std::string_view utf8);
