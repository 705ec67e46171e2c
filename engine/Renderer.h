// Draws textured and plain rectangles, given in design coordinates, through SDL. The view owns it.
#pragma once

#include "engine/Geometry.h"
#include "engine/Sdl.h"

#include <string>
#include <vector>

namespace engine {

struct Texture {
    SdlPtr<SDL_Texture> handle;
    Size size;
    bool opaque = false;
};

/// Where a node's own coordinates lie on the screen, and the opacity (0 to 1) that it has there.
struct Placement {
    Transform transform;
    float opacity = 1;
};

class Renderer {
public:
    explicit Renderer(SdlPtr<SDL_Renderer> renderer);

    /// A texture without a handle when the picture cannot be taken.
    Texture upload(SDL_Surface& surface);
    int uploadCount() const { return m_uploadCount; }

    /// Clears the output and stretches the design area over it.
    void beginFrame(Size designSize);
    /// Draws the part `source` of the texture (in pixels from its top left) over `target`.
    void draw(const Texture& texture, const Rect& source, const Rect& target, const Placement& placement, Color color);
    void fill(const Rect& target, const Placement& placement, Color color);
    void present();
    bool saveFrame(const std::string& pngPath);

    /// Limits drawing to what lies inside both `screenRect` and the present limit.
    void pushClip(const Rect& screenRect);
    void popClip();
    bool isInView(const Rect& screenRect) const { return m_clips.back().overlaps(screenRect); }

private:
    void applyClip();
    float fromTop(float y) const { return m_clips.front().size.height - y; }

    SdlPtr<SDL_Renderer> m_renderer;
    std::vector<Rect> m_clips;
    int m_uploadCount = 0;
};

} // namespace engine
