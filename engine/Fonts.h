// The system font, opened once for each size in use. The director owns it.
#pragma once

#include "engine/Sdl.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The font file, when it is installed.
    static std::optional<std::string> locate();

    float advance(char32_t character, int size);
    /// One line of UTF-8 text in white; null when there is nothing to show.
    SdlPtr<SDL_Surface> render(const std::string& line, int size);

private:
    _TTF_Font* open(int size);

    SdlPtr<SDL_RWops> m_file; ///< all sizes read through it, so that a new size costs no descriptor
    std::map<int, SdlPtr<_TTF_Font>> m_bySize;
};

Fonts& fonts();

} // namespace engine
