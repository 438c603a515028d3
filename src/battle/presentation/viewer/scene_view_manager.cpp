/*
 * Swaps scenes behind a fade, as routines that wait for each step. `PushOrderScene` records the
 * music volume and the active roots, and `PostOrder` later relies on both, so a push has to come
 * before its post. Both go through `Cover`, so that scenes change only once the screen is covered.
 */
#include "battle/presentation/viewer/scene_view_manager.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/tap_effect_manager.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(SceneViewManager);

namespace {

Routine Fade(Transition::Mode mode, float seconds) {
    // Shared, because the transition's callback and the waiting condition both hold the flag.
    const auto done = std::make_shared<bool>(false);
    TransitionManager::Instance().StartTransition(TransitionManager::TransitionType::Fade, mode, seconds,
                                                  [done] { *done = true; });
    co_await Until([done] { return *done; });
}

} // namespace

Routine SceneViewManager::PushOrderScene(std::string sceneName, SceneMode mode, Attr attr) {
    // Read before `Cover` can ramp the music down to 0, and the roots before the load, so that the
    // new scene is not hidden with the old ones.
    _volume = Sound().GetBgmVolume();
    _sceneObjects = GetActiveSceneObjects();
    co_await Cover(TIME_PLAY_IN, attr, 0);
    TapEffectManager::Instance().DispCamera(false);
    co_await Scenes::Load(sceneName, mode);
    ShowSceneObjects(false);
}

Routine SceneViewManager::PostOrder(std::string sceneName, Attr attr) {
    // The volume comes back only if `attr` holds `BgmMute` here too.
    co_await Cover(TIME_PLAY_IN_BACK, attr, _volume);
    TapEffectManager::Instance().DispCamera(true);
    Scenes::Unload(sceneName);
    ShowSceneObjects(true);
    co_await Fade(Transition::Mode::In, TIME_PLAY_IN_BACK);
}

Routine SceneViewManager::Cover(float seconds, Attr attr, float volume) {
    const RoutineHandle ramp =
        IsAttr(attr, Attr::BgmMute) ? StartRoutine(SetBGMVolume(volume, seconds)) : RoutineHandle();
    co_await Fade(Transition::Mode::Out, seconds);
    // Waits for the slower of fade and ramp.
    co_await ramp;
}

void SceneViewManager::ShowSceneObjects(bool shown) const {
    for (const auto& root : _sceneObjects) {
        // A root may have been destroyed since the push.
        if (root) {
            root->SetActive(shown);
        }
    }
}

std::vector<Ref<SceneObject>> SceneViewManager::GetActiveSceneObjects() {
    std::vector<Ref<SceneObject>> active;
    for (const auto& scene : Scenes::loaded()) {
        std::ranges::copy_if(scene->roots(), std::back_inserter(active), [](auto root) { return root->active(); });
    }
    return active;
}

Routine SceneViewManager::SetBGMVolume(float volume, float seconds) {
    const double start = Clock::realTime();
    const float from = Sound().GetBgmVolume();
    // From 0.8 to 0 in 0.5 seconds, the volume is 0.4 after 0.25. With zero seconds the loop is
    // skipped and the volume is set at once.
    for (float passed = 0; passed < seconds; passed = float(Clock::realTime() - start)) {
        Sound().SetBgmVolume(Lerp(from, volume, passed / seconds));
        co_await NextFrame();
    }
    Sound().SetBgmVolume(volume);
}

} // namespace drevan
