#pragma once

#include <memory>

#include "engine/core/service.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

ENUM(FogMode, Linear = 1, Exponential, ExponentialSquared);

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color color{0.5f, 0.5f, 0.5f, 1};
    /// For the exponential modes.
    float density = 0.01f;
    /// For the linear mode.
    float start = 0;
    float end = 300;

    RECORD(Fog);
};

/// The light, fog and sky that all cameras share.
struct Atmosphere {
    /// The brightness of what no light reaches.
    Color ambient{0.56f, 0.54f, 0.68f, 1};
    Fog fog;
    /// Drawn all round by cameras that clear to the sky; "Sky/Gradient" suits.
    std::shared_ptr<Material> sky;

    static Atmosphere& Current();
    /// With the oldest running `Light`, or daylight from above when there is none.
    Painter::Shading ToShading() const;

    RECORD(Atmosphere);
};

/// Gives a scene its atmosphere: sets the current one when enabled, and resets it when disabled.
class SceneAtmosphere : public Component {
public:
    Atmosphere atmosphere;

    void OnEnable() override;
    void OnDisable() override;

private:
    COMPONENT(SceneAtmosphere, Component);
};

/// A distant light that shines along its object's +z.
class Light : public Component {
public:
    Color color = kWhite;
    float intensity = 1;

private:
    COMPONENT(Light, Component);
    RosterEntry<Light> _entry{*this};
};

} // namespace drevan
