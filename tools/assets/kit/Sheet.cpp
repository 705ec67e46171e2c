/*
 * Packs named pictures into one image with a list of where each frame lies, and also lays out
 * equal cells such as digits. Sheet::add() gathers names and pictures in two vectors that share
 * their positions, and Sheet::save() sorts them by height, has pack() place them, then writes the
 * image and the frame list under one stem. digitStrip() cuts its text into characters, draws them
 * with digit() and joins them with grid().
 */
#include "kit/Sheet.h"
#include "kit/Family.h"

#include <glib.h>
#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace art {
namespace {
constexpr double kGap = 2;

// Values are written as whole numbers with any fraction cut off, so entries match the image only
// if the pictures have whole sizes. The entry belongs to the dictionary it is put into.
plist_t frameEntry(Box place) {
    plist_t entry = plist_new_dict();
    for (auto [key, value] : {std::pair{"x", place.x}, {"y", place.y}, {"width", place.w}, {"height", place.h}})
        plist_dict_set_item(entry, key, plist_new_uint(static_cast<std::uint64_t>(value)));
    return entry;
}

// Takes over frames: once it is in the root dictionary, freeing the root frees it too.
void writeFrameList(const std::string& name, plist_t frames) {
    const std::unique_ptr<void, decltype(&plist_free)> root(plist_new_dict(), plist_free);
    plist_dict_set_item(root.get(), "frames", frames);
    char* xml = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    const std::unique_ptr<char, decltype(&std::free)> text(xml, std::free);
    // The flush comes before the test, so a failure to open, to write or to finish writing ends in
    // the exception.
    if (!std::ofstream(claimOutput(name)).write(text.get(), length).flush())
        throw std::runtime_error("cannot write " + name);
}

TextStyle digitStyle(Digits style, double size) {
    switch (style) {
    case Digits::Gold:
        return gilded(size).in(Font::Bold).spaced(0);
    case Digits::White:
        return outlined(size, kWhite);
    case Digits::Silver:
        return outlined(size, kSilver.darker(0.12));
    case Digits::Green:
        return outlined(size, Color(0x62DC52));
    case Digits::Red:
        return outlined(size, Color(0xFF4636));
    case Digits::Blue:
        return outlined(size, kSky);
    case Digits::Dark:
        break;
    }
    // Dark ends up here, as would a value that has no case above.
    return bold(size, kBrown);
}
} // namespace

Packing pack(const std::vector<Canvas>& pictures, double rowWidth) {
    std::vector<Box> places;
    Point next, extent(1, 1);
    for (const Canvas& picture : pictures) {
        // A picture wider than the row is still placed, alone at the start of one. In a row of
        // 100, widths 60 and 30 go to x = 0 and 62, and a following 20 would end at 114, so it
        // starts a new row.
        if (next.x > 0 && next.x + picture.width() > rowWidth)
            next = {0, extent.y + kGap};
        places.emplace_back(next.x, next.y, picture.width(), picture.height());
        extent = {std::max(extent.x, next.x + picture.width()), std::max(extent.y, next.y + picture.height())};
        next.x += picture.width() + kGap;
    }
    // The page can be made only now, when its extent is known. With no pictures it is 1 by 1.
    Canvas page(extent.x, extent.y);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        page.draw(pictures[i], places[i]);
    return {page, places};
}

Sheet& Sheet::add(const std::string& frameName, const Canvas& picture) {
    // Names become keys of the frame list, where a second use would replace the first entry.
    if (std::ranges::count(m_names, frameName) > 0)
        throw std::runtime_error("frame " + frameName + " is added twice");
    m_names.push_back(frameName);
    m_pictures.push_back(picture);
    return *this;
}

void Sheet::save(const std::string& stem) const {
    // Tallest first, in rows that make the sheet roughly square.
    std::vector<std::size_t> order(m_pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting positions, not pictures, keeps the link to the names. Being stable, it leaves equal
    // heights in the order they were added.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return m_pictures[i].height(); });
    std::vector<Canvas> sorted;
    double area = 0;
    for (std::size_t i : order) {
        sorted.push_back(m_pictures[i]);
        area += (m_pictures[i].width() + kGap) * (m_pictures[i].height() + kGap);
    }
    // The factor allows for space lost at row ends. A hundred pictures of 30 by 30 have an area of
    // 102400 with gaps, so rows may be 368 wide: eleven fit, and the sheet is 350 by 318.
    const Packing packing = pack(sorted, 1.15 * std::sqrt(area));
    packing.picture.save(stem + ".png");

    plist_t frames = plist_new_dict();
    for (std::size_t i = 0; i < order.size(); ++i)
        plist_dict_set_item(frames, m_names[order[i]].c_str(), frameEntry(packing.places[i]));
    writeFrameList(stem + ".plist", frames);
}

Canvas grid(const std::vector<Canvas>& cells, int columns) {
    // The first cell sets the size for all of them, and at() throws if there is none.
    const double w = cells.at(0).width(), h = cells.at(0).height();
    const int count = static_cast<int>(cells.size());
    // Rounds the number of rows up: 7 cells in 3 columns take 3 rows.
    Canvas page(w * columns, h * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        page.draw(cells[i], Box(w * (i % columns), h * (i / columns), w, h));
    return page;
}

Canvas digit(const std::string& character, double w, double h, Digits style) {
    // Counts bytes, so any character beyond ASCII is drawn at 0.78 of the size.
    const bool ascii = character.size() == 1;
    const TextStyle look = digitStyle(style, std::min(h * 0.98, w * 1.75) * (ascii ? 1 : 0.78));
    const Shape shape = glyphs(character, look);
    const Box ink = shape.bounds();
    // A character that is too wide is narrowed, not shrunk, so that it keeps the height of its neighbours.
    const double squeeze = std::min(1.0, (w - 2 * look.outlineWidth - 0.5) / std::max(ink.w, 1.0));
    // Raises a character whose ink and outline would pass the lower edge. With h = 30, an outline
    // of 2 and ink down to 15, y is 13 and not 14.4.
    const double y = std::min(h * 0.48, h - look.outlineWidth - ink.y - ink.h);
    return Canvas(w, h).letter(shape.moved(-ink.cx(), 0).scaled(squeeze, 1).moved(w / 2, y), look);
}

Canvas digitStrip(const std::string& characters, double cellW, double cellH, Digits style) {
    std::vector<Canvas> cells;
    // Steps through whole UTF-8 characters by the length their first byte gives, so the text must
    // be valid UTF-8. The cast keeps that byte from becoming a negative index.
    for (const char* at = characters.c_str(); *at; at = g_utf8_next_char(at))
        cells.push_back(digit(std::string(at, at + g_utf8_skip[static_cast<unsigned char>(*at)]), cellW, cellH, style));
    return grid(cells, static_cast<int>(cells.size()));
}
} // namespace art
