// What reaches the pixels.
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public Stage {
protected:
    Drawing() {
        // The tests read these pictures as upright stripes of equal width, listed from left to
        // right: flag.png is red for its first 20 pixels and blue for the other 20, and three.png
        // has stripes of 10.
        paint("flag.png", {40, 20}, {kRed, kBlue});
        paint("green.png", {400, 400}, {kGreen});
        paint("three.png", {30, 30}, {kRed, kGreen, kBlue});
    }
    int uploadsOfAFrame() {
        const int before = director->getView()->renderer().uploadCount();
        director->runFrame(1.0 / 60);
        return director->getView()->renderer().uploadCount() - before;
    }
};

TEST_F(Drawing, AnchorsScalesAndClockwiseTurnsPassDownTheTree) {
    scene->add(Sprite::create("green.png"), {100, 100});
    Node* parent = scene->add(Node::create(), {100, 100});
    parent->add(Sprite::create("flag.png"))->setAnchorPoint(anchor::BottomLeft);
    EXPECT_EQ(colorAt({100, 100}), kRed);
    EXPECT_EQ(colorAt({139, 119}), kBlue);
    EXPECT_EQ(colorAt({140, 119}), kGreen);
    EXPECT_EQ(colorAt({139, 120}), kGreen);

    parent->setScale(-1, 1);
    EXPECT_EQ(colorAt({90, 110}), kRed);
    EXPECT_EQ(colorAt({70, 110}), kBlue);

    parent->setScale(2);
    parent->setRotation(90);
    // Turned clockwise, the flag's width points down and its height to the right. 20 below and 20
    // right of the parent is 10, 10 in the flag at scale 2, which is red; 60 below is 30 along,
    // which is blue.
    EXPECT_EQ(colorAt({120, 80}), kRed);
    EXPECT_EQ(colorAt({120, 40}), kBlue);

    parent->setRotation(45);
    // This point lies within the upright box round the turned flag but outside the flag, so
    // filling the whole box would show here.
    EXPECT_EQ(colorAt({105, 125}), kGreen) << "the corner of a turned picture's bounds";

    parent->setRotation(0);
    parent->setOpacity(128);
    EXPECT_NEAR(colorAt({110, 110}).r, 128, 3);
    EXPECT_NEAR(colorAt({110, 110}).g, 127, 3);
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    const auto addWindow = [](Node* parent, Vec2 corner) {
        Node* window = parent->add(Node::create(), corner);
        window->setContentSize({100, 100});
        window->setClipping(true);
        return window;
    };
    // The inner window would reach from 150 to 250, but the outer one ends at 200, so 150 to 199
    // is left both ways.
    Node* inner = addWindow(addWindow(scene, {100, 100}), {50, 50});
    inner->add(Sprite::create("green.png"));
    scene->add(Sprite::create("flag.png"), {500, 100});
    for (const Vec2 inside : {Vec2{150, 150}, Vec2{199, 199}})
        EXPECT_EQ(colorAt(inside), kGreen);
    for (const Vec2 outside : {Vec2{149, 160}, Vec2{160, 149}, Vec2{200, 160}, Vec2{160, 200}})
        EXPECT_EQ(colorAt(outside), kBlack);
    EXPECT_EQ(colorAt({490, 100}), kRed);

    // A height that leaves no whole pixel must hide the picture, not count as having no clip.
    for (const float height : {0.f, 0.2f}) {
        inner->setContentSize({100, height});
        EXPECT_EQ(colorAt({160, 160}), kBlack) << "a window that is rolled up to " << height;
    }
}

TEST_F(Drawing, NineSlicesBarsAndAtlasesShowTheRightPartsOfTheirPicture) {
    scene->add(Sprite::createNineSlice("three.png", {200, 60}), {100, 30});
    EXPECT_EQ(colorAt({9, 30}), kRed);
    EXPECT_EQ(colorAt({15, 55}), kGreen);
    EXPECT_EQ(colorAt({190, 5}), kBlue);

    scene->add(ProgressBar::create("three.png"), {15, 100})->setPercent(50);
    EXPECT_EQ(colorAt({14, 100}), kGreen);
    EXPECT_EQ(colorAt({15, 100}), kBlack);

    // Cells are counted from '0', so '2' is the blue third one. '9' lies beyond the picture and
    // leaves a blank cell, which still moves '0' on to x 20.
    scene->add(make<AtlasLabel>("three.png", Size{10, 30}, '0'), {15, 200})->setString("290");
    EXPECT_EQ(colorAt({5, 200}), kBlue);
    EXPECT_EQ(colorAt({15, 200}), kBlack);
    EXPECT_EQ(colorAt({25, 200}), kRed);
}

TEST_F(Drawing, ACaptureHoldsTheNextFrameOrReportsItsFailure) {
    std::vector<bool> results;
    // The second path needs a folder where flag.png is already a file, so only that capture fails.
    for (const char* name : {"new/screen.png", "flag.png/screen.png"})
        director->captureScreen(folder / name, [&](bool succeeded, const auto&) { results.push_back(succeeded); });
    Sprite* flag = scene->add(Sprite::create("flag.png"), {100, 100});
    frames();
    EXPECT_THAT(results, testing::ElementsAre(true, false));

    flag->setPicture("new/screen.png");
    flag->setPosition(kScreen.centre());
    EXPECT_EQ(colorAt({110, 100}), kBlue);
}

TEST_F(Drawing, TextBreaksBetweenChineseCharactersButNotBeforeAStopOrInsideAWord) {
    const std::pair<const char*, Size> cases[] = {
        {"一二三四五", {100, 26}},  {"一二三四五六", {100, 52}},  {"一二三四五。", {80, 52}},
        {"一二三 seven", {60, 52}}, {"一\r\n\r\n二三", {40, 78}}, {"一二三四五   六", {100, 52}},
    };
    for (const auto& [text, size] : cases) {
        TextBlock block;
        block.setFontSize(20);
        block.setWrapWidth(100);
        block.setText(text);
        EXPECT_EQ(block.size().width, size.width) << text;
        EXPECT_EQ(block.size().height, size.height) << text;
    }
}

TEST_F(Drawing, AFrameInWhichNoTextChangedMakesNoTexture) {
    Label* label = scene->add(Label::create("一万", 20), {100, 100});
    Sprite* sprite = scene->add(Sprite::create("flag.png"));
    EXPECT_EQ(uploadsOfAFrame(), 1);

    // Setting the same text or picture again costs no upload, nor does a new colour, which is
    // therefore no part of the text's texture.
    label->setString("一万");
    label->setColor(kRed);
    sprite->setPicture("flag.png");
    EXPECT_EQ(uploadsOfAFrame(), 0);

    label->setString("两万");
    EXPECT_EQ(uploadsOfAFrame(), 1);
}

} // namespace
