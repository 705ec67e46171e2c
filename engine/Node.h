// The scene graph. A node owns its children; it also carries its own timers, actions and listeners, which rest
// while it is off the stage or paused. A removed node lives to the end of the frame, so anything may remove
// anything from inside a callback.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct Placement;

/// What a node shows, for tools that inspect the screen.
struct NodeDescription {
    std::string_view kind = "node";
    std::string picture;
    std::string text;
    bool enabled = true;
};

class Node;

/// Names a timer of a node: by the member function that it calls, or by a word.
struct TimerKey {
    using Member = void (Node::*)(float);

    TimerKey(const char* word) : name(word) {}
    template <class T>
    TimerKey(void (T::*function)(float)) : member(static_cast<Member>(function)) {}
    bool operator==(const TimerKey&) const = default;

    Member member = nullptr;
    std::string name;
};

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kRepeatForever = -1;

    Node();
    ~Node() override;

    static Node* create() { return make<Node>(); }
    static int liveCount();

    // The tree. Children are drawn by rising z order, then in the order of arrival; negative ones behind the parent.
    void addChild(Node* child, int zOrder = 0);
    /// Places a child, adds it and hands it back.
    template <class T>
    T* add(T* child, Vec2 position = {}, int zOrder = 0) {
        child->setPosition(position);
        addChild(child, zOrder);
        return child;
    }
    /// Also ends the timers and actions of the node and of all below it.
    void removeFromParent();
    void removeAllChildren();
    void setLocalZOrder(int zOrder);
    Node* getParent() const { return m_parent; }
    /// In drawing order. Copy the list before changing the tree in a loop over it.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    bool isDescendantOf(const Node* ancestor) const;

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }

    // Geometry. The node's anchor stands at its position; its own coordinates start at its bottom left corner.
    void setPosition(Vec2 position) { m_position = position; }
    Vec2 getPosition() const { return m_position; }
    void setAnchorPoint(Vec2 anchorPoint) { m_anchor = anchorPoint; }
    Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size size) { m_size = size; }
    Size getContentSize() const { return m_size; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { m_scale = {scaleX, scaleY}; }
    Vec2 getScale() const { return m_scale; }
    /// In degrees, clockwise.
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    Transform toParent() const;
    Transform toWorld() const;
    Rect localBox() const { return {{}, m_size}; }
    Rect getBoundingBox() const { return toParent().bounds(localBox()); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    bool containsWorldPoint(Vec2 world) const { return localBox().contains(convertToNodeSpace(world)); }

    // Looks. Opacity passes on to the children; the colour is the node's own.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setColor(Color color) { m_color = color; }
    Color getColor() const { return m_color; }
    /// Cuts the children's pictures and touches to the node's box.
    void setClipping(bool clips) { m_clips = clips; }
    bool isClipping() const { return m_clips; }

    void render(Renderer& renderer, const Placement& parent);
    /// Calls `visit` for this node and its descendants in drawing order, without the subtrees that fail `enter`.
    void walk(const std::function<bool(const Node&)>& enter, const std::function<void(Node&)>& visit);
    virtual NodeDescription describe() const { return {}; }

    // The stage. Overrides call these first.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    /// Rests the node's own timers, actions and listeners; its children go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isActive() const { return m_running && !m_paused; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();

    // Timers. One fires every `interval` seconds (every frame for 0), `repeat` + 1 times. Arming a timer that is
    // armed leaves it running.
    void schedule(TimerKey key, std::function<void(float)> callback, float interval, int repeat = kRepeatForever);
    template <class T>
    void schedule(void (T::*function)(float), float interval = 0, int repeat = kRepeatForever) {
        schedule(function, std::bind_front(function, static_cast<T*>(this)), interval, repeat);
    }
    void scheduleOnce(TimerKey key, std::function<void()> callback, float delay);
    template <class T>
    void scheduleOnce(void (T::*function)(float), float delay) {
        schedule(function, delay, 0);
    }
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    // Listeners. The key listener hears released keys, also while the node is hidden.
    TouchListener* addTouchListener(TouchListener listener);
    void setKeyListener(std::function<void(KeyCode)> listener) { m_keyListener = std::move(listener); }

protected:
    /// Draws the node's own picture into `localBox()`.
    virtual void draw(Renderer&, const Placement&) {}
    /// Spares the drawing of whole children whose own box is out of view. For long lists, whose rows keep their
    /// content inside their box.
    void cullChildren() { m_cullsChildren = true; }

private:
    friend class Input;
    friend class Scheduler;

    struct Timer {
        TimerKey key;
        std::function<void(float)> callback;
        double interval;
        int repeatsLeft;
        unsigned armedInFrame;
        double elapsed = 0;
        bool armed = true;
    };

    void insertByZOrder(Node* child);
    void leaveParent();
    void cleanup();
    void advanceTimers(double seconds);
    void advanceActions(double seconds);
    bool hasWork() const { return !m_timers.empty() || !m_actions.empty(); }

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::string m_name;
    int m_tag = kNoTag;
    int m_zOrder = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_clips = false;
    bool m_cullsChildren = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_knownToScheduler = false;

    // Ended timers and stopped actions stay in these lists until the node's next turn, so a callback never
    // destroys what is calling it.
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<RefPtr<Action>> m_actions;
    std::vector<std::shared_ptr<TouchListener>> m_touchListeners;
    std::function<void(KeyCode)> m_keyListener;
};

/// A node as large as the screen, anchored at its bottom left.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }
};

/// The root of one screen.
class Scene : public Layer {
public:
    /// A scene that holds `content`, or an empty one for null.
    static Scene* create(Node* content = nullptr);
};

/// The size of the screen in design coordinates, and its middle.
Size visibleSize();
Vec2 visibleCentre();

} // namespace engine
