// The order of a frame, scene changes, timers and actions.
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "support/Stage.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

/// Tells what the engine does to it.
class Witness : public Node {
public:
    Witness(Story& story, std::string name) : m_story(story) { setName(std::move(name)); }
    ~Witness() override { tell("dies"); }

private:
    void onEnter() override {
        Node::onEnter();
        tell("enters");
    }
    void onExit() override {
        Node::onExit();
        tell("exits");
    }
    void draw(Renderer&, const Placement&) override { tell("is drawn"); }
    void tell(const char* what) { m_story.push_back(getName() + " " + what); }

    Story& m_story;
};

class Frame : public Stage {
protected:
    // Members of Frame die before those of Stage, so without this line the nodes would outlive
    // story, and the Witness destructors would write into a dead vector.
    ~Frame() override { director.reset(); } // while the story can still be told

    // The function keeps only the pointer, so what must outlive the callback, as a literal does.
    auto tell(const char* what) {
        return [this, what](auto...) { story.push_back(what); };
    }

    Story story;
    Node* node = scene->add(Node::create());
};

TEST_F(Frame, RunsItsStepsInOrderAndDestroysALeftScreenLast) {
    Node* old = scene->add(make<Witness>(story, "old"));
    story.clear();
    director->replaceScene(Scene::create(make<Witness>(story, "new")));
    // The steps are set up in the reverse of the order in which they must run, so the expected
    // story can only come from the frame itself. The scene change asked for above waits until the
    // actions are done.
    old->runAction(act::call(tell("action")));
    scheduler().addPoll(this, tell("poll"));
    old->schedule("timer", tell("timer"), 0);
    scheduler().runOnMainThread(tell("queued"));
    EXPECT_EQ(director->getRunningScene(), scene);

    director->runFrame(1.0 / 60);
    EXPECT_THAT(
        story, ElementsAre("queued", "timer", "poll", "action", "old exits", "new enters", "new is drawn", "old dies"));
}

TEST_F(Frame, ACoveredSceneRestsWhilePollsGoOn) {
    node->scheduleOnce("timer", tell("timer"), 0.5f);
    node->runAction(act::moveTo(1, {60, 0}));
    node->addTouchListener({.ended = tell("touch")});
    node->setKeyListener(tell("key"));
    int polls = 0;
    scheduler().addPoll(this, [&](float) { ++polls; });
    director->pushScene(Scene::create());
    frames(99);
    tap({1, 1});
    input().releaseKey(KeyCode::Back);
    EXPECT_THAT(story, ElementsAre());
    // The push takes effect at the end of the first frame, after the move has made one of its 60
    // steps of 1.
    EXPECT_NEAR(node->getPosition().x, 1, 0.01);
    EXPECT_EQ(polls, 100);

    director->popScene();
    director->popScene(); // a second press of a back button within the frame
    frames(60);
    tap({1, 1});
    input().releaseKey(KeyCode::Back);
    EXPECT_THAT(story, ElementsAre("timer", "touch", "key"));
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_FALSE(director->hasEnded());

    director->popScene();
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(Frame, ATimerFiresOnceMoreThanItsRepeatCountAndArmingItAgainDoesNotRestartIt) {
    std::vector<int> firedAt;
    int frame = 1;
    for (; frame <= 200; ++frame) {
        // 0.5 seconds are 30 frames, and a repeat count of 2 means three firings. If arming again
        // restarted the timer, the arming in frame 49 would put the first firing off to frame 78.
        // Arming stops well before frame 90, since the same call would start a new timer once the
        // old one has ended.
        if (frame < 50)
            node->schedule(
                "tick", [&](float) { firedAt.push_back(frame); }, 0.5f, 2);
        frames();
    }
    EXPECT_THAT(firedAt, ElementsAre(30, 60, 90));
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(Frame, ATimerThatACallbackArmsCountsFromTheNextFrame) {
    Node* later = scene->add(Node::create());
    node->scheduleOnce(
        "once",
        [&] {
            node->scheduleOnce("once", tell("own"), 0);
            later->scheduleOnce("once", tell("other"), 0);
        },
        0);
    // The second node already has a timer due in this frame, so one that is added to it on the way
    // could easily fire too early.
    later->schedule(
        "busy", [](float) {}, 0);
    frames();
    EXPECT_THAT(story, ElementsAre());
    frames();
    EXPECT_THAT(story, ElementsAre("own", "other"));
}

TEST_F(Frame, EveryKindOfCallbackMayRemoveItsOwnNodeAndTheNextInLine) {
    using Callback = std::function<void()>;
    // Each kind is armed on two nodes, and a sequence or spawn also calls twice, so another call
    // is waiting that must not come once the first has removed both nodes.
    const std::function<void(Node*, Callback)> kinds[] = {
        [](Node* owner, Callback call) {
            owner->schedule(
                "timer", [=](float) { call(); }, 0);
        },
        [](Node* owner, Callback call) {
            owner->runAction(act::sequence({act::call(call), act::call(call)}));
        },
        [](Node* owner, Callback call) {
            owner->runAction(act::spawn({act::call(call), act::call(call)}));
        },
        [](Node* owner, Callback call) { owner->runAction(act::repeatForever(act::call(call))); },
        [](Node* owner, Callback call) { owner->addTouchListener({.ended = [=](const Touch&) { call(); }}); },
        [](Node* owner, Callback call) { owner->setKeyListener([=](KeyCode) { call(); }); },
    };
    const int nodesBefore = Node::liveCount();
    for (const auto& arm : kinds) {
        Node* owners[] = {node->add(Node::create()), node->add(Node::create())};
        frames();
        story.clear();
        for (Node* owner : owners)
            arm(owner, [this, word = std::string(100, 'x')] {
                // A hundred characters do not fit into a string's own buffer in the common
                // libraries, so if the removal destroyed the running callback, word would be read
                // from freed memory.
                node->removeAllChildren();
                story.push_back(word); // the callback itself is still alive
            });
        input().releaseKey(KeyCode::Back);
        tap({1, 1});
        frames(2);
        EXPECT_EQ(story.size(), 1u) << "kind " << &arm - kinds;
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
}

TEST_F(Frame, AScreenThatRemovesItselfWhileEnteringLeavesNoChildRunning) {
    struct Quitter : Node {
        void onEnter() override {
            Node::onEnter();
            getParent()->removeFromParent();
        }
    };
    Node* screen = Node::create();
    screen->add(make<Quitter>());
    // Added after the Quitter, so the screen has already left when this child's turn to enter
    // would come.
    const Node* sibling = screen->add(Node::create());
    scene->addChild(screen);
    EXPECT_FALSE(sibling->isRunning());
}

TEST_F(Frame, UnfinishedLoadsThatHoldNodesAreGivenUpAtTheEnd) {
    const auto holder = [this] {
        const RefPtr<Node> held = scene->add(Node::create());
        held->runAction(act::delay(1));
        // The function owns the node, so giving it up without a call is not enough: it must also
        // be destroyed, or the node count stays above zero.
        return [held](auto&&...) { ADD_FAILURE(); };
    };
    scheduler().runOnMainThread(holder());
    pictures().loadAsync("absent.png", holder());
    http().start([] { return HttpResponse{}; }, holder());
    director.reset();
    EXPECT_EQ(Node::liveCount(), 0);
}

TEST_F(Frame, WhatAThreadHandsInOnceTheSchedulerHasGoneIsDropped) {
    const std::shared_ptr<MainThreadQueue> queue = scheduler().mainThreadQueue();
    director.reset();
    const auto witness = std::make_shared<int>();
    // Joined at once, so that the thread's own copy of the function is gone before the count is
    // read.
    std::thread([&] { queue->runOnMainThread([witness] { ADD_FAILURE(); }); }).join();
    EXPECT_EQ(witness.use_count(), 1) << "the function is gone";
}

TEST_F(Frame, ActionsCarryLeftOverTimeIntoTheNextStepAndEndExactly) {
    // Neither duration is a whole number of frames; ten rounds make exactly a second.
    node->runAction(act::sequence(
        {act::repeat(act::sequence({act::moveBy(0.06f, {10, 0}), act::delay(0.04f)}), 10), act::call(tell("done"))}));
    // A move takes 3.6 frames and a delay 2.4. Started only on whole frames they would take 4 and
    // 3, and ten rounds would last 70 frames instead of 60.
    frames(59);
    EXPECT_THAT(story, ElementsAre());
    frames();
    EXPECT_THAT(story, ElementsAre("done"));
    EXPECT_NEAR(node->getPosition().x, 100, 0.001);
}

TEST_F(Frame, ActionsRunSideBySideAtAChangingSpeed) {
    const RefPtr<Speed> speed = act::speed(act::spawn({act::moveBy(1, {100, 0}), act::bezierBy(1, {0, 80}, {0, 80}, {}),
                                                       act::fadeOut(1), act::scaleTo(1, 3), act::rotateBy(0.25f, 90)}),
                                           2);
    node->runAction(speed);
    frames(15);
    // 15 frames at speed 2 are half a second of action. The move gives x 50, and the curve, with
    // both control points at 80, gives y 3/8 + 3/8 of 80, or 60. Both add to the position instead
    // of setting it.
    EXPECT_NEAR((node->getPosition() - Vec2(50, 60)).length(), 0, 0.01);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
    EXPECT_NEAR(node->getScale().x, 2, 0.001);
    EXPECT_EQ(node->getRotation(), 90);

    // Half a second of action is left, which takes 60 frames at speed 0.5. The RefPtr keeps the
    // action readable after it has ended.
    speed->setSpeed(0.5f);
    frames(59);
    EXPECT_EQ(speed->getTarget(), node);
    frames();
    EXPECT_EQ(speed->getTarget(), nullptr);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Frame, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    Sprite* sprite = scene->add(Sprite::create());
    sprite->runAction(act::animate(pictures().getFrames("wave_", 3), 0.1f));
    // Each picture lasts 6 frames, and starting from frame 3 puts the looks at 3, 9, 15 and 21,
    // well away from the changes at 6 and 12.
    frames(3);
    for (int look = 0; look < 4; ++look, frames(6))
        story.push_back(sprite->getPicture());
    EXPECT_THAT(story, ElementsAre("wave_0", "wave_1", "wave_2", "wave_2"));
}

} // namespace
