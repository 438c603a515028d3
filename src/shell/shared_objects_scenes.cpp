#include "battle/presentation/models/model_manager.h"
#include "results/achievements/popup_achievement_manager.h"
#include "shell/shared_objects.h"

#include "assets/loaders/atlas_storage.h"
#include "assets/loaders/banner_utill.h"
#include "assets/ondemand/on_demand_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "home/home_data.h"
#include "lists/portraits/portrait_asset_holder.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {

void SceneHubPart::OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    Hub().StartRoutine(ChangeScene(currentScene, targetScene));
}

void SceneHubPart::OnChangeScene(std::string_view currentScene, SceneNames::Scene targetScene) {
    OnChangeScene(SceneNames::GetScene(currentScene), targetScene);
}

Routine SceneHubPart::ChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    if (OnDemandManager::IsOnDemand(currentScene, targetScene)) {
        OnDemandManager::Instance().OnDemand(targetScene, std::make_shared<OnDemand::HookSceneCallback>(targetScene));
        co_return;
    }

    SceneNames::SetCurrentScene(targetScene);
    co_await Bg2DManager::Instance().OnChangeScene(currentScene, targetScene);

    ReleaseSceneAssets(targetScene);
    if (targetScene == SceneNames::Gasha) {
        co_await Hub().LoadGashaEffectTexture();
    }

    co_await Scenes::Load(SceneNames::GetSceneName(targetScene));
}

void SceneHubPart::ReleaseSceneAssets(SceneNames::Scene targetScene) {
    EffectManager::Instance().DeleteAll();
    Hub().animManager->Clear();

    Hub().modelManager->UnloadAllScene();

    DialogManager::AllCloseDialog();

    Hub().ClearSelectedCharacter();
    if (targetScene != SceneNames::Home && targetScene != SceneNames::Gasha) {
        Hub().UnloadGashaBanner();
    }
    Hub().charaPictureManager->UnloadAll();
    Hub().atlasManager->UnloadScene();

    if (PopupAchievementManager::IsExist()) {
        PopupAchievementManager::Instance().CheckUpdateNotice(SceneNames::GetSceneName(targetScene));
    }
}

void GachaHubPart::UnloadGashaBanner() {
    for (const auto& gasha : Hub().homeData->gashaDatas) {
        Hub().bannerUtill->Unload(gasha->bannerURL);
        Hub().bannerUtill->Unload(gasha->promotionBannerURL);
    }
}

} // namespace drevan
