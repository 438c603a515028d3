/*
 * Creates the hub's presentation managers and tears down what they hold when a scene ends or the
 * game reboots.
 */
#include "battle/ai/ai_data_manager.h"
#include "battle/presentation/backgrounds/bg2d_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/ui_vfx_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/productions/animation_manager.h"
#include "engine/scene/scene_object.h"
#include "shell/shared_objects_battle_managers.h"

namespace drevan {

// The three components must already sit on `hub`; just the model manager is created here.
void BattleManagersHubPart::MakePresentationManagers(SceneObject& hub) {
    animManager = hub.GetComponent<AnimationManager>();
    uiVFXManager = hub.GetComponent<UIVFXManager>();
    aiDataManager = hub.GetComponent<AIDataManager>();
    modelManager = std::make_shared<ModelManager>();
    uiVFXManager->Initialize();
}

Routine BattleManagersHubPart::ChangeBackgrounds(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    return Bg2DManager::Instance().OnChangeScene(currentScene, targetScene);
}

// `Clear` runs finish callbacks, so it comes before the unloading, while the models are still
// there.
void BattleManagersHubPart::ReleaseScenePresentation() {
    EffectManager::Instance().DeleteAll();
    animManager->Clear();
    modelManager->UnloadAllScene();
}

// Unlike the release of a scene, this drops the characters' controllers too, and it doesn't finish
// the queued productions.
void BattleManagersHubPart::RebootPresentation() {
    EffectManager::Instance().ReleaseAllAsync();
    modelManager->UnloadAll();
    Bg2DManager::Instance().UnloadAll();
}

} // namespace drevan
