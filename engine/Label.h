// The nodes that show text. They take the node's colour.
#pragma once

#include "engine/Pictures.h"
#include "engine/TextBlock.h"
#include "engine/Widget.h"

namespace engine {

/// UTF-8 text in the system font, anchored at its middle and as large as the text unless it has dimensions.
class Label : public Widget {
public:
    explicit Label(std::string_view text = {}, int fontSize = TextBlock::kDefaultFontSize, Color color = kWhite);
    static Label* create(std::string_view text, int fontSize, Color color = kWhite) {
        return make<Label>(text, fontSize, color);
    }

    void setString(std::string_view text);
    const std::string& getString() const { return m_text.text(); }
    void setFontSize(int size);
    float getLineHeight() const { return m_text.lineHeight(); }
    /// The text is wrapped to the width. A width or a height of 0 follows the text.
    void setDimensions(Size dimensions);
    void setAlignment(HAlign across, VAlign down = VAlign::Top);

    NodeDescription describe() const override { return {"label", {}, getString(), isEnabled()}; }

private:
    void draw(Renderer& renderer, const Placement& placement) override;
    void fitText();

    TextBlock m_text;
    Size m_dimensions;
    HAlign m_across = HAlign::Left;
    VAlign m_down = VAlign::Top;
};

/// Text cut from a picture that holds one row of equal cells, for consecutive characters from `first` on.
/// A character without a cell leaves a gap. Anchored at its middle.
class AtlasLabel : public Widget {
public:
    explicit AtlasLabel(std::string_view picture = {}, Size cell = {}, char first = '0');

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    NodeDescription describe() const override { return {"atlas", m_strip.name, m_text, isEnabled()}; }

private:
    void draw(Renderer& renderer, const Placement& placement) override;

    const SpriteFrame& m_strip;
    Size m_cell;
    char m_first;
    std::string m_text;
};

/// Paragraphs of different sizes and colours below one another. Anchored at its top left; it has the given width
/// and grows downward with its text.
class RichText : public Node {
public:
    explicit RichText(float width);
    static RichText* create(float width) { return make<RichText>(width); }

    /// An empty text gives an empty line.
    void addParagraph(std::string_view text, int fontSize, Color color = kWhite);
    void clear();

private:
    Node* m_paragraphs; ///< stands at the top left corner, with the labels hanging from it
};

} // namespace engine
