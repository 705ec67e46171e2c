#include "engine/Value.h"

#include "base/Text.h"
#include "engine/PropertyListBounds.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <cstdlib>

namespace engine {
namespace {

using Allocated = std::unique_ptr<void, decltype(&std::free)>;

// Far deeper than any list of the program: a sheet nests three levels.
constexpr int kDeepestNesting = 32;

template <class T>
T scalarOf(plist_t node, void (*getter)(plist_t, T*)) {
    T scalar{};
    getter(node, &scalar);
    return scalar;
}

} // namespace

Value Value::fromNode(void* node) {
    Value value;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        value.m_data = scalarOf(node, plist_get_bool_val) != 0;
        break;
    case PLIST_UINT:
        value.m_data = static_cast<std::int64_t>(scalarOf(node, plist_get_uint_val));
        break;
    case PLIST_REAL:
        value.m_data = scalarOf(node, plist_get_real_val);
        break;
    case PLIST_STRING:
        value.m_data = std::string(plist_get_string_ptr(node, nullptr));
        break;
    case PLIST_DICT: {
        Map map;
        const Allocated cursor(scalarOf(node, plist_dict_new_iter), std::free);
        for (;;) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, cursor.get(), &key, &item);
            const Allocated keyOwner(key, std::free);
            if (!item)
                break;
            map[key] = fromNode(item);
        }
        value.m_data = std::make_shared<const Map>(std::move(map));
        break;
    }
    default:
        break;
    }
    return value;
}

std::optional<Value> Value::parsePropertyList(std::string_view bytes) {
    if (!isWithinBounds(bytes, kDeepestNesting))
        return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    if (!root)
        return std::nullopt;
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return fromNode(root);
}

std::string Value::asString() const {
    if (const auto* text = std::get_if<std::string>(&m_data))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&m_data))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&m_data))
        return fmt::format("{}", *real);
    if (const auto* flag = std::get_if<bool>(&m_data))
        return *flag ? "true" : "false";
    return {};
}

int Value::asInt() const {
    if (const auto* flag = std::get_if<bool>(&m_data))
        return *flag;
    return static_cast<int>(base::parseInteger(asString()));
}

const Value::Map& Value::asMap() const {
    static const Map kNone;
    const auto* map = std::get_if<std::shared_ptr<const Map>>(&m_data);
    return map ? **map : kNone;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value kNull;
    const auto entry = asMap().find(key);
    return entry == asMap().end() ? kNull : entry->second;
}

} // namespace engine
