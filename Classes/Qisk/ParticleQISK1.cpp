/*
 * Sends out all its particles in one burst by deriving the rate from the total: 700 particles in
 * 0.1 seconds make 7000 a second.
 */
#include "Qisk/ParticleQISK1.h"

namespace NsQisk {

ParticleQISK1::ParticleQISK1(int totalParticles) {
    constexpr float kDuration = 0.1f;
    setPosition(engine::visibleCentre());
    start({.totalParticles = totalParticles,
           .duration = kDuration,
           .emissionRate = static_cast<float>(totalParticles) / kDuration,
           .speed = {200, 100},
           .angle = {90, 360},
           .life = {5, 2},
           .size = {15, 10},
           .startColor = engine::kWhite,
           .endColor = {255, 255, 255, 0}});
}

} // namespace NsQisk
