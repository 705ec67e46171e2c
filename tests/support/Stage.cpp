/*
 * Sets up a director with an offscreen view and one scene, and lets the test step it frame by
 * frame. tap and drag put touches into the engine's input and run frames so that the nodes react.
 * colorAt draws the scene and reads a pixel back, and texts walks the running scene. Frames
 * advance a clock of their own, while runUntil and eventually wait in real time for the work of
 * threads and sockets.
 */
#include "support/Stage.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Input.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <thread>

using namespace engine;
using namespace std::chrono_literals;

Stage::Stage() {
    director.emplace(Director::Folders{{folder.path(), Files::builtResources()}, folder.path(), folder.path()},
                     std::make_unique<AudioOutput>());
    director->setView(std::make_unique<OffscreenView>(kScreen.width, kScreen.height));
    director->setDesignResolution(kScreen);
    director->pushScene(scene = Scene::create());
    frames();
}

// The step is fixed, so frames(60) is one second for the scene, however long it really takes.
void Stage::frames(int count) {
    while (count-- > 0)
        director->runFrame(1.0 / 60, Director::Drawing::Skip);
}

bool Stage::runUntil(const std::function<bool()>& done) {
    // These frames take no time, so a slow machine cannot make a time-out fire.
    return eventually([&] {
        director->runFrame(0, Director::Drawing::Skip);
        return done();
    });
}

void Stage::tap(Vec2 point) {
    input().touchDown(point);
    input().touchUp(point);
    frames();
}

void Stage::drag(Vec2 from, Vec2 to) {
    input().touchDown(from);
    input().touchMove(to);
    frames(60);
    input().touchUp(to);
    frames();
}

void Stage::paint(std::string_view name, Size size, const std::vector<Color>& stripes) {
    const auto width = static_cast<int>(size.width);
    const SdlPtr<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(size.height), 24, SDL_PIXELFORMAT_RGB24));
    for (int row = 0; row < picture->h; ++row)
        for (int column = 0; column < width; ++column) {
            // Integer division picks the stripe: with 3 stripes on 10 columns, columns 0 to 3 take
            // the first, 4 to 6 the second and 7 to 9 the third. `stripes` must not be empty.
            const Color color =
                stripes[static_cast<std::size_t>(column) * stripes.size() / static_cast<std::size_t>(width)];
            // Rows are found by the pitch because SDL pads them: 5 pixels need 15 bytes, but the
            // next row starts after 16.
            auto* pixel = static_cast<std::uint8_t*>(picture->pixels) + row * picture->pitch + column * 3;
            pixel[0] = color.r, pixel[1] = color.g, pixel[2] = color.b;
        }
    if (IMG_SavePNG(picture.get(), (folder / name).c_str()) != 0)
        throw std::runtime_error("cannot write " + folder / name);
}

Color Stage::colorAt(Vec2 point) {
    director->drawScene();
    director->getView()->renderer().present();
    // Design points count up from the bottom and pixels down from the top: y = 0 reads row 479 and
    // y = 479 reads row 0. View and design resolution are both kScreen, so nothing is scaled. The
    // cast relies on the view that the constructor has set.
    return static_cast<OffscreenView*>(director->getView())
        ->pixel(static_cast<int>(point.x), static_cast<int>(kScreen.height - 1 - point.y));
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> found;
    director->getRunningScene()->walk(&Node::isVisible, [&](const Node& node) {
        // Texts that are empty or hold only spaces are left out.
        if (std::string text = node.describe().text; text.find_first_not_of(' ') != std::string::npos)
            found.push_back(std::move(text));
    });
    return found;
}

bool eventually(const std::function<bool()>& attempt) {
    // The time is looked at after a failed attempt, so there is at least one attempt, and one that
    // blocks is not broken off.
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// GoogleTest finds these two by the namespace of their argument, so they have to stand in engine.
void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void engine::PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}
