#include "engine/PropertyListBounds.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kBinaryMagic = "bplist00";

// An XML list is measured by its tags. Comments, character data and processing instructions hide what they hold
// from the library as they do here. Only double quotes quote, there as here, so a single one is a plain character.
// What the library might read otherwise is not measured: a '<' inside a tag, a quoted '>', a comment such as "<!-->"
// whose end overlaps its start, or a document type with declarations of its own.
class XmlTags {
public:
    explicit XmlTags(std::string_view text) : m_text(text) {}

    bool nestNoDeeperThan(int deepest) {
        int depth = 0;
        for (m_at = m_text.find('<'); m_at != std::string_view::npos; m_at = m_text.find('<', m_at)) {
            const std::string_view rest = m_text.substr(m_at);
            if (rest.starts_with("<!--")) {
                if (!skipPast("<!--", "-->"))
                    return false;
            } else if (rest.starts_with("<![CDATA[")) {
                if (!skipPast("<![CDATA[", "]]>"))
                    return false;
            } else if (rest.starts_with("<?")) {
                if (!skipPast("<?", "?>"))
                    return false;
            } else {
                const auto tag = takeTag();
                if (!tag)
                    return false;
                if (tag->starts_with("<!"))
                    continue;
                if (tag->starts_with("</"))
                    depth = std::max(depth - 1, 0);
                else if (depth + 1 > deepest)
                    return false;
                else if (!tag->ends_with("/>"))
                    ++depth;
            }
        }
        return true;
    }

private:
    /// Moves past the end of what `start` opens. False when the end overlaps the start, as in "<!-->".
    bool skipPast(std::string_view start, std::string_view end) {
        const std::size_t opening = m_at;
        m_at = m_text.find(end, opening);
        if (m_at == std::string_view::npos)
            return true;
        if (m_at < opening + start.size())
            return false;
        m_at += end.size();
        return true;
    }

    /// The tag at `m_at`, up to its end or the end of the text. Nothing when it is one that is not measured.
    std::optional<std::string_view> takeTag() {
        const bool declaration = m_text.substr(m_at).starts_with("<!");
        bool quoted = false;
        std::size_t end = m_at + 1;
        for (; end < m_text.size(); ++end) {
            const char next = m_text[end];
            if (next == '"')
                quoted = !quoted;
            else if (next == '<' || (quoted && next == '>') || (declaration && next == '['))
                return std::nullopt;
            else if (next == '>')
                break;
        }
        const std::string_view tag = m_text.substr(m_at, end + 1 - m_at);
        m_at = end;
        return tag;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// A binary list is an object table: each container names its entries by their index, and any object may be named
// more than once. The library copies an object for each time that it is named and fails on a cycle.
class BinaryObjects {
public:
    static std::optional<BinaryObjects> read(std::string_view bytes) {
        constexpr std::size_t kTrailerSize = 32;
        if (bytes.size() < kBinaryMagic.size() + kTrailerSize)
            return std::nullopt;
        BinaryObjects list(bytes);
        const std::size_t trailer = bytes.size() - kTrailerSize;
        list.m_offsetSize = static_cast<std::uint8_t>(bytes[trailer + 6]);
        list.m_referenceSize = static_cast<std::uint8_t>(bytes[trailer + 7]);
        const auto count = list.number(trailer + 8, 8);
        const auto top = list.number(trailer + 16, 8);
        const auto table = list.number(trailer + 24, 8);
        const auto fits = [](std::uint8_t size) { return size >= 1 && size <= 8; };
        if (!fits(list.m_offsetSize) || !fits(list.m_referenceSize) || !count || !top || !table ||
            *table < kBinaryMagic.size() || *table > trailer || *count == 0 ||
            *count > (trailer - *table) / list.m_offsetSize || *top >= *count)
            return std::nullopt;
        list.m_count = *count;
        list.m_top = *top;
        list.m_table = *table;
        return list;
    }

    std::uint64_t count() const { return m_count; }
    std::uint64_t top() const { return m_top; }

    /// The objects that an object names, in a dictionary its keys and its values. Nothing when it lies outside.
    std::optional<std::vector<std::uint64_t>> referencesOf(std::uint64_t object) const {
        const auto at = number(m_table + object * m_offsetSize, m_offsetSize);
        if (!at || *at < kBinaryMagic.size() || *at >= m_table)
            return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(m_bytes[*at]);
        const int kind = marker >> 4;
        constexpr int kArray = 0xA, kSet = 0xC, kDictionary = 0xD, kLongCount = 0xF, kInteger = 0x1;
        if (kind != kArray && kind != kSet && kind != kDictionary)
            return std::vector<std::uint64_t>{};
        std::uint64_t entries = marker & 0xF;
        std::uint64_t from = *at + 1;
        if (entries == kLongCount) {
            if (from >= m_table)
                return std::nullopt;
            const auto counter = static_cast<std::uint8_t>(m_bytes[from]);
            if (counter >> 4 != kInteger || (counter & 0xF) > 3)
                return std::nullopt;
            const std::uint8_t digits = static_cast<std::uint8_t>(1u << (counter & 0xF));
            const auto number = this->number(from + 1, digits);
            if (!number)
                return std::nullopt;
            entries = *number;
            from += 1 + digits;
        }
        const std::uint64_t perEntry = kind == kDictionary ? 2 : 1;
        if (from > m_table || entries > (m_table - from) / m_referenceSize / perEntry)
            return std::nullopt;
        std::vector<std::uint64_t> references;
        for (std::uint64_t index = 0; index < entries * perEntry; ++index)
            references.push_back(*number(from + index * m_referenceSize, m_referenceSize));
        return references;
    }

private:
    explicit BinaryObjects(std::string_view bytes) : m_bytes(bytes) {}

    /// The big-endian number of `size` bytes at `at`.
    std::optional<std::uint64_t> number(std::uint64_t at, std::uint8_t size) const {
        if (at > m_bytes.size() || size > m_bytes.size() - at)
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::uint8_t digit = 0; digit < size; ++digit)
            value = value << 8 | static_cast<std::uint8_t>(m_bytes[at + digit]);
        return value;
    }

    std::string_view m_bytes;
    std::uint8_t m_offsetSize = 0;
    std::uint8_t m_referenceSize = 0;
    std::uint64_t m_count = 0;
    std::uint64_t m_top = 0;
    std::uint64_t m_table = 0;
};

// The tree that the library would build from the top object is walked without recursion, and each object is
// walked once: one that is named again brings the height and the entries that it had the first time.
bool binaryWithin(std::string_view bytes, int deepest) {
    const auto list = BinaryObjects::read(bytes);
    if (!list)
        return false;
    enum class State : std::uint8_t { Unseen, Open, Done };
    struct Measure {
        State state = State::Unseen;
        int height = 1;
        std::uint64_t entries = 1;
    };
    struct Visit {
        std::uint64_t object;
        std::vector<std::uint64_t> references;
        std::size_t next = 0;
    };
    const std::uint64_t mostEntries = bytes.size();
    std::vector<Measure> measures(list->count());
    std::vector<Visit> path;

    const auto enter = [&](std::uint64_t object) {
        if (object >= list->count() || measures[object].state == State::Open || path.size() + 1 > std::size_t(deepest))
            return false;
        auto references = list->referencesOf(object);
        if (!references)
            return false;
        measures[object].state = State::Open;
        path.push_back({object, std::move(*references)});
        return true;
    };
    const auto addToParent = [&](const Measure& child) {
        Measure& parent = measures[path.back().object];
        parent.height = std::max(parent.height, child.height + 1);
        parent.entries = std::min(parent.entries + child.entries, mostEntries + 1);
        return path.size() + std::size_t(child.height) <= std::size_t(deepest) && parent.entries <= mostEntries;
    };

    if (!enter(list->top()))
        return false;
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.next == visit.references.size()) {
            Measure& done = measures[visit.object];
            done.state = State::Done;
            path.pop_back();
            if (!path.empty() && !addToParent(done))
                return false;
            continue;
        }
        const std::uint64_t object = visit.references[visit.next++];
        if (object < list->count() && measures[object].state == State::Done) {
            if (!addToParent(measures[object]))
                return false;
        } else if (!enter(object)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isWithinBounds(std::string_view list, int deepest) {
    // The library reads a list as binary exactly when it opens with the binary mark.
    if (list.starts_with(kBinaryMagic))
        return binaryWithin(list, deepest);
    if (list.starts_with(kBinaryMagic.substr(0, 6)))
        return false;
    return XmlTags(list).nestNoDeeperThan(deepest);
}

} // namespace engine
