/*
 * Turns the command line into `Options` with CLI11. Defaults are filled in first, and the parser
 * then writes straight into the same object through references. Options that are not given keep
 * their defaults, so `kind` and `seed` stay empty.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

std::string userDataFolder() {
    // An empty variable counts as unset; otherwise the folder would become "/gamehall" at the
    // root.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/gamehall";
    const char* home = std::getenv("HOME");
    // Without HOME the path is relative to the working directory: "./.local/share/gamehall".
    return std::string(home ? home : ".") + "/.local/share/gamehall";
}

// A folder that is not there yet is made when something is first stored.
const CLI::Validator kFolderOrNothing(
    [](const std::string& path) {
        // The overloads that take an error code do not throw. A path that cannot be examined
        // passes here.
        std::error_code ignored;
        // CLI11 reads a non-empty answer as the error message and an empty one as approval.
        return std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored)
                   ? "Directory is actually a file: " + path
                   : std::string();
    },
    "DIR");

} // namespace

Options Options::parse(Program program, const std::string& description, int argc, char** argv) {
    Options options{.data = userDataFolder()};
    CLI::App app(description);
    app.add_option("--overlay", options.overlay, "Folder whose files replace the built resources of the same name")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data", options.data,
                   program == Program::Window
                       ? "Folder for stored settings, the machine id, the trace (trace.log) and, in storage/, the "
                         "fishing table's snapshots"
                       : "Folder for stored settings, the machine id and, in storage/, the fishing table's snapshots")
        ->capture_default_str()
        ->check(kFolderOrNothing);
    app.add_option("--kind", options.kind, "Once the lobby shows, go on to the room list of this game kind");
    app.add_option("--seed", options.seed, "Seed of the random generator");
    // The driver does not register this flag, so there `--trace` is an unknown argument and ends
    // the program.
    if (program == Program::Window)
        app.add_flag("--trace", options.traceOnConsole,
                     "Show the trace on the console too; without this the console shows only warnings and errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too. `exit` prints the help or the error and
        // answers the matching exit code, zero for help.
        std::exit(app.exit(error));
    }
    return options;
}
