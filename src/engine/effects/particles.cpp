/*
 * Works out each particle from the seed, its index and the age of its emission. ForEachParticle
 * finds the indexes that can be alive and gives each its own Dice; Move then sets place and
 * velocity, and Dress, which adds to what Move wrote, sets size, angle and colour. All draws of a
 * particle come from one sequence, so adding, removing or reordering one changes those after it.
 */
#include "engine/effects/particles.h"

namespace drevan {
namespace {

/// The draws of one particle. They never touch the game's random source, so drawing cannot change a battle.
class Dice {
public:
    Dice(uint32_t seed, int64_t index) : _state((uint64_t(seed) << 32) ^ uint64_t(index)) {}

    /// In [0, 1).
    float Share() {
        // These are the steps of SplitMix64 less its last shift, which would not alter the 24 top
        // bits taken here. A float holds 24 bits exactly, so the share never rounds up to 1.
        uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return float(bits >> 40) / float(1 << 24);
    }
    float From(Spread spread) { return spread.At(Share()); }

private:
    uint64_t _state;
};

float ValueOr(const Curve& curve, float time, float fallback) {
    return curve.keys.empty() ? fallback : curve.Evaluate(time);
}

void Move(Particle& particle, const Emitter& emitter, Dice& dice, float headingShare, float age) {
    const float speed = dice.From(emitter.speed);
    const float slowed = std::exp(-emitter.drag * age);
    // With drag, the way covered is the integral of the falling speed: speed 4 and drag 2 approach
    // a distance of 2. Zero drag would divide by zero and takes the plain product instead.
    const float distance = dice.From(emitter.radius) + speed * (emitter.drag > 0 ? (1 - slowed) / emitter.drag : age);
    const float heading = (emitter.heading.At(headingShare) + emitter.orbit * age) * kDegreesToRadians;
    const Vec2 outwards(std::cos(heading), std::sin(heading));
    const Vec2 offset = outwards * distance;
    const Vec2 rate = outwards * speed * slowed + Vec2(-offset.y, offset.x) * emitter.orbit * kDegreesToRadians;

    const float rise = dice.From(emitter.rise);
    // Braces make the three draws run from left to right, which parentheses would not promise.
    const Vec3 scatter = Vec3{dice.Share(), dice.Share(), dice.Share()} * 2.0f - 1.0f;
    particle.position = emitter.at + emitter.area * scatter + kUp * (rise - emitter.gravity * age / 2) * age;
    particle.velocity = kUp * (rise - emitter.gravity * age);
    if (emitter.plane == Emitter::Plane::View) {
        particle.across = offset;
        particle.acrossVelocity = rate;
    } else {
        particle.position += Vec3(offset.x, 0, offset.y);
        particle.velocity += Vec3(rate.x, 0, rate.y);
    }
}

void Dress(Particle& particle, const Emitter& emitter, Dice& dice, Color tint, float age, float progress) {
    const float height = dice.From(emitter.size) * ValueOr(emitter.grow, progress, 1);
    particle.size = {height * emitter.aspect * ValueOr(emitter.stretch, progress, 1), height};
    particle.across.x += emitter.slide.Evaluate(progress);
    particle.angle = dice.From(emitter.angle);
    particle.angle += dice.From(emitter.spin) * age;
    const Color color = emitter.color.value_or(tint);
    particle.color = Lerp(color, kWhite, emitter.heat.Evaluate(progress))
                         .WithAlpha(color.a * emitter.alpha * Clamp01(emitter.fade.Evaluate(progress)));
}

} // namespace

void ForEachParticle(const Emission& emission, Color tint, FunctionRef<void(const Particle&)> visit) {
    const Emitter& emitter = *emission.emitter;
    const double elapsed = emission.age - emitter.delay;
    const double interval = double(emitter.span) / emitter.count;
    // Skips what is dead even at the longest life: with 10 elapsed, a life of at most 2 and an
    // interval of 0.5, the first index is 16, born at 8.
    const int64_t first = emitter.endless ? std::max<int64_t>(0, ToInt64((elapsed - emitter.life.max) / interval)) : 0;
    for (int64_t index = first; emitter.endless || index < emitter.count; ++index) {
        const double born = double(index) * interval;
        // Births never go back in time, so the first one that is too late ends the loop, which has
        // no other end for an endless emitter. The small margin keeps rounding from losing a
        // particle due right at the cut-off.
        if (born > elapsed || born + emitter.delay > emission.cutOff + 1e-4) {
            break;
        }
        Dice dice(emission.seed, index);
        const float age = float(elapsed - born);
        const float life = dice.From(emitter.life);
        if (age >= life) {
            continue;
        }
        // A burst gives each particle a sector of its own, so that a few of them still go off evenly.
        const float share = dice.Share();
        Particle particle;
        // In a burst of 4, index 2 with a share of 0.5 heads for (2 + 0.5) / 4 = 0.625 of the
        // spread.
        Move(particle, emitter, dice, interval > 0 ? share : (float(index) + share) / float(emitter.count), age);
        Dress(particle, emitter, dice, tint, age, age / life);
        visit(particle);
    }
}

} // namespace drevan
