/*
 * Starts loading the standby scene as the component begins and shows the progress once a frame, as
 * a percentage and on a slider.
 */
#include "ui/pages/load_scene.h"

#include "data/run/scene_names.h"
#include "engine/core/format.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(LoadScene, FIELDS(_text, _slider));

void LoadScene::OnBegin() {
    TransitionManager::Instance().FadeIn(0);
    StartRoutine(LoadToBattle());
}

Routine LoadScene::LoadToBattle() {
    constexpr float kReadyToSwitch = 0.9f;
    const auto load = Scenes::Load(EnumName(SceneNames::Scene::BattleStandby));
    // Ends at 0.9 without waiting for `done`, so the bar goes from below 90% straight to 100%.
    while (!load->done() && load->progress() < kReadyToSwitch) {
        ShowProgress(load->progress());
        co_await EndOfFrame();
    }
    ShowProgress(1);
}

// Takes a fraction from 0 to 1: 0.5 shows "50%", while the slider gets 0.5 itself.
void LoadScene::ShowProgress(float progress) {
    _text->SetText(Format("{0:F0}%", progress * 100));
    _slider->SetValue(progress);
}

} // namespace drevan
