// Many pictures in one: sprite sheets, grids and digit strips.
#pragma once

#include "kit/Canvas.h"

namespace art {
// A sprite sheet: a picture beside a property list of its frames.
class Sheet {
public:
    Sheet& add(const std::string& frameName, const Canvas& picture);
    // Writes stem + ".png" and stem + ".plist".
    void save(const std::string& stem) const;

private:
    std::vector<std::string> m_names;
    std::vector<Canvas> m_pictures;
};

struct Packing {
    Canvas picture;
    std::vector<Box> places;
};
// Lays the pictures in rows, in their order and two pixels apart.
Packing pack(const std::vector<Canvas>& pictures, double rowWidth);

// Cells of one size with no gaps, row by row.
Canvas grid(const std::vector<Canvas>& cells, int columns);

enum class Digits { Gold, White, Silver, Green, Red, Blue, Dark };
// One character, as large as its cell allows. All figures of a cell size share a baseline.
Canvas digit(const std::string& character, double w, double h, Digits style = Digits::Gold);
// One cell for each UTF-8 character, left to right. The characters are what is shown: "+万0123456789" serves an atlas
// that starts at '.'.
Canvas digitStrip(const std::string& characters, double cellW, double cellH, Digits style = Digits::Gold);
} // namespace art
