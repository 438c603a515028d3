/*
 * Keeps two notions of the scene apart: the one recorded by `SetCurrentScene` and the one active
 * in the engine. The battle and area fight tests ask the engine, so a recorded change does not
 * affect them until that scene is active.
 */
#include "data/run/scene_names.h"

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace drevan::SceneNames {

namespace {

struct CurrentScene : Service {
    Scene scene = Launch;
};

} // namespace

Scene GetCurrentScene() {
    return GetService<CurrentScene>().scene;
}

void SetCurrentScene(Scene scene) {
    GetService<CurrentScene>().scene = scene;
}

std::string GetSceneName(Scene scene) {
    return EnumName(scene);
}

Scene GetScene(std::string_view sceneName) {
    return ParseEnum<Scene>(sceneName).value_or(Invalid);
}

std::string GetActiveScene() {
    return Scenes::active().name();
}

bool IsBattle() {
    const Scene active = GetScene(GetActiveScene());
    // A background scene has no enumerator and parses as `Invalid`, so it is recognised by
    // "scenebg" in its name, in whatever case.
    return active == BattleUI || active == BattleStandby || active == BattleMain || active == Result ||
           Contains(ToLower(GetActiveScene()), "scenebg");
}

bool IsAreaFight() {
    const Scene active = GetScene(GetActiveScene());
    return active == AreaFightStandby || active == AreaFightMain || active == AreaFightUI;
}

} // namespace drevan::SceneNames
