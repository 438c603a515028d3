#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class AIDataManager;
class AnimationManager;
class CharaResource;
class ModelManager;
class UIVFXManager;

/// The managers of the battle's models, productions, effects and enemy scripts, and the loading of 3D units
/// (battle/presentation/models/model_manager.cpp). A part of the hub: see `BattleManagersHub()`.
struct BattleManagersHubPart {
    std::shared_ptr<ModelManager> modelManager;
    Ref<AnimationManager> animManager;
    Ref<UIVFXManager> uiVFXManager;
    Ref<AIDataManager> aiDataManager;

    /// Into `modelManager`, unless another is given.
    Routine LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                        std::shared_ptr<ModelManager> mm = {});
};

/// The hub as `BattleManagersHubPart`: include this header alone where a file needs no more of the hub.
BattleManagersHubPart& BattleManagersHub();

} // namespace drevan
