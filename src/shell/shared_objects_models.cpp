/*
 * Loads what a 3D unit needs and opens the character viewer on the hub's object. A unit's load
 * goes step by step, each waiting for the one before: the on-demand fetch if asked for, then
 * animators, models with weapons, and voices.
 */
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/viewer/chara_3d_view_manager.h"
#include "data/master/master_data_holder.h"
#include "data/master/runtime_asset_data.h"
#include "shell/shared_objects.h"
#include "units/params/chara_resource.h"

namespace drevan {

Routine SharedObjects::LoadChara3D(std::shared_ptr<CharaResource> charaResource, bool onDemand,
                                   std::shared_ptr<ModelManager> mm) {
    if (!mm) {
        mm = modelManager;
    }
    if (onDemand) {
        co_await OnDemandManager::Fetch(charaResource);
    }
    co_await mm->LoadCharaAnimator(charaResource->AnimationControllerNames());
    co_await mm->LoadModelsFromIdList(charaResource->CharaModels(), charaResource->WeaponIds());
    // The voices go to the hub's own sound manager, even when the caller gave another model
    // manager.
    co_await soundManager->LoadCharacterVoiceFromCharaParams(charaResource->CharaVoices());
}

void SharedObjects::OnPlay3DCharaViewAdditive(int unitId, Callback<void()> onLoad, Callback<void()> onFinish) {
    const auto options = MasterData().RuntimeAssets().Chara3DAsset();
    // The routine is only started here, so the call returns before the viewer is loaded; `onLoad`
    // and `onFinish` are handed on to it. Without options in the master data, default ones are
    // used.
    StartRoutine(object().GetOrAddComponent<Chara3DViewManager>()->LoadAsyncAddCharaViewer(
        options ? *options : Chara3DViewAssetData(), unitId, onLoad, onFinish));
}

} // namespace drevan
