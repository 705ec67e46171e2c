// The command line of `gamehall` and `hall-driver`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    std::string overlay; ///< searched ahead of the built resources
    std::string data;    ///< stored settings, the machine id and external storage
    std::optional<std::uint16_t> kind;
    std::optional<std::int64_t> seed;

    /// Ends the program when the command line is wrong or asks for help.
    static Options parse(const std::string& description, int argc, char** argv);
};
