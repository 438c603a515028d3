#pragma once

#include "engine/core/asset.h"
#include "engine/core/curve.h"
#include "engine/render/shader.h"

namespace drevan {

struct Sprite;

/// A number that each particle draws for itself. Written "2" or "1 3".
struct Spread {
    float min = 0;
    float max = 0;

    static bool ParseShortForm(std::string_view text, Spread& spread);
    float At(float share) const { return Mix(min, max, share); }

    RECORD(Spread);
};

/// One stream of particles that look and move alike. docs/effects.md explains each field.
struct Emitter {
    NESTED_ENUM(Kind, Picture, Caption, Ripple);
    /// Where particles fly: across the picture, or level with the ground.
    NESTED_ENUM(Plane, View, Ground);

    Kind kind = Kind::Picture;
    std::shared_ptr<Sprite> sprite;
    BlendMode blend = BlendMode::Additive;
    bool occluded = false;
    bool lit = false;

    /// The triggers that start it; with none it starts with the effect.
    std::vector<int> on;
    /// The triggers after which it emits no more.
    std::vector<int> until;
    float delay = 0;
    /// That many particles are born evenly over `span` seconds, once or for ever.
    int count = 1;
    float span = 0;
    bool endless = false;
    Spread life{0.5f, 0.5f};

    Plane plane = Plane::View;
    Vec3 at{0};
    Vec3 area{0};
    Spread heading{0, 360};
    Spread radius;
    Spread speed;
    Spread rise;
    float drag = 0;
    float gravity = 0;
    float orbit = 0;
    Curve slide;

    Spread size{1, 1};
    float aspect = 1;
    Curve grow;
    Curve stretch;
    Spread angle;
    Spread spin;
    bool align = false;
    bool flat = false;
    float slant = 0;

    /// None: the tint of the instance.
    std::optional<Color> color;
    float alpha = 1;
    Curve fade = Curve::Linear(0, 1, 1, 0);
    /// How far the colour is whitened, over a particle's life.
    Curve heat;

    /// Seconds from its start to the birth of its last particle.
    float emissionTime() const;

    RECORD(Emitter);
};

/// What an effect shows: its emitters, from back to front. Stored as a "*.effect" file.
struct EffectLook : Asset {
    std::vector<Emitter> emitters;

    /// Throws `DamagedData` for an emitter that could not be drawn or would never end.
    void Validate() const;

    RECORD(EffectLook);
};

} // namespace drevan
