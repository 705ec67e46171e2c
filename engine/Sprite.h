// A node that shows a picture, anchored at its middle. It is as large as its picture until it is given a size;
// from then on every picture is stretched to that size, evenly or in nine slices.
#pragma once

#include "engine/Pictures.h"
#include "engine/Widget.h"

#include <optional>

namespace engine {

class Sprite : public Widget {
public:
    /// `picture` is a sprite frame or a file; see `Pictures`.
    explicit Sprite(std::string_view picture = {});

    static Sprite* create(std::string_view picture = {}) { return make<Sprite>(picture); }
    /// The picture is cut in thirds each way, and only the middle ones stretch.
    static Sprite* createNineSlice(std::string_view picture, Size size);

    void setPicture(std::string_view picture);
    void setSpriteFrame(const SpriteFrame& frame);
    const std::string& getPicture() const { return m_frame->name; }
    /// Shows only this part of the picture, in pixels from its top left.
    void setTextureRect(Rect part);
    void setNineSlice(bool sliced) { m_nineSlice = sliced; }
    void setContentSize(Size size) override;

    NodeDescription describe() const override;

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
    /// Draws any frame the way this sprite draws its own.
    void drawFrame(Renderer& renderer, const Placement& placement, const SpriteFrame& frame, Color color) const;
    const SpriteFrame& frame() const { return *m_frame; }

private:
    void fitPicture();

    const SpriteFrame* m_frame;
    std::optional<Rect> m_part;
    bool m_sized = false;
    bool m_nineSlice = false;
};

/// A picture that is revealed from the left.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;
    static ProgressBar* create(std::string_view picture) { return make<ProgressBar>(picture); }

    /// From 0 to 100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }

    NodeDescription describe() const override;

private:
    void draw(Renderer& renderer, const Placement& placement) override;

    float m_percent = 0;
};

} // namespace engine
