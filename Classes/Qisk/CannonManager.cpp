/*
 * Passes what happens at a chair on to that seat's cannon. Callers use headings and points of the
 * whole screen, and these are converted here into the frame of the seat, which may be turned.
 */
#include "Qisk/CannonManager.h"

#include "Core/Widgets.h"
#include "Qisk/pos_define.h"
#include "base/Saturating.h"

using namespace engine;

namespace NsQisk {
namespace {

// Takes the seat's own turn out of the heading, since the cannon node is already turned with its
// seat. `GetAngle` goes the opposite way.
float cannonAngle(Chair chair, float heading) {
    return SwitchAngle(kPi - heading - toRadians(seatRotation(chair)), true, false);
}

} // namespace

CannonManager::CannonManager(const GameConfig& config)
    : m_cannons(addAtSeats<CannonAni>(this, [&](Chair chair) { return hidden(make<CannonAni>(config, chair)); })) {}

void CannonManager::SetMeChairID(Chair chair) {
    for (CannonAni* cannon : m_cannons)
        cannon->SetSpecial(cannon == GetCannonAni(chair));
    SetUserEnter(chair);
}

void CannonManager::SetNameScore(Chair chair, std::string_view gbkName, std::int64_t score) {
    SetUserEnter(chair);
    apply(chair, &CannonAni::SetNameScore, gbkName, score);
}

void CannonManager::SetFishScore(Chair chair, std::int64_t change) {
    // A change and not a new total: 500 with a change of -20 shows 480.
    apply(chair, &CannonAni::SetFishScore, base::saturatingAdd(GetFishScore(chair), change));
}

void CannonManager::AddGetScore(Chair chair, Vec2 from, std::int64_t score) {
    if (CannonAni* cannon = GetCannonAni(chair); cannon && score > 0)
        cannon->AddGetScore(cannon->convertToNodeSpace(from), score);
}

void CannonManager::SetCurrentAngle(Chair chair, float heading) {
    apply(chair, &CannonAni::SetAngle180, cannonAngle(chair, heading));
}

float CannonManager::GetAngle(Chair chair) const {
    return isChair(chair) ? SwitchAngle(180 - m_cannons[chair]->angle() - seatRotation(chair), false, true) : 0;
}

void CannonManager::Fire(Chair chair, float heading) {
    // A hidden cannon does not fire.
    if (CannonAni* cannon = GetCannonAni(chair); cannon && cannon->isVisible())
        cannon->Fire(cannonAngle(chair, heading));
}

void CannonManager::Fire(Chair chair, float heading, std::int32_t multiple, BulletKind kind) {
    // The multiple goes first because it selects a bullet kind of its own, which would replace the
    // one given. The shot comes last, since its frames depend on the kind.
    SetCannonMulriple(chair, multiple);
    Switch(chair, kind);
    Fire(chair, heading);
}

} // namespace NsQisk
