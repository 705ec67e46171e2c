// The command line of `gamehall` and `hall-driver`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    /// The driver's console is read by scripts, and always carries the trace; the window's only on request.
    enum class Program { Window, Driver };

    std::string overlay; ///< searched ahead of the built resources
    std::string data;    ///< stored settings, the machine id, the window's trace and external storage
    std::optional<std::uint16_t> kind;
    std::optional<std::int64_t> seed;
    bool traceOnConsole = false; ///< the window's trace goes to the console too

    /// Ends the program when the command line is wrong or asks for help.
    static Options parse(Program program, const std::string& description, int argc, char** argv);
};
