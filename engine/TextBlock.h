// A text broken into lines, as labels, buttons and edit boxes show it. A line gets its texture when it first comes
// into view and keeps it until the text changes.
#pragma once

#include "engine/Renderer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

class TextBlock {
public:
    static constexpr int kDefaultFontSize = 18;

    void setText(std::string_view text);
    void setFontSize(int size);
    /// Lines are broken to fit this width; 0 breaks them at line feeds only.
    void setWrapWidth(float width);

    const std::string& text() const { return m_text; }
    int fontSize() const { return m_fontSize; }
    Size size() const { return m_size; }
    /// The middle of the last line's right edge, from the text's top left corner.
    Vec2 end() const;
    float lineHeight() const;

    void draw(Renderer& renderer, const Placement& placement, const Rect& box, Color color,
              HAlign across = HAlign::Centre, VAlign down = VAlign::Centre);

private:
    struct Line {
        std::string text;
        float width = 0;
        std::optional<Texture> texture;
    };

    void layOut();
    std::size_t lineLength(std::u32string_view rest) const;

    std::string m_text;
    int m_fontSize = kDefaultFontSize;
    float m_wrapWidth = 0;
    std::vector<Line> m_lines;
    Size m_size;
};

float textWidth(std::u32string_view text, int fontSize);

} // namespace engine
