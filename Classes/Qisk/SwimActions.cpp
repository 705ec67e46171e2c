/*
 * Turns a node along its own movement, measured between steps, and moves a node along an arc by
 * progress.
 */
#include "Qisk/SwimActions.h"

#include "Qisk/MathAide.h"
#include "Qisk/QiskRules.h"
#include "engine/Node.h"

using namespace engine;

namespace NsQisk {

void ArctionFish::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_lastPosition = target->getPosition();
}

double ArctionFish::step(double) {
    constexpr float kLeastMoveSquared = 0.0001f;
    const Vec2 move = getTarget()->getPosition() - m_lastPosition;
    // Moves under 0.01 are skipped without updating m_lastPosition, so slow movement adds up until
    // its direction is clear.
    if (move.x * move.x + move.y * move.y >= kLeastMoveSquared) {
        // Rightwards is heading pi/2 and gives 0, upwards is pi and gives -90 degrees.
        getTarget()->setRotation(SwitchAngle(kPi / 2 - GetAngleByXY(move), true, false));
        m_lastPosition = getTarget()->getPosition();
    }
    return 0;
}

Vec2 CircleBy::Arc::pointAt(float progress) const {
    return centre + onCircle(radius, startAngle + progress * sweepAngle);
}

void CircleBy::update(float progress) {
    getTarget()->setPosition(m_arc.pointAt(progress));
}

} // namespace NsQisk
