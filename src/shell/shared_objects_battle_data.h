#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <memory>
#include <string_view>

namespace drevan {

class AIDataManager;
class AnimationManager;
class BaseModelHeight;
class BattleParam;
class CharaResource;
class ModelManager;
class MotionScriptLoader;
class UIVFXManager;

/// The battle's tuning, its scripts and managers, and the loading of 3D units (shared_objects_loaders.cpp). A part of
/// the hub: see `BattleDataHub()`.
struct BattleDataHubPart {
    static constexpr std::string_view battleParamResourcePath = "Param/BattleParam";
    static constexpr std::string_view baseModelHeightResourcePath = "Param/BaseModelHeight";

    std::shared_ptr<MotionScriptLoader> motionScriptLoader;
    std::shared_ptr<BattleParam> battleParam;
    std::shared_ptr<BaseModelHeight> baseModelHeight;
    std::shared_ptr<ModelManager> modelManager;
    Ref<AnimationManager> animManager;
    Ref<UIVFXManager> uiVFXManager;
    Ref<AIDataManager> aiDataManager;

    /// Into `modelManager`, unless another is given.
    Routine LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                        std::shared_ptr<ModelManager> mm = {});
};

/// The hub as `BattleDataHubPart`: include this header alone where a file needs no more of the hub.
BattleDataHubPart& BattleDataHub();

} // namespace drevan
