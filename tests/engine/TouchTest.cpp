// Who gets a touch, and what the widgets make of it.
#include "engine/Controls.h"
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Touches : public Stage {
protected:
    Button* addButton(Node* parent, const std::string& name, Vec2 position, int zOrder = 0) {
        Button* button = parent->add(make<Button>(), position, zOrder);
        button->setContentSize({100, 40});
        button->onClick([this, name] { clicks.push_back(name); });
        return button;
    }
    // Empties clicks as it reads them, so each tap is judged by itself.
    std::vector<std::string> clicksOf(Vec2 point) {
        tap(point);
        return std::exchange(clicks, {});
    }
    EditBox* tappedEditBox(std::size_t maxLength) {
        EditBox* box = scene->add(EditBox::create({200, 40}, {}), kSpot);
        box->setMaxLength(maxLength);
        tap(kSpot);
        return box;
    }

    static constexpr Vec2 kSpot{100, 100};
    std::vector<std::string> clicks;
};

TEST_F(Touches, GoToWhatIsDrawnOnTopUntilOneSwallows) {
    Button* raised = addButton(scene, "raised", kSpot, 1);
    Button* early = addButton(scene, "early", kSpot);
    Button* late = addButton(scene, "late", kSpot);
    // In late's own coordinates 50, 20 is its centre, which is kSpot; -1 puts this button behind
    // its parent but still in front of early.
    addButton(late, "behind late", {50, 20}, -1)->setSwallowTouches(false);
    EXPECT_THAT(clicksOf(kSpot), ElementsAre("raised"));

    raised->setSwallowTouches(false);
    EXPECT_THAT(clicksOf(kSpot), ElementsAre("raised", "late"));
    late->setEnabled(false);
    // A disabled button neither clicks nor swallows, while its child still gets the touch and here
    // lets it through to early.
    EXPECT_THAT(clicksOf(kSpot), ElementsAre("raised", "behind late", "early"));
    late->setVisible(false);
    early->setLocalZOrder(2);
    EXPECT_THAT(clicksOf(kSpot), ElementsAre("early"));
}

TEST_F(Touches, FollowRotationScaleAndClipping) {
    Node* frame = scene->add(Node::create(), kSpot);
    frame->setScale(2);
    addButton(frame, "button", {})->setRotation(90);
    // Doubled and turned, the button covers x 60 to 140 and y 0 to 200.
    EXPECT_THAT(clicksOf({100, 190}), ElementsAre("button"));
    EXPECT_THAT(clicksOf({190, 100}), ElementsAre());

    frame->setContentSize({20, 20});
    frame->setClipping(true);
    EXPECT_THAT(clicksOf({110, 130}), ElementsAre("button"));
    EXPECT_THAT(clicksOf({110, 190}), ElementsAre());
}

TEST_F(Touches, AButtonDoesNotActWhenTheFingerLeavesItOrItGoesFromUnderTheFinger) {
    Button* button = addButton(scene, "button", kSpot);
    drag(kSpot, {300, 100});

    input().touchDown(kSpot);
    button->setVisible(false);
    input().touchUp(kSpot);
    button->setVisible(true);

    input().touchDown(kSpot);
    // A scene change under a resting finger must cancel the press, even though the button is back
    // before the finger lifts.
    director->pushScene(Scene::create());
    frames();
    director->popScene();
    frames();
    input().touchUp(kSpot);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Touches, AListScrollsInsteadOfPressingGlidesAfterAFlickAndSpringsBack) {
    ListView* list = scene->add(ListView::create({200, 200}));
    list->setBounceEnabled(true);
    for (int row = 0; row < 20; ++row) {
        // The RefPtr keeps the button alive between leaving the scene and joining the list.
        const RefPtr<Button> button = addButton(scene, std::to_string(row), {});
        button->removeFromParent();
        list->pushBackItem(button);
    }
    drag({100, 180}, {100, 183}); // a shaky tap
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("0"));

    // A row is 40 high, so a drag of 80 brings the third row to the top.
    drag({100, 20}, {100, 100});
    EXPECT_THAT(clicksOf({100, 180}), ElementsAre("2"));

    drag({100, 20}, {100, -200});
    // 20 rows of 40 less the window's 200 leave 600 to scroll, and -600 is the top end. The drag
    // pulls past it, and the list must come back to it exactly.
    EXPECT_LT(list->getContentOffset().y, -600);
    frames(120);
    EXPECT_EQ(list->getContentOffset().y, -600);

    input().touchDown({100, 20});
    input().touchMove({100, 60});
    frames();
    input().touchUp({100, 60});
    frames(120);
    // The finger moved the list by only 40, to about -560; the rest is the glide.
    EXPECT_GT(list->getContentOffset().y, -500);
}

TEST_F(Touches, ASliderFollowsTheFingerToItsEndsAndReportsOnlyThePlayer) {
    Slider* slider = scene->add(make<Slider>(), kSpot);
    slider->setContentSize({200, 10});
    std::vector<int> reported;
    slider->onChange([&] { reported.push_back(slider->getPercent()); });
    slider->setPercent(80);
    drag({50, 100}, {700, 300});
    // The track runs from x 0 to 200: 50 is a quarter, and 700 is held at the end. The 80 set by
    // code is not reported.
    EXPECT_THAT(reported, ElementsAre(25, 100));
}

TEST_F(Touches, AnEditBoxCountsAndEditsChineseByTheCharacter) {
    EditBox* box = tappedEditBox(4);
    ASSERT_EQ(EditBox::editing(), box);
    int edits = 0;
    box->onEdited([&] { ++edits; });
    box->insert("游戏\n大厅欢迎");
    EXPECT_EQ(box->getText(), "游戏大厅");
    // The box is full and the caret stands at the end, so neither call changes anything, and a
    // call without a change is no edit.
    box->insert("满");
    box->press(EditKey::Delete);
    EXPECT_EQ(edits, 1);

    box->press(EditKey::Left);
    box->press(EditKey::Backspace);
    box->setComposition("can");
    box->press(EditKey::Backspace); // the input method's own key
    EXPECT_EQ(box->getText(), "游戏厅");
    // The caret stands before the last character, and with three of four places taken only the
    // first of these two fits.
    box->insert("餐馆");
    EXPECT_EQ(box->getText(), "游戏餐厅");

    box->setPassword(true);
    EXPECT_THAT(texts(), ElementsAre("****"));

    int ends = 0;
    box->onEditingEnded([&] { ++ends; });
    tap({700, 400});
    tap({700, 400});
    EXPECT_EQ(EditBox::editing(), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(Touches, ANumericBoxAlwaysHoldsANumber) {
    EditBox* box = tappedEditBox(10);
    box->setInputMode(EditBox::InputMode::Numeric);
    // A minus sign is kept only at the front; the letter, the Chinese numeral and the point are
    // dropped.
    box->insert("-1a二2-.3");
    box->press(EditKey::Home);
    // Put before the minus sign, the digit would leave something that is no number, so it is
    // refused.
    box->insert("9");
    EXPECT_EQ(box->getText(), "-123");
}

} // namespace
