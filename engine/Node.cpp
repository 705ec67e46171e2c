/*
 * Keeps a tree in which every child list stays sorted by z order, so drawing and walking need no
 * sorting of their own. Entering, leaving, rendering and cleaning up pass recursively from a node
 * to its children, while timers and actions advance node by node, and only while the node is
 * active. Stopping an action or disarming a timer leaves its entry in the list; the node's next
 * advance erases it, so callbacks may end anything, themselves included.
 */
#include "engine/Node.h"

#include "base/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    if (m_knownToScheduler)
        scheduler().forget(this);
    stopAllActions();
    // A child that is also held elsewhere outlives this node, and its plain parent pointer would
    // dangle.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

int Node::liveCount() {
    return liveNodes;
}

// A child that already has a parent is refused, not moved; it must be removed from the old one
// first.
void Node::addChild(Node* child, int zOrder) {
    if (!base::verify(child && !child->m_parent, "a child exists and has no parent yet"))
        return;
    child->m_parent = this;
    child->m_zOrder = zOrder;
    // Inserted before it enters, so its handler finds it in the tree. Below a node that is off the
    // stage it enters later, through the parent's onEnter().
    insertByZOrder(child);
    if (m_running)
        child->onEnter();
}

void Node::insertByZOrder(Node* child) {
    // The upper bound lies behind equal values, which keeps the order of arrival: into z orders 0,
    // 0, 1 a new 0 goes third.
    m_children.emplace(std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder), child);
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    // The parent's list may hold the last reference, and leaveParent() still works on this node
    // after the erase.
    keepForFrame();
    std::erase(m_parent->m_children, this);
    leaveParent();
}

void Node::removeAllChildren() {
    // The list is emptied before any handler runs, so a child that a handler adds here neither
    // disturbs the loop nor gets removed by it.
    for (Node* child : std::exchange(m_children, {})) {
        child->keepForFrame();
        child->leaveParent();
    }
}

// Expects the node to be out of the parent's list already. Exit handlers run before the cleanup,
// so timers and actions that they start on this node are ended as well.
void Node::leaveParent() {
    m_parent = nullptr;
    if (m_running)
        onExit();
    cleanup();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : m_children)
        child->cleanup();
}

void Node::setLocalZOrder(int zOrder) {
    // An unchanged value keeps the node's place among its equals; a changed one puts it behind
    // those already there.
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    keepForFrame();
    std::erase(m_parent->m_children, this);
    m_parent->insertByZOrder(this);
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(m_children, tag, &Node::m_tag);
    return child == m_children.end() ? nullptr : child->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(m_children, name, &Node::m_name);
    return child == m_children.end() ? nullptr : child->get();
}

// A node does not count as its own descendant.
bool Node::isDescendantOf(const Node* ancestor) const {
    return m_parent && (m_parent == ancestor || m_parent->isDescendantOf(ancestor));
}

// The axes are turned and scaled first, since the anchor's offset depends on them. At position
// (100, 50), with anchor (0.5, 0.5), size 40 x 20, scale 2 and no rotation, the shift is (100 -
// 40, 50 - 20) = (60, 30).
Transform Node::toParent() const {
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float cosine = std::cos(toRadians(m_rotation));
        const float sine = std::sin(toRadians(m_rotation));
        transform = {Vec2{cosine, -sine} * m_scale.x, Vec2{sine, cosine} * m_scale.y, {}};
    }
    transform.shift = m_position - transform.applyToVector({m_anchor.x * m_size.width, m_anchor.y * m_size.height});
    return transform;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::render(Renderer& renderer, const Placement& parent) {
    if (!m_visible)
        return;
    const Placement own{parent.transform * toParent(), parent.opacity * m_opacity / 255};
    // A clipping node shows nothing outside its box, so it can always be tested. Other nodes need
    // a parent that asks for culling and a size, because an empty box tells nothing about where
    // the content lies.
    const bool mayBeCulled = m_clips || (m_parent && m_parent->m_cullsChildren && !m_size.isEmpty());
    if (mayBeCulled && !renderer.isInView(own.transform.bounds(localBox())))
        return;

    if (m_clips)
        renderer.pushClip(own.transform.bounds(localBox()));
    // Negative z orders form the front of the sorted list. The iterator is carried on across
    // draw(), which therefore must not change the children.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->render(renderer, own);
    draw(renderer, own);
    for (; child != m_children.end(); ++child)
        (*child)->render(renderer, own);
    if (m_clips)
        renderer.popClip();
}

// Goes in the order of render(). Iterators into the child lists stay open during the calls, so
// neither function may add or remove children of a node being walked.
void Node::walk(const std::function<bool(const Node&)>& enter, const std::function<void(Node&)>& visit) {
    if (!enter(*this))
        return;
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->walk(enter, visit);
    visit(*this);
    for (; child != m_children.end(); ++child)
        (*child)->walk(enter, visit);
}

// A child's handler may add or remove its siblings, hence the copies and the tests.
void Node::onEnter() {
    // Set before the children enter: one that a handler adds is missing from the copy below and
    // enters through addChild() instead.
    m_running = true;
    for (Node* child : std::vector(m_children))
        if (m_running && child->m_parent == this && !child->m_running)
            child->onEnter();
}

void Node::onExit() {
    m_running = false;
    for (Node* child : std::vector(m_children))
        if (child->m_running)
            child->onExit();
}

Action* Node::runAction(Action* action) {
    if (!base::verify(action && !action->getTarget(), "an action exists and is not running yet"))
        return action;
    // A leftover entry would pass the target test again beside the new one, and the action would
    // be stepped twice a frame.
    std::erase(m_actions, action); // its last run may have been stopped in this frame
    m_actions.emplace_back(action);
    action->startWithTarget(this);
    scheduler().watch(this);
    return action;
}

void Node::stopAllActions() {
    for (Action* action : m_actions)
        if (action->getTarget() == this)
            action->stop();
}

void Node::advanceActions(double seconds) {
    // An action that a callback starts waits for the next frame.
    const std::size_t count = m_actions.size();
    // A callback can shorten the list through runAction(), hence the fresh size, and can pause or
    // remove this node, which ends the round.
    for (std::size_t index = 0; index < std::min(count, m_actions.size()) && isActive(); ++index) {
        // Holds the action through its step, whatever its callbacks do to the list.
        const RefPtr<Action> action = m_actions[index];
        if (action->getTarget() != this)
            continue;
        action->step(seconds);
        if (action->isDone())
            action->stop();
    }
    std::erase_if(m_actions, [this](const Action* action) { return action->getTarget() != this; });
}

void Node::schedule(TimerKey key, std::function<void(float)> callback, float interval, int repeat) {
    if (isScheduled(key))
        return;
    // Each timer has its own allocation, so the reference in advanceTimers() survives a callback
    // that makes the list grow.
    m_timers.push_back(
        std::make_unique<Timer>(Timer{std::move(key), std::move(callback), interval, repeat, scheduler().m_frame}));
    scheduler().watch(this);
}

void Node::scheduleOnce(TimerKey key, std::function<void()> callback, float delay) {
    schedule(
        std::move(key), [callback = std::move(callback)](float) { callback(); }, delay, 0);
}

void Node::unschedule(const TimerKey& key) {
    for (const auto& timer : m_timers)
        if (timer->key == key)
            timer->armed = false;
}

void Node::unscheduleAll() {
    for (const auto& timer : m_timers)
        timer->armed = false;
}

bool Node::isScheduled(const TimerKey& key) const {
    return std::ranges::any_of(m_timers, [&](const auto& timer) { return timer->armed && timer->key == key; });
}

void Node::advanceTimers(double seconds) {
    // Timers added by callbacks are reached by this loop too; the frame number tells them apart.
    for (std::size_t index = 0; index < m_timers.size() && isActive(); ++index) {
        Timer& timer = *m_timers[index];
        if (timer.armedInFrame == scheduler().m_frame)
            continue; // armed by another timer just now, so none of this frame's time is its own
        const double period = timer.interval > 0 ? timer.interval : seconds;
        timer.elapsed += seconds;
        // A long frame is made up for by several calls: with interval 0.5 and 1.2 seconds elapsed,
        // two calls follow and 0.2 carries over. The tolerance lets a sum of frame times that
        // rounding left just short still fire now.
        while (timer.armed && isActive() && timer.elapsed > period - kTimeTolerance) {
            timer.elapsed -= period;
            // Disarmed before its last call, so that the callback can arm it again.
            if (timer.repeatsLeft != kRepeatForever && timer.repeatsLeft-- == 0)
                timer.armed = false;
            timer.callback(static_cast<float>(period));
            if (timer.interval <= 0)
                break;
        }
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->armed; });
}

TouchListener* Node::addTouchListener(TouchListener listener) {
    // Allocated singly, so the returned pointer stays good when more listeners are added.
    return m_touchListeners.emplace_back(std::make_shared<TouchListener>(std::move(listener))).get();
}

Layer::Layer() {
    setContentSize(visibleSize());
}

Scene* Scene::create(Node* content) {
    auto* scene = make<Scene>();
    if (content)
        scene->addChild(content);
    return scene;
}

Vec2 visibleCentre() {
    return visibleSize().centre();
}

} // namespace engine
