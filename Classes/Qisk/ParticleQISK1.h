// One burst of white sparks from the middle of the screen.
#pragma once

#include "engine/ParticleSystem.h"

namespace NsQisk {

class ParticleQISK1 : public engine::ParticleSystem {
public:
    explicit ParticleQISK1(int totalParticles);

    static ParticleQISK1* create() { return createWithTotalParticles(700); }
    static ParticleQISK1* createWithTotalParticles(int count) { return engine::make<ParticleQISK1>(count); }
};

} // namespace NsQisk
