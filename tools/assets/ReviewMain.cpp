// hall-assets: lets a person look at many pictures at once, and at what the kits offer.
#include "kit/Kit.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {
using namespace art;
namespace fs = std::filesystem;

// Does one of two jobs, chosen by the first argument: it lays the pictures under a folder on one
// captioned page, or has the linked families write their output into a folder. For the page, the
// files are found and sorted, each is loaded and shrunk onto a tile, and the packed tiles are
// drawn over a solid ground. Errors travel as exceptions to main, which prints them and ends with
// 1; arguments that fit neither form end with 2.
constexpr double kPageWidth = 1640;
constexpr double kLargestPicture = 800;
constexpr double kCaptionHeight = 18;

std::vector<fs::path> picturesIn(const fs::path& folder, const std::string& filter) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        // The filter is sought in the path below the folder, so a subfolder's name matches too,
        // and an empty filter lets every picture through.
        if ((file.extension() == ".png" || file.extension() == ".jpg") &&
            file.lexically_relative(folder).string().find(filter) != std::string::npos)
            files.push_back(file);
    }
    if (files.empty())
        throw std::runtime_error("no such pictures in " + folder.string());
    // Directory iteration has no fixed order; sorting makes the page come out alike on each run.
    std::ranges::sort(files);
    return files;
}

Canvas captioned(const fs::path& file) {
    const Canvas picture = Canvas::load(file.string());
    // Only the width is limited: a picture 1600 wide is halved, while one 400 wide keeps its size.
    const double scale = std::min(1.0, kLargestPicture / picture.width());
    // A picture narrower than 96 still gets a tile 104 wide, so that its caption has room.
    Canvas tile(std::max(picture.width() * scale, 96.0) + 8, picture.height() * scale + kCaptionHeight + 6);
    return tile.draw(picture, tile.width() / 2, (tile.height() - kCaptionHeight) / 2, scale)
        .text(file.stem().string(), Box(0, tile.height() - kCaptionHeight - 4, tile.width(), kCaptionHeight),
              plain(11, kWhite));
}

void writeContactSheet(const fs::path& folder, const std::string& output, const std::string& filter) {
    std::vector<Canvas> tiles;
    for (const fs::path& file : picturesIn(folder, filter))
        tiles.push_back(captioned(file));
    const Canvas page = pack(tiles, kPageWidth).picture;
    Canvas(page.width(), page.height()).fill(Color(0x56666B)).draw(page).save(output);
}
} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if ((args.size() == 3 || args.size() == 4) && args[0] == "--contact-sheet") {
            writeContactSheet(args[1], args[2], args.size() == 4 ? args[3] : "");
            return 0;
        }
        if (args.size() == 2 && args[0] == "--samples") {
            setOutputFolder(args[1]);
            makeFamilies();
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fputs("usage: hall-assets --contact-sheet DIR OUT.png [PART_OF_NAME]\n"
               "       hall-assets --samples DIR\n",
               stderr);
    return 2;
}
