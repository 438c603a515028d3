#pragma once

#include "engine/scene/single_component.h"

namespace drevan {

/// The activities that block play, and the switch for all user-interface input. It lasts for the whole run.
class GameManager : public SingleComponent<GameManager> {
public:
    NESTED_ENUM(GameStatus, None = 0, InvasionPV = 1, OnDemand = 2);
    friend constexpr GameStatus operator|(GameStatus a, GameStatus b) { return GameStatus(int(a) | int(b)); }

    void SetGameStatus(GameStatus status) { gameStatus = gameStatus | status; }
    void ResetGameStatus(GameStatus status) { gameStatus = GameStatus(int(gameStatus) & ~int(status)); }
    bool IsPlayableGameStatus() const { return gameStatus == GameStatus::None; }
    /// Compares the whole set of flags, not one of them.
    bool IsGameStatus(GameStatus status) const { return gameStatus == status; }

    void SetEventSystem(bool active) { eventSystem->SetActive(active); }
    bool GetEventSystem() const { return eventSystem->active(); }

    /// In [min, max), from the game's own stream, which the battle's rules draw from: a draw that only decorates
    /// takes `Random::Decor` instead.
    static int RandomRange(int min, int max);
    static Ref<Scene> SearchScene(std::string_view sceneName) { return Scenes::Find(sceneName); }

    GameStatus gameStatus = GameStatus::None;
    Ref<SceneObject> eventSystem;

private:
    COMPONENT(GameManager, SingleComponent<GameManager>);
    void OnAwake() override { Scenes::KeepAcrossScenes(object()); }
};

} // namespace drevan
