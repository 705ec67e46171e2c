/*
 * Turns rectangles in design coordinates, whose y runs upwards, into SDL calls, whose y runs
 * downwards. beginFrame comes first in a frame: it sets the scale and lays the design area at the
 * bottom of the clip stack, which the drawing and clipping calls need. draw and fill skip what
 * lies outside the topmost clip. saveFrame reads the pixels back, so it belongs before present.
 */
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// Halves go up for negative values too: -1.5 becomes -1, where std::round would give -2.
int toPixel(float coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5f));
}

Uint8 alphaOf(Color color, const Placement& placement) {
    return static_cast<Uint8>(toPixel(color.a * placement.opacity));
}

} // namespace

Renderer::Renderer(SdlPtr<SDL_Renderer> renderer) : m_renderer(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_BLEND);
}

Texture Renderer::upload(SDL_Surface& surface) {
    SdlPtr<SDL_Texture> handle(SDL_CreateTextureFromSurface(m_renderer.get(), &surface));
    if (!handle)
        return {};
    ++m_uploadCount;
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    // A pixel format without alpha bits marks the texture as opaque, which lets draw switch
    // blending off.
    return {std::move(handle), {surface.w, surface.h}, surface.format->Amask == 0};
}

void Renderer::beginFrame(Size designSize) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    const Size output{width, height};
    SDL_RenderSetScale(m_renderer.get(), output.width / designSize.width, output.height / designSize.height);
    m_clips = {{{}, designSize}};
    applyClip();
    // fill leaves its own colour in the renderer, so black is set again before clearing.
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_renderer.get());
}

void Renderer::draw(const Texture& texture, const Rect& source, const Rect& target, const Placement& placement,
                    Color color) {
    const Transform& transform = placement.transform;
    const Rect bounds = transform.bounds(target);
    const Uint8 alpha = alphaOf(color, placement);
    if (!texture.handle || alpha == 0 || bounds.size.isEmpty() || !isInView(bounds))
        return;

    SDL_Texture* handle = texture.handle.get();
    // SDL keeps these settings on the texture, which the frames of a sheet share, so they are set
    // anew for each draw.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, alpha);
    SDL_SetTextureBlendMode(handle, texture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect pixels{toPixel(source.origin.x), toPixel(source.origin.y), toPixel(source.size.width),
                          toPixel(source.size.height)};

    const bool upright =
        transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 && transform.yAxis.y > 0;
    if (upright) {
        // Whole pixels keep text and card indices sharp, and the slices of a panel meet without seams.
        const int left = toPixel(bounds.origin.x);
        const int top = toPixel(fromTop(bounds.top()));
        // The size comes from the rounded edges: 10.4 to 20.6 gives 10 to 21, and a neighbour that
        // begins at 20.6 starts at 21.
        const SDL_Rect screen{left, top, toPixel(bounds.right()) - left, toPixel(fromTop(bounds.origin.y)) - top};
        SDL_RenderCopy(m_renderer.get(), handle, &pixels, &screen);
        return;
    }

    // A turned child of an unevenly scaled parent keeps its area and direction but is not sheared.
    const float scaleX = transform.xAxis.length();
    // The determinant is the signed area scale, so this y scale keeps the area and is negative for
    // a mirrored node. Axes (0, 2) and (-3, 0) give 6 / 2 = 3.
    const float scaleY = transform.determinant() / scaleX;
    const Size size{target.size.width * scaleX, target.size.height * std::abs(scaleY)};
    const Vec2 centre = bounds.centre();
    const SDL_FRect screen{centre.x - size.width / 2, fromTop(centre.y) - size.height / 2, size.width, size.height};
    // Angles here grow anticlockwise, SDL's clockwise. A node mirrored in x has the x axis (-1,
    // 0): a half turn and the vertical flip together make that mirror image.
    const float clockwise = -toDegrees(std::atan2(transform.xAxis.y, transform.xAxis.x));
    SDL_RenderCopyExF(m_renderer.get(), handle, &pixels, &screen, clockwise, nullptr,
                      scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Renderer::fill(const Rect& target, const Placement& placement, Color color) {
    const Rect bounds = placement.transform.bounds(target);
    if (!isInView(bounds))
        return;
    const SDL_FRect screen{bounds.origin.x, fromTop(bounds.top()), bounds.size.width, bounds.size.height};
    SDL_SetRenderDrawColor(m_renderer.get(), color.r, color.g, color.b, alphaOf(color, placement));
    SDL_RenderFillRectF(m_renderer.get(), &screen);
}

void Renderer::present() {
    SDL_RenderPresent(m_renderer.get());
}

bool Renderer::saveFrame(const std::string& pngPath) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    const SdlPtr<SDL_Surface> frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return frame &&
           SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) == 0 &&
           IMG_SavePNG(frame.get(), pngPath.c_str()) == 0;
}

// Needs the entry that beginFrame makes, and a popClip to match.
void Renderer::pushClip(const Rect& screenRect) {
    m_clips.push_back(m_clips.back().intersection(screenRect));
    applyClip();
}

void Renderer::popClip() {
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const Rect& clip = m_clips.back();
    const SDL_Rect screen{toPixel(clip.origin.x), toPixel(fromTop(clip.top())), toPixel(clip.size.width),
                          toPixel(clip.size.height)};
    SDL_RenderSetClipRect(m_renderer.get(), m_clips.size() > 1 ? &screen : nullptr);
}

} // namespace engine
