/*
 * Holds the one current atmosphere in a service, lets scene components replace it, and turns it
 * into the numbers that the painter shades with.
 */
#include "engine/render/atmosphere.h"

namespace drevan {

SCHEMA(Fog, FIELDS(enabled, mode, color, density, start, end));
SCHEMA(Atmosphere, FIELDS(ambient, fog, sky));
SCHEMA(SceneAtmosphere, FIELD_AS(atmosphere.ambient, "ambient"), FIELD_AS(atmosphere.fog, "fog"),
       FIELD_AS(atmosphere.sky, "sky"));
SCHEMA(Light, FIELDS(color, intensity));

namespace {

struct AtmosphereService : Service {
    Atmosphere current;
    Ref<SceneAtmosphere> setBy;
};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Vec4 FogTerms(const Fog& fog) {
    switch (fog.mode) {
    // From 100 to 300 this gives {1.5, 0.005, 0, 0}: x - y * distance falls from 1 at 100 to 0 at
    // 300. The least span avoids a division by 0.
    case FogMode::Linear: return Vec4(fog.end, 1, 0, 0) / std::max(fog.end - fog.start, 0.001f);
    case FogMode::Exponential: return {1, 0, fog.density, 0};
    case FogMode::ExponentialSquared: break;
    }
    return {1, 0, 0, fog.density};
}

} // namespace

Atmosphere& Atmosphere::Current() {
    return GetService<AtmosphereService>().current;
}

Painter::Shading Atmosphere::ToShading() const {
    Painter::Shading shading{Normalized(Vec3(-0.3f, 0.9f, -0.3f)), Vec3(1), Rgb(ambient), Rgb(fog.color)};
    if (const auto lights = RosterEntry<Light>::Running(); !lights.empty()) {
        shading.toLight = -lights[0]->object().forward();
        shading.light = Rgb(lights[0]->color) * lights[0]->intensity;
    }
    if (fog.enabled) {
        shading.fog = FogTerms(fog);
    }
    return shading;
}

void SceneAtmosphere::OnEnable() {
    // A copy: later changes to the component's fields do not reach the current atmosphere.
    Atmosphere::Current() = atmosphere;
    GetService<AtmosphereService>().setBy = this;
}

void SceneAtmosphere::OnDisable() {
    // If another component has set the atmosphere since, its setting stays.
    if (GetService<AtmosphereService>().setBy == this) {
        Atmosphere::Current() = {};
    }
}

} // namespace drevan
