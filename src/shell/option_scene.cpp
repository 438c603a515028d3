/*
 * Fades the scene in when it begins, and on a click of type 0 fades it out, passing the change to
 * the home scene as the fade's callback.
 */
#include "shell/option_scene.h"

#include "shell/shared_objects_scenes.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

SCHEMA(OptionScene, HANDLERS(OnClick));

void OptionScene::OnBegin() {
    TransitionManager::Instance().FadeIn(FADE_TIME);
}

void OptionScene::OnClick(int type) {
    if (type == 0) {
        TransitionManager::Instance().FadeOut(FADE_TIME,
                                              [] { SceneHub().OnChangeScene(SceneNames::Option, SceneNames::Home); });
    }
}

} // namespace drevan
