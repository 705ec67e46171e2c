// Reduces an HTML page to the blocks of text that a reader would see.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HtmlBlock {
    std::string text;
    int headingLevel = 0; ///< 1 to 6, or 0 for running text
};

/// The page is UTF-8. List items start with their bullet or number. Only the start of a very long page is read. The
/// memory that it takes grows with the page's length, and so does the time, but for elements left open one inside
/// another, whose cost grows with the square of their number: a page can take many frames, so read it on a thread.
std::vector<HtmlBlock> readHtml(std::string_view page);

} // namespace engine
