// Writes seeds for the listeners' fuzz target: a restless player meets the practice server on each screen, and
// everything that reaches the client is written down as a script.
//   fuzz-record FOLDER [TAKES [SCREEN...]]
#include "base/FileIo.h"
#include "base/Random.h"
#include "fuzz/Script.h"
#include "support/PracticePlayer.h"

#include <iostream>

namespace {

using Step = Script::Step;

constexpr int kMoves = 110;
// In the unit of Step::Wait: 4 is 0.4 seconds, so the waits of a full take add up to 44 seconds.
constexpr std::uint16_t kTenthsPerMove = 4;

/// Buttons that would end the take.
bool leaves(const ShownNode& node) {
    // The words may stand anywhere in the picture or the name, so "bt_RoomEnter" also catches
    // "room/bt_RoomEnterN.png".
    for (const char* word : {"bt_Back", "Return", "bt_Exit", "SwitchAccounts", "bt_RoomEnter"})
        if ((node.picture + node.name).find(word) != std::string::npos)
            return true;
    return false;
}

// Plays one screen and notes each action in the script beside the messages that the server sends.
// The seed feeds the practice player and the take's own choices alike.
class Take : private PracticePlayer {
public:
    Take(std::uint8_t screen, std::int64_t seed)
        : PracticePlayer(kindOf(kScreens[screen]), seed), m_script{screen}, m_random(seed) {}
    ~Take() {
        abandon();
        log().clear();
        expectFaults(server.faults().size());
    }

    Script record() {
        const Screen& screen = kScreens[m_script.screen];
        if (screen.place != Screen::LogOn)
            logOnAsVisitor();
        m_script.userID = screen.place == Screen::LogOn ? 0 : account().userID;
        // Observing starts after the log-on and before the room is entered, so the script holds
        // the messages that bring up the table but not those of the log-on.
        server.observe([this, hallPort = server.hallPort()](const practice::SentMessage& sent) {
            m_script.steps.push_back({sent.port == hallPort ? Step::HallMessage : Step::GameMessage,
                                      sent.main,
                                      sent.sub,
                                      {sent.payload.begin(), sent.payload.end()}});
        });
        if (screen.place == Screen::Table)
            enterRoom(screen.serverType == SERVER_TYPE_MATCH ? findAll("room/bt_RoomEnterN.png").size() - 1 : 0);
        for (int move = 0; move < kMoves && !driver().hasEnded(); ++move) {
            act();
            // A third of the takes come back into a running round, which brings its scene.
            if (m_random.below(3 * kMoves) == 0) {
                m_script.steps.push_back({Step::Background});
                driver().background();
                driver().foreground();
            }
            // Noted before it is carried out, as taps are, so that messages arriving meanwhile
            // stand after it in the script, in the order of cause and effect.
            m_script.steps.push_back({Step::Wait, kTenthsPerMove});
            wait(kTenthsPerMove / 10.0);
        }
        // The observer refers to this take and would otherwise stay in place while the destructor
        // runs.
        server.observe({});
        return m_script;
    }

private:
    static std::optional<std::uint16_t> kindOf(const Screen& screen) {
        return screen.kind ? std::optional(screen.kind) : std::nullopt;
    }

    void act() {
        std::vector<ShownNode> controls = driver().nodes();
        std::erase_if(controls, [](const ShownNode& node) {
            return (node.kind != "button" && node.kind != "edit") || !node.enabled || leaves(node);
        });
        // The last ones are on top, and more likely to be reached.
        const int count = static_cast<int>(controls.size());
        const bool aimless = count == 0 || m_random.below(4) == 0;
        // The larger of two draws favours the later controls: of two, the last is chosen three
        // times in four.
        const ShownNode* control =
            aimless ? nullptr : &controls[std::max(m_random.below(count), m_random.below(count))];
        // Aimless taps fall at 100 to 699 across and 40 to 419 up.
        const engine::Vec2 point =
            control ? control->box.centre() : engine::Vec2{100 + m_random.below(600), 40 + m_random.below(380)};
        // A control's centre may lie off the screen. Such a move taps nothing, and the unsigned
        // numbers of a step could not hold a negative position.
        if (!engine::Rect{{}, {799, 479}}.contains(point))
            return;
        m_script.steps.push_back({Step::Tap, static_cast<std::uint16_t>(point.x), static_cast<std::uint16_t>(point.y)});
        driver().tap(point);
        if (control && control->kind == "edit") {
            // Has to spell the same text as the call below, or the script would differ from what
            // was played.
            m_script.steps.push_back({Step::Type, 0, 0, {'1', '0', '0', '0', '0', '0'}});
            driver().type("100000");
        }
    }

    Script m_script;
    base::Random m_random;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fuzz-record FOLDER [TAKES [SCREEN...]]\n";
        return EXIT_FAILURE;
    }
    const int takes = argc > 2 ? std::atoi(argv[2]) : 1;
    // With no screens named both ends of the range meet, and the empty set selects all of them.
    const std::set<std::string> chosen(argv + std::min(argc, 3), argv + argc);
    for (std::uint8_t screen = 0; screen < std::size(kScreens); ++screen)
        for (int take = 1; take <= takes && (chosen.empty() || chosen.contains(kScreens[screen].name)); ++take) {
            // Screen 2 and take 3 give seed 203, so screens share no seeds up to 100 takes. The
            // take is destroyed at the end of this statement, before the next one starts.
            const auto bytes = Take(screen, 100 * screen + take).record().write();
            const std::string path = fmt::format("{}/{}-{}", argv[1], kScreens[screen].name, take);
            if (!base::replacePrivateFile(path, std::string(bytes.begin(), bytes.end())))
                return EXIT_FAILURE;
        }
}
