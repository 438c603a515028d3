/*
 * Runs each scene change as a routine on the hub: the backgrounds change first, then the old
 * scene's assets are released, and the target scene is loaded last.
 */
#include "shell/shared_objects.h"

#include "ui/dialogs/dialog_manager.h"

namespace drevan {

void SceneHubPart::OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    Hub().StartRoutine(ChangeScene(currentScene, targetScene));
}

void SceneHubPart::OnChangeScene(std::string_view currentScene, SceneNames::Scene targetScene) {
    OnChangeScene(SceneNames::GetScene(currentScene), targetScene);
}

Routine SceneHubPart::ChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene) {
    // True means the change is handled there, so nothing below may run, not even the note of the
    // current scene.
    if (Hub().ChangeSceneOnDemand(currentScene, targetScene)) {
        co_return;
    }

    // Set before the first wait, so code that runs during the background change already sees the
    // target as current.
    SceneNames::SetCurrentScene(targetScene);
    co_await Hub().ChangeBackgrounds(currentScene, targetScene);

    ReleaseSceneAssets(targetScene);
    if (targetScene == SceneNames::Gasha) {
        co_await Hub().LoadGashaEffectTexture();
    }

    co_await Scenes::Load(SceneNames::GetSceneName(targetScene));
}

void SceneHubPart::ReleaseSceneAssets(SceneNames::Scene targetScene) {
    SharedObjects& hub = Hub();
    hub.ReleaseScenePresentation();

    DialogManager::AllCloseDialog();

    hub.ClearSelectedCharacter();
    // The gacha banners survive a change to either of these two scenes.
    if (targetScene != SceneNames::Home && targetScene != SceneNames::Gasha) {
        hub.UnloadGashaBanner();
    }
    hub.ReleaseScenePortraits();
    hub.ReleaseSceneAtlases();

    hub.OnNextScene(SceneNames::GetSceneName(targetScene));
}

} // namespace drevan
