// Owning pointers for SDL's objects, which lets the engine's headers do without SDL's own.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct Mix_Chunk;
struct _Mix_Music;
struct _TTF_Font;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_RWops* file) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(Mix_Chunk* chunk) const;
    void operator()(_Mix_Music* music) const;
    void operator()(_TTF_Font* font) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
