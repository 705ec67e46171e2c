#include "engine/Sprite.h"

#include "engine/Director.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The four edges of three slices along `length`, the outer ones `cap` long.
std::array<float, 4> sliceEdges(float length, float cap) {
    cap = std::min(cap, length / 2);
    return {0, cap, length - cap, length};
}

void drawNineSlices(Renderer& renderer, const Texture& texture, const Rect& source, Size size,
                    const Placement& placement, Color color) {
    const Size cap{std::floor(source.size.width / 3), std::floor(source.size.height / 3)};
    const auto sourceX = sliceEdges(source.size.width, cap.width);
    const auto sourceY = sliceEdges(source.size.height, cap.height);
    const auto targetX = sliceEdges(size.width, cap.width);
    const auto targetY = sliceEdges(size.height, cap.height);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from{source.origin + Vec2{sourceX[column], sourceY[row]},
                            {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            const Rect to{{targetX[column], size.height - targetY[row + 1]},
                          {targetX[column + 1] - targetX[column], targetY[row + 1] - targetY[row]}};
            renderer.draw(texture, from, to, placement, color);
        }
}

} // namespace

Sprite::Sprite(std::string_view picture) : m_frame(&pictures().get(picture)) {
    setAnchorPoint(anchor::Centre);
    fitPicture();
}

Sprite* Sprite::createNineSlice(std::string_view picture, Size size) {
    Sprite* sprite = create(picture);
    sprite->setNineSlice(true);
    sprite->setContentSize(size);
    return sprite;
}

void Sprite::setPicture(std::string_view picture) {
    if (picture != m_frame->name)
        setSpriteFrame(pictures().get(picture));
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    m_frame = &frame;
    m_part.reset();
    fitPicture();
}

void Sprite::setTextureRect(Rect part) {
    m_part = part;
    fitPicture();
}

void Sprite::setContentSize(Size size) {
    m_sized = true;
    Node::setContentSize(size);
}

void Sprite::fitPicture() {
    if (m_sized)
        return;
    const Size pixels = m_part.value_or(m_frame->rect).size;
    const float scale = director().getContentScaleFactor();
    Node::setContentSize({pixels.width / scale, pixels.height / scale});
}

NodeDescription Sprite::describe() const {
    return {"sprite", m_frame->name, {}, isEnabled()};
}

void Sprite::draw(Renderer& renderer, const Placement& placement) {
    drawFrame(renderer, placement, *m_frame, getColor());
}

void Sprite::drawFrame(Renderer& renderer, const Placement& placement, const SpriteFrame& frame, Color color) const {
    if (!frame.texture)
        return;
    const Rect source =
        m_part ? frame.rect.intersection({frame.rect.origin + m_part->origin, m_part->size}) : frame.rect;
    if (m_nineSlice)
        drawNineSlices(renderer, *frame.texture, source, getContentSize(), placement, color);
    else
        renderer.draw(*frame.texture, source, localBox(), placement, color);
}

void ProgressBar::setPercent(float percent) {
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

NodeDescription ProgressBar::describe() const {
    return {"progress", getPicture(), std::to_string(static_cast<int>(m_percent))};
}

void ProgressBar::draw(Renderer& renderer, const Placement& placement) {
    if (!frame().texture)
        return;
    Rect source = frame().rect;
    Rect target = localBox();
    source.size.width *= m_percent / 100;
    target.size.width *= m_percent / 100;
    renderer.draw(*frame().texture, source, target, placement, getColor());
}

} // namespace engine
