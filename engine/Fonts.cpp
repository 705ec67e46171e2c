/*
 * Measures and draws text with one font face, opening a size the first time it is asked for and
 * keeping it until the end. Both advance and render go through open, and without a usable font
 * they give 0 and null instead of failing.
 */
#include "engine/Fonts.h"

#include <SDL_ttf.h>

#include <unistd.h>

namespace engine {
namespace {

// Where the common distributions put the collection, and its face for simplified Chinese.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                        "/usr/share/fonts/google-noto-cjk",
                                        "/usr/share/fonts/google-noto-sans-cjk-fonts"};
constexpr const char* kFontFile = "/NotoSansCJK-Regular.ttc";
constexpr long kSimplifiedChineseFace = 2;

} // namespace

Fonts::Fonts() : m_file(SDL_RWFromFile(locate().value_or("").c_str(), "rb")) {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must close before TTF_Quit, and members would be destroyed only after this body
    // has run.
    m_bySize.clear();
    TTF_Quit();
}

std::optional<std::string> Fonts::locate() {
    for (const std::string folder : kFontFolders)
        if (access((folder + kFontFile).c_str(), R_OK) == 0)
            return folder + kFontFile;
    return std::nullopt;
}

float Fonts::advance(char32_t character, int size) {
    int pixels = 0;
    if (TTF_Font* font = open(size))
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return static_cast<float>(pixels);
}

SdlPtr<SDL_Surface> Fonts::render(const std::string& line, int size) {
    TTF_Font* font = open(size);
    return SdlPtr<SDL_Surface>(font ? TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}) : nullptr);
}

TTF_Font* Fonts::open(int size) {
    // A size that fails to open keeps its null entry, so it is not tried again.
    const auto [entry, isNew] = m_bySize.try_emplace(size);
    if (isNew && m_file) {
        // The stream is shared, and reading other sizes may have left it at any position; a font
        // is opened from the current one.
        SDL_RWseek(m_file.get(), 0, RW_SEEK_SET);
        // SDL_FALSE leaves the stream open when a font closes, since `m_file` owns it and the
        // other sizes still read from it.
        entry->second.reset(TTF_OpenFontIndexRW(m_file.get(), SDL_FALSE, size, kSimplifiedChineseFace));
        if (entry->second)
            TTF_SetFontKerning(entry->second.get(), 0); // so that a line is as wide as its characters' advances
    }
    return entry->second.get();
}

} // namespace engine
