// The message box, the connecting overlay, the dialog base, the web dialog and the paged view.
#include "Core/ConnectLayer.h"
#include "Core/PagedScrollView.h"
#include "Core/PopupLayer.h"
#include "Core/WebLayer.h"
#include "Core/Widgets.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "support/Stage.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

class Dialogs : public Stage {
protected:
    Dialogs() {
        scene->addTouchListener({.ended = [this](const Touch&) { ++touchesBelow; }});
    }
    ~Dialogs() override { EXPECT_THAT(files().missing(), ElementsAre()); }

    /// Notes the button, and whether its box still counted as shown when the callback ran.
    PopupLayer::Callback note() {
        return [this](int button) { pressed.push_back(PopupLayer::isPopupShow() ? button : -button); };
    }

    static constexpr float kButtonHeight = 203.5; ///< under one line of text
    std::vector<int> pressed;
    int touchesBelow = 0;
};

TEST_F(Dialogs, AMessageBoxReportsItsButtonGoesAndLetsNoTouchThrough) {
    const std::tuple<int, float, int> cases[] = {{1, 400, 1}, {3, 330, 1}, {3, 470, 2}, {4, 400, 4}};
    for (const auto& [buttons, x, expected] : cases) {
        const PopupLayer* box = PopupLayer::showPopup("确定吗？", buttons, note());
        EXPECT_EQ(box->getChildByTag(expected)->getPosition(), Vec2(x, kButtonHeight));
        tap({10, 10});
        EXPECT_TRUE(PopupLayer::isPopupShow());
        tap({x, kButtonHeight});
        EXPECT_THAT(std::exchange(pressed, {}), ElementsAre(expected));
        EXPECT_FALSE(PopupLayer::isPopupShow());
    }
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(Dialogs, ANewBoxReplacesTheOldOneAlsoFromItsCallback) {
    PopupLayer::showPopup("一", POPUP_OK, note());
    PopupLayer::showPopup("二", POPUP_OK, [](int) { PopupLayer::showPopup("三"); });
    EXPECT_THAT(texts(), ElementsAre("二"));
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("三"));
    EXPECT_TRUE(PopupLayer::isPopupShow());
    EXPECT_THAT(pressed, ElementsAre());
    // A failure that the callback reports at once is not lost behind the box that is going.
    PopupLayer::showPopup("四", POPUP_OK, [](int) { PopupLayer::showUnlessShown("五"); });
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("五"));

    director->closeScenes();
    EXPECT_FALSE(PopupLayer::isPopupShow());
    EXPECT_EQ(PopupLayer::showPopup("六"), nullptr);
}

TEST_F(Dialogs, AKeptBoxComesBackFromBehindLaterBoxesButNeverOnAnotherScreen) {
    PopupLayer::showKept("一", POPUP_OK, note());
    PopupLayer::showPopup("二");
    PopupLayer::showKeptNext("三", POPUP_OK, note());
    EXPECT_TRUE(PopupLayer::holdsKept());
    PopupLayer::showPopup("四", POPUP_OK, [](int) { PopupLayer::showPopup("五"); });
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("五"));
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("一"));
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("三"));
    tap({400, kButtonHeight});
    EXPECT_THAT(pressed, ElementsAre(1, 1));
    EXPECT_FALSE(PopupLayer::isPopupShow() || PopupLayer::holdsKept());

    // A plain box that a kept one waits for is answered first.
    PopupLayer::showPopup("六");
    EXPECT_FALSE(PopupLayer::holdsKept());
    PopupLayer::showKeptNext("七", POPUP_OK, note());
    EXPECT_THAT(texts(), ElementsAre("六"));
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre("七"));

    director->pushScene(Scene::create());
    frames();
    PopupLayer::showPopup("八");
    tap({400, kButtonHeight});
    EXPECT_THAT(texts(), ElementsAre());
    EXPECT_THAT(pressed, ElementsAre(1, 1));
}

TEST_F(Dialogs, AVeryLongMessageShowsTheWholeLinesThatFitAndLeavesItsButtonOnTheScreen) {
    const auto textHeight = [](const PopupLayer* box) {
        const auto label = std::ranges::find_if(
            box->getChildren(), [](const Node* child) { return dynamic_cast<const Label*>(child) != nullptr; });
        return (*label)->getContentSize().height;
    };
    const float line = textHeight(PopupLayer::showPopup("一"));
    const PopupLayer* box = PopupLayer::showPopup(std::string(3000, 'W'));
    const float shown = textHeight(box);
    EXPECT_GT(shown, 340 - line);
    EXPECT_LE(shown, 340);
    EXPECT_EQ(std::fmod(shown, line), 0) << shown << " is no whole number of lines of " << line;
    EXPECT_GT(box->getChildByTag(POPUP_OK)->getBoundingBox().origin.y, 0);
}

TEST_F(Dialogs, TheOverlayCountsAttemptsTurnsAndSwallowsOnlyWhileShown) {
    ConnectLayer* overlay = ConnectLayer::addTo(scene);
    tap({10, 10});
    overlay->setVisible(true);
    overlay->setContent(2);
    overlay->setContent(-1);
    tap({10, 10});
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_THAT(texts(), ElementsAre("尝试连接服务器：2"));

    overlay->setVisible(true);
    EXPECT_THAT(texts(), ElementsAre());
    const Node* ring = *std::ranges::find(overlay->getChildren(), Vec2(475, 240), &Node::getPosition);
    frames(75);
    EXPECT_NEAR(ring->getRotation(), -180, 0.1) << "a quarter into its second round";
}

TEST_F(Dialogs, TheWebDialogClosesAndComesBackWithAnotherPage) {
    WebLayer* dialog = scene->add(WebLayer::create({}));
    for (const std::string page : {"首页", "协议"}) {
        folder.write(page + ".html", "<p>" + page);
        dialog->loadFile(page + ".html");
        ASSERT_TRUE(runUntil([&] { return testing::Value(texts(), Contains(page)); }));
        tap({10, 470});
        tap({762, 455});
        EXPECT_THAT(texts(), ElementsAre());
    }
    EXPECT_EQ(touchesBelow, 0);
}

/// Three pages of 200 by 200.
class Pages : public Stage {
protected:
    void build(ScrollView::Direction direction, Size content) {
        Node* container = Node::create();
        container->setContentSize(content);
        view = scene->add(PagedScrollView::create({200, 200}, container), {100, 100});
        view->setDirection(direction);
        view->enableIndicator("off", "on", 3, 50);
    }
    Vec2 settleAfter(Vec2 distance) {
        drag(kMiddle, kMiddle + distance);
        frames(60);
        return view->getContentOffset();
    }
    std::string dots() const {
        std::string row;
        for (const Node* child : scene->getChildren())
            row += child == view ? "" : child->describe().picture == "on" ? "*" : ".";
        return row;
    }

    static constexpr Vec2 kMiddle{200, 200};
    PagedScrollView* view = nullptr;
};

TEST_F(Pages, TurnOneAtATimeFromATwentiethOfTheViewAndSpringBackAtTheEnds) {
    build(ScrollView::Direction::Horizontal, {600, 200});
    const std::tuple<float, float, const char*> drags[] = {{80, 0, "*.."},     {-9, 0, "*.."},     {-390, -200, ".*."},
                                                           {-10, -400, "..*"}, {-80, -400, "..*"}, {10, -200, ".*."}};
    for (const auto& [distance, offset, shown] : drags) {
        EXPECT_EQ(settleAfter({distance, 0}), Vec2(offset, 0)) << distance;
        EXPECT_EQ(dots(), shown) << distance;
    }

    drag(kMiddle, kMiddle + Vec2{20, 0});
    EXPECT_EQ(settleAfter({-150, 0}), Vec2(0, 0)) << "a touch during a page move does not scroll";
}

TEST_F(Pages, GoDownwardInAVerticalView) {
    build(ScrollView::Direction::Vertical, {200, 600});
    const std::pair<float, float> drags[] = {{-80, 0}, {9, 0}, {450, 200}, {10, 400}, {80, 400}, {-10, 200}};
    for (const auto& [distance, offset] : drags)
        EXPECT_EQ(settleAfter({0, distance}), Vec2(0, offset)) << distance;
}

} // namespace
