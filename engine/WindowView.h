// A resizable window on the desktop. The mouse is the finger, Escape is the back key, and a minimised window is
// in the background.
#pragma once

#include "engine/View.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace engine {

/// Bits per pixel of the drawing surface.
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

class WindowView : public View {
public:
    WindowView(SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer);

    /// Null, with the reason in the log, when there is no display.
    static std::unique_ptr<View> create(const std::string& title, Size size, const SurfaceFormat& format);
    static void setClipboard(const std::string& text);

    Renderer& renderer() override { return m_renderer; }
    void pollEvents(bool wait) override;
    void startTextInput(const Rect& field) override;
    void stopTextInput() override;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleEditingKey(const SDL_KeyboardEvent& event);
    /// From window pixels to design coordinates.
    Transform toDesign() const;

    SdlPtr<SDL_Window> m_window;
    Renderer m_renderer;
};

} // namespace engine
