/*
 * Routes one finger and the released keys to listeners in the running scene. A touch down asks the
 * listeners it can reach and records those that accept as claims; moves and the release then go to
 * these claims alone, until the touch ends, is cancelled or is captured by one node. Handlers may
 * change the claims while they run, so the loops work on copies or on a list taken out beforehand.
 */
#include "engine/Input.h"

#include "engine/Director.h"
#include "engine/EditBox.h"

#include <algorithm>

namespace engine {

std::vector<Input::Claim> Input::listenersAt(Vec2 location) {
    std::vector<Claim> listeners;
    const auto reachable = [location](const Node& node) {
        // Only a clipping node is tested against the location here; whether a listener's own node
        // was hit is left to its `began`.
        return node.isVisible() && (!node.isClipping() || node.containsWorldPoint(location));
    };
    if (Scene* scene = director().getRunningScene())
        scene->walk(reachable, [&](Node& node) {
            for (const auto& listener : node.m_touchListeners)
                listeners.push_back({&node, listener});
        });
    // The walk's last node comes first, and so does the last listener of each node.
    std::ranges::reverse(listeners);
    return listeners;
}

void Input::touchDown(Vec2 location) {
    cancelTouch();
    EditBox::endEditing();
    m_touch = {location, location, location};

    const Node* swallower = nullptr;
    const std::vector<Claim> candidates = listenersAt(location);
    for (const Claim& candidate : candidates) {
        const auto listener = candidate.listener.lock();
        if (!listener || !candidate.node->isActive())
            continue;
        // Once a listener that does not share has claimed the touch, only a scrolling one on an
        // ancestor may still join. A scroll view thus hears of a touch that a button inside it
        // holds, and can capture it when a drag begins.
        if (swallower && !(listener->mode == TouchMode::Scroll && swallower->isDescendantOf(candidate.node)))
            continue;
        // A listener without `began` accepts every touch offered to it.
        if (listener->began && !listener->began(m_touch))
            continue;
        m_claims.push_back(candidate);
        if (listener->mode != TouchMode::Share)
            swallower = candidate.node;
    }
}

void Input::touchMove(Vec2 location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    for (const Claim& claim : std::vector(m_claims)) {
        // An earlier handler in this loop may have captured the touch, so each claim is checked
        // against the present list.
        const bool stillHeld =
            std::ranges::any_of(m_claims, [&](const Claim& held) { return held.node == claim.node; });
        if (stillHeld && claim.node->isActive())
            notify(claim, &TouchListener::moved);
    }
}

void Input::touchUp(Vec2 location) {
    // Listeners get a last move first if the finger is lifted elsewhere.
    if (location != m_touch.location)
        touchMove(location);
    for (const Claim& claim : std::exchange(m_claims, {}))
        notify(claim, claim.node->isActive() ? &TouchListener::ended : &TouchListener::cancelled);
}

void Input::cancelTouch() {
    captureTouch(nullptr);
}

void Input::captureTouch(const Node* node) {
    // With a null node no claim matches, and all are cancelled.
    for (const Claim& claim : std::exchange(m_claims, {})) {
        if (claim.node == node)
            m_claims.push_back(claim);
        else
            notify(claim, &TouchListener::cancelled);
    }
}

void Input::notify(const Claim& claim, Handler handler) const {
    if (const auto listener = claim.listener.lock(); listener && (*listener).*handler)
        ((*listener).*handler)(m_touch);
}

void Input::releaseKey(KeyCode key) {
    EditBox::endEditing();
    std::vector<RefPtr<Node>> listening;
    if (Scene* scene = director().getRunningScene())
        scene->walk([](const Node&) { return true; },
                    [&](Node& node) {
                        if (node.m_keyListener)
                            listening.emplace(listening.begin(), &node);
                    });
    for (Node* node : listening)
        if (const auto listener = node->m_keyListener; listener && node->isActive())
            listener(key);
}

} // namespace engine
