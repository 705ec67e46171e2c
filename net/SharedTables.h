// The tables that the client shares with the operator's servers, read from "Option.plist".
#pragma once

#include "net/FrameCodec.h"

#include <string>

namespace engine {
class Value;
}

struct SharedTables {
    /// Reads all tables. When one is absent or wrong, `problem` names its key and the rest is not to be used.
    explicit SharedTables(const engine::Value& options);

    CodingTables frame;
    std::string addressCipher; ///< pairs of an encoded character and the one that it stands for
    std::string fishKeySuffix;
    std::array<std::uint32_t, 512> fishCheckTable{};
    std::string problem;

private:
    std::string readText(const engine::Value& options, std::string_view key, std::size_t length);
    template <class Number, std::size_t Count>
    void readHex(const engine::Value& options, std::string_view key, std::array<Number, Count>& table);
    void invertSendMap();
    void fail(std::string_view key, std::string_view fault);
};
