#pragma once

#include "engine/core/routine.h"

#include <memory>
#include <string_view>

namespace drevan {

class BaseModelHeight;
class BattleParam;
class MotionScriptLoader;

/// The battle's tuning and its units' scripts. A part of the hub: see `BattleDataHub()`.
struct BattleDataHubPart {
    /// battle/flow/battle_hub_parts.cpp
    BattleDataHubPart();

    static constexpr std::string_view battleParamResourcePath = "Param/BattleParam";
    static constexpr std::string_view baseModelHeightResourcePath = "Param/BaseModelHeight";

    std::shared_ptr<MotionScriptLoader> motionScriptLoader;
    std::shared_ptr<BattleParam> battleParam;
    std::shared_ptr<BaseModelHeight> baseModelHeight;

    /// Loads `battleParam` and `baseModelHeight` from the resources.
    void LoadTuning();
    /// Loads the units' motion scripts, which come with the master data.
    Routine LoadMotionScripts();
};

/// The hub as `BattleDataHubPart`: include this header alone where a file needs no more of the hub.
BattleDataHubPart& BattleDataHub();

} // namespace drevan
