// A burst or stream of small fading squares, or of a picture, that fly from the node's origin under gravity.
#pragma once

#include "engine/Node.h"

namespace engine {

struct SpriteFrame;

class ParticleSystem : public Node {
public:
    /// Each particle draws its own value from `value` ± `variance`.
    struct Spread {
        float value = 0;
        float variance = 0;
    };

    struct Emitter {
        int totalParticles = 0; ///< alive at one time, at most
        float duration = 0;     ///< of the emission, in seconds
        float emissionRate = 0; ///< per second
        Vec2 gravity;
        Spread speed;
        Spread angle; ///< in degrees, anticlockwise from the right
        Spread life;
        Spread size;
        Color startColor;
        Color endColor;
        std::string picture; ///< none gives plain squares
    };

    void start(Emitter emitter);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float life;
        float age = 0;
    };

    void advance(float seconds);
    void emit();
    void draw(Renderer& renderer, const Placement& placement) override;

    Emitter m_emitter;
    std::vector<Particle> m_particles;
    float m_timeLeft = 0;
    float m_owed = 0; ///< particles that the rate has earned and that are not out yet
};

} // namespace engine
