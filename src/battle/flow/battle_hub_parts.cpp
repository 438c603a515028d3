/*
 * Creates the objects that the battle parts of the hub start with, and loads the tuning resources
 * on request.
 */
#include "battle/flow/battle_info.h"
#include "battle/rules/base_model_height.h"
#include "battle/rules/battle_param.h"
#include "engine/archives/resources.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_data.h"
#include "units/motion/motion_script_loader.h"

namespace drevan {

BattleHubPart::BattleHubPart() : battleInfo(std::make_shared<BattleInfo>()) {}

BattleDataHubPart::BattleDataHubPart() : motionScriptLoader(std::make_shared<MotionScriptLoader>()) {}

// The constructor does not load these two, so code that may run earlier has to test `battleParam`
// first, as `BattleManager::OnFrame` does.
void BattleDataHubPart::LoadTuning() {
    battleParam = Resources::Load<BattleParam>(battleParamResourcePath);
    baseModelHeight = Resources::Load<BaseModelHeight>(baseModelHeightResourcePath);
}

Routine BattleDataHubPart::LoadMotionScripts() {
    return motionScriptLoader->LoadAsset();
}

} // namespace drevan
