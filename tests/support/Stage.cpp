#include "support/Stage.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Input.h"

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
    // The decoder goes by a file's content, and a portable pixmap needs no encoder.
    std::string file = fmt::format("P6 {} {} 255\n", size.width, size.height);
    const auto width = static_cast<std::size_t>(size.width);
    for (std::size_t pixel = 0; pixel < width * static_cast<std::size_t>(size.height); ++pixel) {
        const Color color = stripes[pixel % width * stripes.size() / width];
        file += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
    }
    folder.write(name, file);
}

Color Stage::colorAt(Vec2 point) {
    director->drawScene();
    director->getView()->renderer().present();
    return static_cast<OffscreenView*>(director->getView())
        ->pixel(static_cast<int>(point.x), static_cast<int>(kScreen.height - 1 - point.y));
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> found;
    director->getRunningScene()->walk(&Node::isVisible, [&](const Node& node) {
        if (std::string text = node.describe().text; text.find_first_not_of(' ') != std::string::npos)
            found.push_back(std::move(text));
    });
    return found;
}

bool eventually(const std::function<bool()>& attempt) {
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

void engine::PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void engine::PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}
