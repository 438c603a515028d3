#pragma once

#include "engine/core/enum.h"

/// The game's scenes. Each is loaded by its enumerator's name.
namespace drevan::SceneNames {

ENUM(Scene, Invalid = -1, Launch, Title, Home, Gasha, BattleStandby, BattleMain, Option, Load, Result, BattleUI,
     DebugBattle, OnDemand, CharaViewer, AreaFightStandby, AreaFightMain, AreaFightUI);
using enum Scene;

/// The scene last changed to. It is recorded when the change begins, before that scene is loaded.
Scene GetCurrentScene();
void SetCurrentScene(Scene scene);
inline bool IsScene(Scene scene) {
    return scene == GetCurrentScene();
}

std::string GetSceneName(Scene scene);
/// `Invalid` unless the name is exactly a scene's.
Scene GetScene(std::string_view sceneName);

/// The name of the engine's active scene, which in a battle may be the background's.
std::string GetActiveScene();
inline bool IsScene(std::string_view sceneName) {
    return sceneName == GetActiveScene();
}
bool IsBattle();
bool IsAreaFight();

} // namespace drevan::SceneNames
