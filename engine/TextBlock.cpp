#include "engine/TextBlock.h"

#include "base/Text.h"
#include "engine/Fonts.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr float kLineSpacing = 1.3f;

bool isWordCharacter(char32_t character) {
    return character > U' ' && character < 0x7F;
}

// Chinese breaks anywhere but before closing punctuation; Latin words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ，。、；：！？）》”…";
    return kClosing.find(after) == std::u32string_view::npos && !(isWordCharacter(before) && isWordCharacter(after));
}

template <class Align>
float alignedOffset(float spare, Align align) {
    return spare * static_cast<float>(align) / 2;
}

} // namespace

float textWidth(std::u32string_view text, int fontSize) {
    float width = 0;
    for (const char32_t character : text)
        width += fonts().advance(character, fontSize);
    return width;
}

void TextBlock::setText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void TextBlock::setFontSize(int size) {
    if (std::exchange(m_fontSize, size) != size)
        layOut();
}

void TextBlock::setWrapWidth(float width) {
    if (std::exchange(m_wrapWidth, width) != width)
        layOut();
}

Vec2 TextBlock::end() const {
    const auto lines = static_cast<float>(std::max<std::size_t>(m_lines.size(), 1));
    return {m_lines.empty() ? 0 : m_lines.back().width, (0.5f - lines) * lineHeight()};
}

float TextBlock::lineHeight() const {
    return std::round(static_cast<float>(m_fontSize) * kLineSpacing);
}

void TextBlock::layOut() {
    m_lines.clear();
    m_size = {};
    std::u32string characters = base::decodeUtf8(m_text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    for (std::u32string_view rest = characters; !rest.empty();) {
        std::u32string_view line = rest.substr(0, lineLength(rest));
        rest.remove_prefix(line.size());
        if (rest.starts_with(U'\n'))
            rest.remove_prefix(1);
        else if (!rest.empty())
            line = line.substr(0, line.find_last_not_of(U' ') + 1); // the spaces at a break take no room
        m_lines.push_back({base::encodeUtf8(line), textWidth(line, m_fontSize)});
        m_size = {std::max(m_size.width, m_lines.back().width), m_size.height + lineHeight()};
    }
}

std::size_t TextBlock::lineLength(std::u32string_view rest) const {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        if (rest[index] == U'\n')
            return index;
        if (index > 0 && mayBreakBetween(rest[index - 1], rest[index]))
            lastBreak = index;
        width += fonts().advance(rest[index], m_fontSize);
        if (m_wrapWidth > 0 && width > m_wrapWidth && index > 0 && rest[index] != U' ')
            return lastBreak > 0 ? lastBreak : index;
    }
    return rest.size();
}

void TextBlock::draw(Renderer& renderer, const Placement& placement, const Rect& box, Color color, HAlign across,
                     VAlign down) {
    float bottom = box.top() - alignedOffset(box.size.height - m_size.height, down);
    for (Line& line : m_lines) {
        bottom -= lineHeight();
        const Rect cell{{box.origin.x + alignedOffset(box.size.width - line.width, across), bottom},
                        {line.width, lineHeight()}};
        if (!renderer.isInView(placement.transform.bounds(cell)))
            continue;
        if (!line.texture) {
            const auto surface = fonts().render(line.text, m_fontSize);
            line.texture = surface ? renderer.upload(*surface) : Texture{};
        }
        // The font leaves more room above its characters than below, so a line is lifted a little to look centred.
        const Size size = line.texture->size;
        const Vec2 corner{cell.origin.x, cell.centre().y - size.height / 2 + lineHeight() / 20};
        renderer.draw(*line.texture, {{}, size}, {corner, size}, placement, color);
    }
}

} // namespace engine
