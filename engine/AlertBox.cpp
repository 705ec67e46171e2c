/*
 * Builds the alert box from filled rectangles and labels, all under one shade that covers the
 * visible area. `show` and `dismiss` share no pointer: the shade is found by its name among the
 * running scene's children. Removing it takes the paper and both bars along. The lower bar has
 * `dismiss` as its click handler.
 */
#include "engine/AlertBox.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <limits>

namespace engine::AlertBox {
namespace {

constexpr const char* kName = "AlertBox";
constexpr float kWidth = 440;
constexpr float kBarHeight = 48;
constexpr float kPadding = 24;

class Plate : public Widget {
public:
    Plate(Size size, Color color) {
        setAnchorPoint(anchor::Centre);
        setContentSize(size);
        setColor(color);
        setTouchEnabled(true);
    }

private:
    void draw(Renderer& renderer, const Placement& placement) override {
        renderer.fill(localBox(), placement, getColor());
    }
};

Plate* addBar(Node* parent, Vec2 position, const std::string& caption, Color ground, Color ink) {
    Plate* bar = parent->add(make<Plate>(Size{kWidth, kBarHeight}, ground), position);
    bar->add(Label::create(caption, 22, ink), bar->getContentSize().centre());
    return bar;
}

} // namespace

void show(const std::string& text, const std::string& title) {
    Scene* scene = director().getRunningScene();
    if (!scene)
        return;
    // Removing the old box first leaves one child at most with this name.
    dismiss();
    const Vec2 centre = visibleCentre();
    Plate* shade = scene->add(make<Plate>(visibleSize(), Color{0, 0, 0, 150}), centre, std::numeric_limits<int>::max());
    shade->setName(kName);

    Label* message = Label::create(text, 20, {38, 48, 48});
    // The text's height depends on the width set here, so the paper is measured only afterwards.
    // The width is 440 less 24 on both sides, or 392.
    message->setDimensions({kWidth - 2 * kPadding, 0});
    message->setAlignment(HAlign::Centre);
    const Size paper{kWidth, message->getContentSize().height + 2 * kPadding};
    shade->add(make<Plate>(paper, Color{248, 243, 228}), centre)->add(message, paper.centre());

    // The distance between the middles of paper and bar when their edges meet: for a paper 100
    // high, (100 + 48) / 2 = 74.
    const Vec2 toBar{0, (paper.height + kBarHeight) / 2};
    addBar(shade, centre + toBar, title, {12, 84, 84}, kWhite);
    addBar(shade, centre - toBar, "确定", {232, 184, 80}, {60, 36, 8})->onClick(dismiss);
}

bool dismiss() {
    Scene* scene = director().getRunningScene();
    Node* box = scene ? scene->getChildByName(kName) : nullptr;
    if (box)
        box->removeFromParent();
    return box != nullptr;
}

} // namespace engine::AlertBox
