/*
 * Turns a line of text into a call of `Driver`, and its outcome into a line of JSON. `runCommand`
 * cuts the line at the first space, finds the function for the name in `kCommands` and hands it
 * the rest as `Arguments`. A function adds what it has to tell to the answer, or throws. One
 * handler in `runCommand` makes the error answer from the exception, so the functions need none of
 * their own.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name. A wrong argument throws.
class Arguments {
public:
    explicit Arguments(std::string text) : m_text(std::move(text)) {}

    const std::string& whole() const { return m_text; }

    // Reads words parted by white space into the given types, and insists that the text holds
    // exactly that many.
    template <class... Values>
    std::tuple<Values...> as(const char* usage) const {
        std::istringstream words(m_text);
        std::tuple<Values...> values;
        std::apply([&](auto&... value) { (void)(words >> ... >> value); }, values);
        // The failure test comes first, as it tells of a missing or malformed word. Only then is
        // one more word tried, and finding one is an error as well. For a single number, "5s"
        // leaves "s" over and is refused, while spaces at the end do no harm.
        if (std::string extra; words.fail() || words >> extra)
            throw std::invalid_argument(std::string("expected ") + usage);
        return values;
    }

private:
    std::string m_text;
};

using Command = std::function<void(Driver&, const Arguments&, Json& answer)>;

Command touchCommand(void (Driver::*touch)(engine::Vec2)) {
    return [touch](Driver& driver, const Arguments& arguments, Json&) {
        const auto [x, y] = arguments.as<float, float>("X Y");
        (driver.*touch)({x, y});
    };
}

Command plainCommand(void (Driver::*action)()) {
    return [action](Driver& driver, const Arguments& arguments, Json&) {
        // Called only for its check: with no types to read, any word at all is one too many.
        arguments.as<>("no arguments");
        (driver.*action)();
    };
}

void step(Driver& driver, const Arguments& arguments, Json&) {
    // The limit bounds the work of one command: a day is 86,400 seconds, or 5,184,000 frames.
    constexpr double kLongestStep = 24 * 3600;
    const auto [seconds] = arguments.as<double>("SECONDS");
    if (seconds < 0 || seconds > kLongestStep)
        throw std::invalid_argument("a step lasts from 0 seconds to a day");
    driver.step(seconds);
}

void type(Driver& driver, const Arguments& arguments, Json&) {
    // The text is taken whole, since splitting it into words would lose its spaces.
    if (!driver.type(arguments.whole()))
        throw std::runtime_error("no edit box has been tapped");
}

void wechat(Driver& driver, const Arguments& arguments, Json&) {
    const auto [token, openId] = arguments.as<std::string, std::string>("TOKEN OPENID");
    // The callback runs on another thread, so an answer of `ok` does not mean that it has
    // finished.
    driver.wechat(token, openId);
}

void nodes(Driver& driver, const Arguments&, Json& answer) {
    // The array is set before the loop, so that a screen without nodes answers `[]`. `list` refers
    // into `answer`, whose ordered keys lie in a vector; adding another key while the list is
    // being filled could leave the reference dangling.
    Json& list = answer["nodes"] = Json::array();
    // `x` and `y` are the centre of the node's box, not its corner, so they can be given to `tap`
    // as they are.
    for (const ShownNode& node : driver.nodes())
        list.push_back({{"kind", node.kind},
                        {"name", node.name},
                        {"picture", node.picture},
                        {"text", node.text},
                        {"enabled", node.enabled},
                        {"x", node.box.centre().x},
                        {"y", node.box.centre().y},
                        {"w", node.box.size.width},
                        {"h", node.box.size.height}});
}

void events(Driver& driver, const Arguments&, Json& answer) {
    Json& list = answer["events"] = Json::array();
    // Taking the events empties the log, so an event is reported by one answer only.
    for (const DriverEvent& event : driver.takeEvents()) {
        Json args = Json::array();
        for (const DriverEvent::Argument& argument : event.args)
            std::visit([&](const auto& value) { args.push_back(value); }, argument);
        list.push_back({{"what", event.what}, {"args", args}});
    }
}

void stats(Driver& driver, const Arguments&, Json& answer) {
    const DriverStats figures = driver.stats();
    answer["nodes"] = figures.nodes;
    answer["missing"] = figures.missing;
    answer["uploads"] = figures.uploads;
}

void shot(Driver& driver, const Arguments& arguments, Json&) {
    // The whole text is the path, which may therefore contain spaces.
    if (!driver.shot(arguments.whole()))
        throw std::runtime_error("cannot write the file '" + arguments.whole() + "'");
}

const std::map<std::string, Command> kCommands = {
    {"step", step},
    {"down", touchCommand(&Driver::down)},
    {"move", touchCommand(&Driver::move)},
    {"up", touchCommand(&Driver::up)},
    {"tap", touchCommand(&Driver::tap)},
    {"type", type},
    {"back", plainCommand(&Driver::back)},
    {"background", plainCommand(&Driver::background)},
    {"foreground", plainCommand(&Driver::foreground)},
    {"wechat", wechat},
    {"nodes", nodes},
    {"events", events},
    {"stats", stats},
    {"shot", shot},
};

} // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    const std::size_t space = line.find(' ');
    // Without a space, `space` is `npos` and the whole line is the name. The arguments need their
    // own test for this: `npos + 1` wraps to 0, and "back" would get itself as an argument.
    const std::string name = line.substr(0, space);
    Json answer{{"ok", true}};
    try {
        if (!kCommands.contains(name))
            throw std::invalid_argument("unknown command '" + name + "'");
        kCommands.at(name)(driver, Arguments(space == std::string::npos ? "" : line.substr(space + 1)), answer);
    } catch (const std::exception& error) {
        // The answer is replaced as a whole, which drops anything a command had put in before it
        // threw.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the `try`. Bytes that are not UTF-8, perhaps echoed from the command's
    // name, are replaced because the strict handler would throw here. The indent of -1 keeps the
    // answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
