/*
 * Opens a desktop window through SDL and translates its events into touches, text edits and
 * switches to and from the background. create makes the window and the renderer, or returns null;
 * after that pollEvents drains the queue and handle passes each event on by its type. Positions
 * are converted by toDesign, or by its inverse when the input method is told where a field is.
 */
#include "engine/WindowView.h"

#include "base/Log.h"
#include "engine/AlertBox.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Input.h"

#include <SDL.h>

#include <map>

namespace engine {
namespace {

bool openDisplay() {
    // Lets the click that gives the window its focus count as a touch too, instead of being spent
    // on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void request(const SurfaceFormat& format) {
    // SDL applies these attributes to windows created later, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// One press undoes one thing: a player who gives up typing does not leave the screen as well.
void goBack() {
    if (EditBox::editing())
        EditBox::endEditing();
    else if (!AlertBox::dismiss())
        input().releaseKey(KeyCode::Back);
}

std::string clipboardText() {
    // SDL allocates the text and wants it back through SDL_free, which happens here once the
    // string has its own copy.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

WindowView::WindowView(SdlPtr<SDL_Window> window, SdlPtr<SDL_Renderer> renderer)
    : m_window(std::move(window)), m_renderer(std::move(renderer)) {
    // On a desktop SDL may start text input along with the video subsystem, so it is stopped until
    // a field asks for it.
    SDL_StopTextInput();
}

std::unique_ptr<View> WindowView::create(const std::string& title, Size size, const SurfaceFormat& format) {
    if (!openDisplay()) {
        base::logError("There is no display to open a window on.");
        return nullptr;
    }
    request(format);
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               static_cast<int>(size.width), static_cast<int>(size.height),
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window no renderer is tried, so the one check below covers both and SDL_GetError
    // still tells of the first failure.
    SdlPtr<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!renderer) {
        base::logError("The display refused the window: {}", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<WindowView>(std::move(window), std::move(renderer));
}

void WindowView::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void WindowView::pollEvents(bool wait) {
    // Given a null event, SDL waits without taking anything off the queue, so the loop below still
    // gets the event that woke it.
    if (wait)
        SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void WindowView::handle(const SDL_Event& event) {
    // Null unless a field is being edited, in which case text events have somewhere to go.
    EditBox* box = EditBox::editing();
    switch (event.type) {
    case SDL_QUIT:
        return director().end();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchDown(toDesign().apply({event.button.x, event.button.y}));
        return;
    case SDL_MOUSEMOTION:
        return input().touchMove(toDesign().apply({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchUp(toDesign().apply({event.button.x, event.button.y}));
        return;
    case SDL_KEYDOWN:
        return handleEditingKey(event.key);
    case SDL_KEYUP:
        // Back acts on the release, which comes once for each press, while a held key repeats its
        // SDL_KEYDOWN. The editing keys above make use of that repetition.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            goBack();
        return;
    case SDL_TEXTINPUT:
        return box ? box->insert(event.text.text) : void();
    case SDL_TEXTEDITING:
        return box ? box->setComposition(event.edit.text) : void();
    }
}

void WindowView::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        Application::instance().setInBackground(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
             event.event == SDL_WINDOWEVENT_SHOWN)
        Application::instance().setInBackground(false);
}

void WindowView::handleEditingKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, EditKey> kEditKeys = {
        {SDLK_LEFT, EditKey::Left}, {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},
        {SDLK_END, EditKey::End},   {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}};
    EditBox* box = EditBox::editing();
    if (!box)
        return;
    // Ordinary characters are not handled here, as they arrive as SDL_TEXTINPUT.
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        EditBox::endEditing();
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        box->insert(clipboardText());
    else if (kEditKeys.contains(key))
        box->press(kEditKeys.at(key));
}

Transform WindowView::toDesign() const {
    int width = 1;
    int height = 1;
    // Measured in window units and not in drawable pixels, because mouse events use the same units
    // on dense displays too. Asking each time keeps the result right after a resize.
    SDL_GetWindowSize(m_window.get(), &width, &height);
    const Size window{width, height};
    const Size design = visibleSize();
    // Window y runs down and design y runs up, hence the negative scale and the offset. With a
    // design of 800 by 480 in a window of 1600 by 960, (400, 240) becomes (200, 480 - 120 = 360).
    return {{design.width / window.width, 0}, {0, -design.height / window.height}, {0, design.height}};
}

void WindowView::startTextInput(const Rect& field) {
    // The flip swaps the field's top and bottom, so the whole box is mapped and not just its
    // origin.
    const Rect box = toDesign().inverse().bounds(field);
    const SDL_Rect pixels{static_cast<int>(box.origin.x), static_cast<int>(box.origin.y),
                          static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
    SDL_SetTextInputRect(&pixels);
    SDL_StartTextInput();
}

void WindowView::stopTextInput() {
    SDL_StopTextInput();
}

} // namespace engine
