/*
 * Draws frames into memory, where single pixels can be read back, and by default passes alerts to
 * the engine's box.
 */
#include "engine/View.h"

#include "engine/AlertBox.h"

#include <SDL.h>

namespace engine {

void View::showAlert(const std::string& text, const std::string& title) {
    AlertBox::show(text, title);
}

// The surface is declared before the renderer, so it is made first and freed last.
OffscreenView::OffscreenView(int width, int height)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      m_renderer(SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(m_surface.get()))) {}

Color OffscreenView::pixel(int x, int y) const {
    Color color;
    SDL_GetRGB(static_cast<const Uint32*>(m_surface->pixels)[y * m_surface->w + x], m_surface->format, &color.r,
               &color.g, &color.b);
    return color;
}

} // namespace engine
