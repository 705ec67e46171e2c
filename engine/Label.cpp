/*
 * Draws text as wrapped labels, as cells cut from a picture, and as a column of paragraphs. Each
 * node keeps its content size in step with its text, since drawing and stacking both rely on that
 * size. A paragraph column is built from labels, whose wrapped height decides where the next one
 * goes.
 */
#include "engine/Label.h"

namespace engine {

Label::Label(std::string_view text, int fontSize, Color color) {
    setAnchorPoint(anchor::Centre);
    setColor(color);
    m_text.setFontSize(fontSize);
    setString(text);
}

void Label::setString(std::string_view text) {
    m_text.setText(text);
    fitText();
}

void Label::setFontSize(int size) {
    m_text.setFontSize(size);
    fitText();
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    m_text.setWrapWidth(dimensions.width);
    fitText();
}

void Label::setAlignment(HAlign across, VAlign down) {
    m_across = across;
    m_down = down;
}

// Each side is settled by itself: dimensions of 200 by 0 give a box 200 wide and as high as the
// wrapped text. It has to run after each change to the text, font size or dimensions.
void Label::fitText() {
    setContentSize({m_dimensions.width > 0 ? m_dimensions.width : m_text.size().width,
                    m_dimensions.height > 0 ? m_dimensions.height : m_text.size().height});
}

void Label::draw(Renderer& renderer, const Placement& placement) {
    // Text that outgrows a box of fixed height shows its first lines.
    const bool overflows = m_text.size().height > getContentSize().height;
    if (overflows)
        renderer.pushClip(placement.transform.bounds(localBox()));
    m_text.draw(renderer, placement, localBox(), getColor(), m_across, overflows ? VAlign::Top : m_down);
    if (overflows)
        renderer.popClip();
}

AtlasLabel::AtlasLabel(std::string_view picture, Size cell, char first)
    : m_strip(pictures().get(picture)), m_cell(cell), m_first(first) {
    setAnchorPoint(anchor::Centre);
}

void AtlasLabel::setString(std::string_view text) {
    m_text = text;
    // Counts bytes, one cell each, so a character of several UTF-8 bytes takes several cells.
    setContentSize({m_cell.width * static_cast<float>(text.size()), m_cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const Placement& placement) {
    if (!m_strip.texture)
        return;
    Rect target{{}, m_cell};
    for (const char character : m_text) {
        // With cells 10 wide and '0' as the first character, '3' is cut from 30 to the right of
        // the strip's origin.
        const Rect source{m_strip.rect.origin + Vec2{m_cell.width * static_cast<float>(character - m_first), 0},
                          m_cell};
        if (character >= m_first && source.right() <= m_strip.rect.right())
            renderer.draw(*m_strip.texture, source, target, placement, getColor());
        // Moves on for a character that was not drawn as well, which leaves the gap.
        target.origin.x += m_cell.width;
    }
}

RichText::RichText(float width) : m_paragraphs(add(Node::create())) {
    setAnchorPoint(anchor::TopLeft);
    setContentSize({width, 0});
}

// Labels hang at negative heights, so adding one moves only their parent. With paragraphs 20 and
// 30 high, the labels stand at 0 and -20, the size becomes 50 and the parent moves up to 50.
void RichText::addParagraph(std::string_view text, int fontSize, Color color) {
    const Size size = getContentSize();
    // A space keeps the height of a line for an empty text.
    Label* label = m_paragraphs->add(Label::create(text.empty() ? " " : text, fontSize, color), {0, -size.height});
    label->setAnchorPoint(anchor::TopLeft);
    // Has to come before the height is read, since wrapping decides it.
    label->setDimensions({size.width, 0});
    setContentSize({size.width, size.height + label->getContentSize().height});
    m_paragraphs->setPosition({0, getContentSize().height});
}

void RichText::clear() {
    m_paragraphs->removeAllChildren();
    setContentSize({getContentSize().width, 0});
}

} // namespace engine
