#pragma once

#include "engine/core/function_ref.h"
#include "engine/effects/effect_look.h"

namespace drevan {

/// An emitter at work. Particles are never stored: each is worked out from the seed and its age when it is drawn, so an
/// effect that nobody sees costs nothing and lasts just as long.
struct Emission {
    const Emitter* emitter = nullptr;
    uint32_t seed = 0;
    double age = 0;
    /// The age after which nothing more is born.
    double cutOff = 0;

    bool finished() const { return age >= cutOff + emitter->life.max; }
};

/// One particle at one moment, in the units of its effect.
struct Particle {
    /// In the effect's own space; `across` is then added along the axes of the picture.
    Vec3 position{0};
    Vec2 across{0};
    /// The rates of those two.
    Vec3 velocity{0};
    Vec2 acrossVelocity{0};
    Vec2 size{1};
    float angle = 0;
    Color color;
};

/// Visits the living particles, oldest first.
void ForEachParticle(const Emission& emission, Color tint, FunctionRef<void(const Particle&)> visit);

} // namespace drevan
