// The operations of Canvas that work on pixels: filters and files.
#include "kit/Canvas.h"
#include "kit/Family.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

namespace art {
namespace {
constexpr int kJpegQuality = 92;
// split and join put byte i of a pixel in channel i, so in ARGB 0 is blue, 1 green, 2 red and 3
// alpha.
constexpr int kAlpha = 3;

using Channels = std::array<float, 4>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Channels split(std::uint32_t pixel) {
    Channels channels;
    for (int i = 0; i < 4; ++i)
        channels[i] = static_cast<float>(pixel >> 8 * i & 255);
    return channels;
}

// Adding 0.5 before the cast rounds to the nearest whole. The ceiling must not pass 255, or a
// channel would spill into the next byte.
std::uint32_t join(const Channels& channels, float ceiling) {
    std::uint32_t pixel = 0;
    for (int i = 0; i < 4; ++i)
        pixel |= static_cast<std::uint32_t>(std::max(0.0f, std::min(channels[i], ceiling)) + 0.5f) << 8 * i;
    return pixel;
}

// In a premultiplied pixel no colour may exceed alpha, so alpha itself is the ceiling.
std::uint32_t joinPremultiplied(const Channels& channels) {
    return join(channels, std::min(channels[kAlpha], 255.0f));
}

// Scales the colour and keeps alpha. The ceiling is 255 rather than alpha because the result is
// straight colour, which may well exceed its alpha.
std::uint32_t scaleColor(std::uint32_t pixel, float factor) {
    const Channels c = split(pixel);
    return join({c[0] * factor, c[1] * factor, c[2] * factor, c[kAlpha]}, 255);
}

// Three box filters in a row are close to a Gaussian, at a cost that does not grow with the radius.
void blurLine(std::uint32_t* first, int count, int stride, float reach) {
    // A line of one value would come out of the blur unchanged, so it is left alone. This spares
    // the many empty rows and columns.
    bool even = true;
    for (int i = 1; i < count && even; ++i)
        even = first[i * stride] == first[0];
    if (even)
        return;
    std::vector<Channels> from(count), to(count);
    for (int i = 0; i < count; ++i)
        from[i] = split(first[i * stride]);
    // The window holds whole samples on either side of the middle, plus a fraction of one more at
    // each end. A reach of 1.25 gives 3 full samples and two quarters, 3.5 in all, hence a weight
    // of 1 / 3.5.
    const int whole = static_cast<int>(reach);
    const float part = reach - static_cast<float>(whole), weight = 1 / (2 * reach + 1);
    // Beyond either end the outermost pixel repeats, so the picture's borders do not fade.
    const auto at = [&](int i) { return from[std::clamp(i, 0, count - 1)]; };
    // The swap also runs after the last pass, so the result is in from.
    for (int pass = 0; pass < 3; ++pass, from.swap(to)) {
        Channels sum{};
        for (int i = -whole; i <= whole; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += at(i)[c];
        for (int i = 0; i < count; ++i) {
            // The sum covers the full samples only and slides along by one entering and one
            // leaving. The two partial samples are added for each output and never enter the sum.
            const Channels before = at(i - whole - 1), leaving = at(i - whole), entering = at(i + whole + 1);
            for (int c = 0; c < 4; ++c) {
                to[i][c] = (sum[c] + part * (before[c] + entering[c])) * weight;
                sum[c] += entering[c] - leaving[c];
            }
        }
    }
    for (int i = 0; i < count; ++i)
        first[i * stride] = joinPremultiplied(from[i]);
}

// Straight alpha. A clear pixel takes a neighbour's colour, or scaling the picture would give it a dark fringe.
std::vector<std::uint32_t> straighten(std::vector<std::uint32_t> pixels, std::size_t width) {
    // Undoes the premultiplication: 64 at alpha 128 becomes 64 * 255 / 128 = 127.5, rounded to
    // 128.
    for (std::uint32_t& pixel : pixels)
        if (pixel >> 24)
            pixel = scaleColor(pixel, 255 / split(pixel)[kAlpha]);
    // An index below zero wraps to a huge one and fails the size test. The borrowed colour keeps
    // alpha 0, so it is not passed on to further pixels; where several neighbours qualify, the
    // last one tried wins.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        for (std::size_t neighbour : {i - 1, i + 1, i - width, i + width})
            if (!(pixels[i] >> 24) && neighbour < pixels.size() && pixels[neighbour] >> 24)
                pixels[i] = pixels[neighbour] & 0xFFFFFF;
    return pixels;
}
} // namespace

// Blurs all rows, then all columns, which together make a blur in two dimensions. Radius 6 gives a
// reach of 3 per pass, so after three passes a pixel spreads 9 pixels each way. Since the pixels
// are premultiplied, clear ones add no colour of their own.
Canvas& Canvas::blur(double radius) {
    const auto reach = static_cast<float>(radius / 2);
    for (int y = 0; y < m_height; ++y)
        blurLine(&m_pixels[y * m_width], m_width, 1, reach);
    for (int x = 0; x < m_width; ++x)
        blurLine(&m_pixels[x], m_height, m_width, reach);
    return *this;
}

Canvas& Canvas::grey() {
    for (std::uint32_t& pixel : m_pixels) {
        const Channels c = split(pixel);
        // The weights add up to 1, so the grey cannot exceed alpha when no colour does.
        const float light = 0.11f * c[0] + 0.59f * c[1] + 0.3f * c[2];
        pixel = joinPremultiplied({light, light, light, c[kAlpha]});
    }
    return *this;
}

Canvas& Canvas::flip() {
    for (auto row = m_pixels.begin(); row != m_pixels.end(); row += m_width)
        std::reverse(row, row + m_width);
    return *this;
}

Canvas& Canvas::grain(double strength) {
    // The generator starts from its default seed on every call, so the same picture gets the same
    // noise each time.
    std::minstd_rand random;
    for (std::uint32_t& pixel : m_pixels) {
        const Channels c = split(pixel);
        // random() % 201 yields -1 to 1 in steps of 0.01; at strength 0.04 the gain runs from 0.96
        // to 1.04. One gain serves all three colours, so the hue holds.
        const auto gain = static_cast<float>(1 + strength * (static_cast<double>(random() % 201) / 100 - 1));
        pixel = joinPremultiplied({c[0] * gain, c[1] * gain, c[2] * gain, c[kAlpha]});
    }
    return *this;
}

Canvas Canvas::load(const std::string& file) {
    // If the file can't be read, stored is null and the conversion is skipped, so the one test of
    // argb below covers both failures.
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface argb(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr,
                       SDL_FreeSurface);
    if (!argb)
        throw std::runtime_error("cannot read " + file + ": " + SDL_GetError());
    Canvas canvas(argb->w, argb->h);
    // The source may pad its rows, hence its own pitch; the canvas packs them at 4 bytes a pixel.
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, canvas.m_pixels.data(), argb->w * 4);
    return canvas;
}

void Canvas::save(const std::string& name) const {
    // The extension is checked, by exact case, before the name is claimed, so a refused name is
    // neither recorded nor given a folder.
    const bool jpeg = name.ends_with(".jpg");
    if (!jpeg && !name.ends_with(".png"))
        throw std::runtime_error(name + " is neither .png nor .jpg");
    const std::string file = claimOutput(name);
    // PNG stores straight alpha. JPEG has none, and premultiplied pixels without their alpha look
    // as if laid on black.
    std::vector<std::uint32_t> pixels = jpeg ? m_pixels : straighten(m_pixels, m_width);
    // The surface borrows the memory of pixels, so pixels is declared first and outlives it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface ||
        (jpeg ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), file.c_str())) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}
} // namespace art
