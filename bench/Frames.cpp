/*
 * Measures the cost of a frame through the engine and the cost of replaying the same sprite copies
 * with bare SDL. The two wrapped SDL functions join the halves: while `collected` is null they
 * pass a copy on, and while it is set they note the copy and draw nothing. `timeFloor` sets it
 * around one `drawFrame` and clears it before `redraw`, whose own copies must reach SDL. `App`
 * first brings the program to its log-on screen.
 */
#include "Frames.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/View.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <optional>

namespace {

struct DrawnSprite {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Rect upright;
    // Empty for a plain copy, which uses `upright`; `redraw` chooses the SDL call by this.
    std::optional<SDL_FRect> turned;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color color;
    SDL_BlendMode blend;
};

/// While this is set, the engine's sprites are noted here and not drawn.
std::vector<DrawnSprite>* collected = nullptr;

// Colour, alpha and blend mode belong to the texture and not to the copy, so they are read at
// once, before a later sprite changes them on the same texture. The 0 is SDL's answer for success.
int collect(DrawnSprite sprite) {
    SDL_GetTextureColorMod(sprite.texture, &sprite.color.r, &sprite.color.g, &sprite.color.b);
    SDL_GetTextureAlphaMod(sprite.texture, &sprite.color.a);
    SDL_GetTextureBlendMode(sprite.texture, &sprite.blend);
    collected->push_back(sprite);
    return 0;
}

void drawFrame() {
    engine::director().drawScene();
    engine::director().getView()->renderer().present();
}

void redraw(const std::vector<DrawnSprite>& sprites) {
    // `at` throws when the list is empty, so a frame must have copied at least one sprite.
    SDL_Renderer* renderer = sprites.at(0).renderer;
    SDL_RenderClear(renderer);
    for (const DrawnSprite& sprite : sprites) {
        SDL_SetTextureColorMod(sprite.texture, sprite.color.r, sprite.color.g, sprite.color.b);
        SDL_SetTextureAlphaMod(sprite.texture, sprite.color.a);
        SDL_SetTextureBlendMode(sprite.texture, sprite.blend);
        if (sprite.turned)
            SDL_RenderCopyExF(renderer, sprite.texture, &sprite.source, &*sprite.turned, sprite.angle, nullptr,
                              sprite.flip);
        else
            SDL_RenderCopy(renderer, sprite.texture, &sprite.source, &sprite.upright);
    }
    SDL_RenderPresent(renderer);
}

void timeIteration(benchmark::State& state, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

} // namespace

// The linker sends every call of these two SDL functions through here.
extern "C" {
decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyExF) __real_SDL_RenderCopyExF;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    // The rectangles are copied because the caller's may be gone by the replay. Both must be
    // non-null while collecting.
    return collected ? collect({renderer, texture, *from, *to}) : __real_SDL_RenderCopy(renderer, texture, from, to);
}

int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to,
                             double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    return collected ? collect({renderer, texture, *from, {}, *to, angle, flip})
                     : __real_SDL_RenderCopyExF(renderer, texture, from, to, angle, centre, flip);
}
}

namespace bench {

App::App() : m_data(std::filesystem::temp_directory_path() / "hall-bench-XXXXXX") {
    // `mkdtemp` writes the folder's real name over the six X's in `m_data`, so the later uses see
    // that name.
    if (!mkdtemp(m_data.data()))
        throw std::runtime_error("no temporary folder");
    base::setLogSink([](base::LogLevel, std::string_view) {});
    m_driver = std::make_unique<Driver>(Options{{}, m_data, std::nullopt, 1});
    while (std::ranges::count(m_driver->nodes(), "login/bg_login.png", &ShownNode::picture) == 0)
        m_driver->step(0.1);
}

App::~App() {
    // The driver was given this folder, so it goes before the folder does.
    m_driver.reset();
    std::filesystem::remove_all(m_data);
}

// The update counts towards the time here, while `timeFloor` runs it before its clock starts.
void timeFrames(benchmark::State& state, const std::function<void()>& update) {
    for (auto _ : state)
        timeIteration(state, [&] {
            update();
            drawFrame();
        });
}

void timeFloor(benchmark::State& state, const std::function<void()>& update) {
    std::vector<DrawnSprite> sprites;
    for (auto _ : state) {
        update();
        sprites.clear();
        collected = &sprites;
        drawFrame();
        collected = nullptr;
        timeIteration(state, [&] { redraw(sprites); });
    }
    // The list is emptied in each iteration, so this is the sprite count of the last frame.
    state.counters["sprites"] = static_cast<double>(sprites.size());
}

} // namespace bench
