#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace drevan {

/// In a stage: plays the effect NAME on each object "Effect__NAME" below it, and the sky's weather on "Effect_weather".
class BGEffect : public Component {
public:
    /// Set once the stage's effects are loaded.
    bool ready = false;

    static void PlayBGEffect(const std::string& n, SceneObject& t);
    /// Also removes the mesh that marked the place.
    static void PlayEffect(const std::string& n, SceneObject& t);
    static void PlayWeatherEffect(int skyBoxId, SceneObject& t);
    /// None for a dry sky.
    static std::optional<std::string> GetWeatherEffect(int skyboxId);
    static bool IsWeather(std::string_view name);
    /// For tools: the active objects below that name an effect between two "__", or the weather, with that effect.
    std::vector<std::pair<Ref<SceneObject>, std::string>> CreatePlayList(int skyboxId) const;

private:
    COMPONENT(BGEffect, Component);
    void OnFrame() override;

    bool _played = false;
};

} // namespace drevan
