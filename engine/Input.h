// Hands the finger and the keys to the running scene's listeners, top first. The director owns it; the view or a
// headless host feeds it.
#pragma once

#include "engine/Node.h"

#include <memory>
#include <vector>

namespace engine {

class Input {
public:
    void touchDown(Vec2 location);
    void touchMove(Vec2 location);
    void touchUp(Vec2 location);
    /// Ends the present touch, if there is one, without an outcome.
    void cancelTouch();
    /// Leaves the present touch to `node` alone and cancels it for everybody else, as a drag does to the button
    /// on which it began.
    void captureTouch(const Node* node);

    void releaseKey(KeyCode key);

private:
    struct Claim {
        RefPtr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static std::vector<Claim> listenersAt(Vec2 location);
    void notify(const Claim& claim, Handler handler) const;

    Touch m_touch;
    std::vector<Claim> m_claims;
};

Input& input();

} // namespace engine
