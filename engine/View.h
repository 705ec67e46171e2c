// What the frames are drawn on and where input comes from. The director owns one.
#pragma once

#include "engine/Renderer.h"

#include <optional>
#include <string>

namespace engine {

class View {
public:
    virtual ~View() = default;

    virtual Renderer& renderer() = 0;
    /// Hands what the player has done to the engine. With `wait`, first sleeps until there is something.
    virtual void pollEvents(bool /*wait*/) {}
    /// Tells the player something outside the application's own screens, in the engine's alert box.
    virtual void showAlert(const std::string& text, const std::string& title);
    /// `field` is where the input method should put its window, in design coordinates.
    virtual void startTextInput(const Rect& /*field*/) {}
    virtual void stopTextInput() {}
};

/// A view in memory, drawn by the software renderer.
class OffscreenView : public View {
public:
    OffscreenView(int width, int height);

    Renderer& renderer() override { return m_renderer; }
    /// Of the frame drawn last, counted from its top left.
    Color pixel(int x, int y) const;

private:
    SdlPtr<SDL_Surface> m_surface;
    Renderer m_renderer;
};

} // namespace engine
