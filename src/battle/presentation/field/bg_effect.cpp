/*
 * Starts a stage's effects once, at marker objects found by name. OnFrame waits for `ready`, lists
 * the tree and passes markers to PlayBGEffect or PlayWeatherEffect, which both end in PlayEffect.
 * CreatePlayList pairs places with effect names without playing anything.
 */
#include "battle/presentation/field/bg_effect.h"

#include "assets/archive/asset_bundle_names.h"
#include "battle/flow/battle_info.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "engine/render/mesh_drawer.h"
#include "shell/shared_objects_exists.h"

namespace drevan {

SCHEMA(BGEffect);

namespace {

constexpr std::string_view kSeparator = "__";

/// What follows the first separator, up to the next one.
std::string SecondPiece(const std::string& name) {
    // "Effect__rain__2" and "Effect__rain" both give "rain"; a name with no separator gives an
    // empty string.
    const size_t first = name.find(kSeparator);
    if (first == std::string::npos) {
        return {};
    }
    const std::string rest = name.substr(first + kSeparator.size());
    return rest.substr(0, rest.find(kSeparator));
}

// The objects are collected before the caller acts on them, so effects placed under a marker
// during its loop are not visited as markers themselves.
std::vector<Ref<SceneObject>> TreeOf(SceneObject& root, Include include) {
    std::vector<Ref<SceneObject>> objects;
    root.ForEachInTree(include, [&](SceneObject& object) { objects.emplace_back(object); });
    return objects;
}

} // namespace

// Not a routine, which would end if the stage were hidden while its effects load.
void BGEffect::OnFrame() {
    // `ready` is tested first, so `_played` stays false until the frame that really plays.
    if (!ready || std::exchange(_played, true)) {
        return;
    }
    for (const auto& place : TreeOf(object(), Include::Inactive)) {
        if (place->name().find("Effect__") != std::string::npos) {
            PlayBGEffect(place->name(), *place);
        }
        // The sky id comes from the current battle, so without the hub the weather step is
        // skipped.
        if (place->name().find(AssetBundleNames::EffectWeather) != std::string::npos && HubExists()) {
            PlayWeatherEffect(CurrentBattle().skyboxId, *place);
        }
    }
}

void BGEffect::PlayBGEffect(const std::string& n, SceneObject& t) {
    PlayEffect(SecondPiece(n), t);
}

void BGEffect::PlayEffect(const std::string& n, SceneObject& t) {
    if (const auto effect = n.empty() ? nullptr : EffectManager::Instance().CreateEffect(n, t, Vec3(0))) {
        effect->isAttached = true;
    }
    // This runs for an empty name too, so a weather marker under a dry sky still loses its mesh.
    Destroy(t.GetComponent<MeshDrawer>());
}

void BGEffect::PlayWeatherEffect(int skyBoxId, SceneObject& t) {
    PlayEffect(GetWeatherEffect(skyBoxId).value_or(""), t);
}

std::optional<std::string> BGEffect::GetWeatherEffect(int skyboxId) {
    switch (skyboxId) {
    case 7: return "eff_bgrain_01l";
    case 8: return "eff_bgsnow_01l";
    default: return std::nullopt;
    }
}

bool BGEffect::IsWeather(std::string_view name) {
    return name == AssetBundleNames::EffectWeather;
}

std::vector<std::pair<Ref<SceneObject>, std::string>> BGEffect::CreatePlayList(int skyboxId) const {
    std::vector<std::pair<Ref<SceneObject>, std::string>> list;
    for (const auto& place : TreeOf(object(), Include::ActiveOnly)) {
        const std::string& name = place->name();
        const size_t first = name.find(kSeparator);
        if (place == &object()) {
            continue;
        }
        if (const auto weather = GetWeatherEffect(skyboxId); weather && IsWeather(name)) {
            list.emplace_back(place, *weather);
        } else if (first != std::string::npos && name.find(kSeparator, first + 2) != std::string::npos) {
            // Two separators are needed here: "Effect__rain__2" is listed as "rain", while
            // "Effect__rain" is left out.
            list.emplace_back(place, SecondPiece(name));
        }
    }
    return list;
}

} // namespace drevan
