// A value of a property list. Conversions never fail: the null value reads as an empty text and as 0.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Value {
public:
    using Map = std::map<std::string, Value, std::less<>>;

    /// Reads an XML or binary property list; nothing when it is damaged or nests too deeply to be read safely.
    static std::optional<Value> parsePropertyList(std::string_view bytes);

    bool isNull() const { return m_data.index() == 0; }
    std::string asString() const;
    int asInt() const;
    const Map& asMap() const;

    /// The entry of a dictionary, or the null value.
    const Value& operator[](std::string_view key) const;

private:
    static Value fromNode(void* node);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<const Map>> m_data;
};

} // namespace engine
