#pragma once

#include "data/run/scene_names.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class AIDataManager;
class AnimationManager;
class CharaResource;
class ModelManager;
class SceneObject;
class UIVFXManager;

/// The managers of the battle's models, productions, effects and enemy scripts, and the loading of 3D units
/// (battle/presentation/models/model_manager.cpp). A part of the hub: see `BattleManagersHub()`.
///
/// The steps by which the hub makes and empties them are in battle/presentation/presentation_hub_part.cpp.
struct BattleManagersHubPart {
    std::shared_ptr<ModelManager> modelManager;
    Ref<AnimationManager> animManager;
    Ref<UIVFXManager> uiVFXManager;
    Ref<AIDataManager> aiDataManager;

    /// Into `modelManager`, unless another is given.
    Routine LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                        std::shared_ptr<ModelManager> mm = {});

    /// As the hub starts: finds the productions, the interface's effects and the enemy scripts on the hub's object,
    /// and makes the models' manager.
    void MakePresentationManagers(SceneObject& hub);
    /// As a scene changes: the backgrounds that the next scene keeps stay, the effects, productions and the scene's
    /// models go.
    Routine ChangeBackgrounds(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    void ReleaseScenePresentation();
    /// As the title starts afresh: every effect, model and background goes.
    void RebootPresentation();
};

/// The hub as `BattleManagersHubPart`: include this header alone where a file needs no more of the hub.
BattleManagersHubPart& BattleManagersHub();

} // namespace drevan
