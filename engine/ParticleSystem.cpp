/*
 * Emits particles at a set rate for a set time, then moves, ages and draws them. start() schedules
 * advance(), which does all the changing and ends its own timer once the emission is over and the
 * last particle has gone; draw() only reads what it leaves.
 */
#include "engine/ParticleSystem.h"

#include "base/Random.h"
#include "engine/Pictures.h"

#include <algorithm>

namespace engine {
namespace {

float pick(ParticleSystem::Spread spread) {
    return base::randomBetween(spread.value - spread.variance, spread.value + spread.variance);
}

Color blend(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) { return static_cast<std::uint8_t>(std::lerp(a, b, progress)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

// Particles of an earlier run stay and fly on under the new emitter's gravity and colours.
void ParticleSystem::start(Emitter emitter) {
    m_emitter = std::move(emitter);
    m_timeLeft = m_emitter.duration;
    m_owed = 0;
    schedule(&ParticleSystem::advance);
}

void ParticleSystem::advance(float seconds) {
    const float emitting = std::min(seconds, m_timeLeft);
    m_timeLeft -= emitting;
    // Rounds to whole particles and carries the rest. At 30 per second and frames of 0.02 seconds,
    // 0.6 is owed: one goes out and -0.4 remains, then 0.2 gives none and 0.8 gives one. Particles
    // over the limit are dropped, not postponed.
    for (m_owed += emitting * m_emitter.emissionRate; m_owed > 0.5f; --m_owed)
        if (std::ssize(m_particles) < m_emitter.totalParticles)
            emit();

    for (Particle& particle : m_particles) {
        particle.velocity += m_emitter.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_timeLeft <= 0 && m_particles.empty())
        unschedule(&ParticleSystem::advance);
}

void ParticleSystem::emit() {
    const float angle = toRadians(pick(m_emitter.angle));
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(m_emitter.speed);
    m_particles.push_back({{}, velocity, pick(m_emitter.size), pick(m_emitter.life)});
}

void ParticleSystem::draw(Renderer& renderer, const Placement& placement) {
    const SpriteFrame& frame = pictures().get(m_emitter.picture);
    for (const Particle& particle : m_particles) {
        const Size size{particle.size, particle.size};
        const Rect box{particle.position - size.centre(), size};
        // advance() has removed whatever reached its life, so the life is above 0 here and the
        // quotient below 1.
        const Color color = blend(m_emitter.startColor, m_emitter.endColor, particle.age / particle.life);
        if (frame.texture)
            renderer.draw(*frame.texture, frame.rect, box, placement, color);
        else
            renderer.fill(box, placement, color);
    }
}

} // namespace engine
