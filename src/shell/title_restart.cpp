/*
 * Both functions name the title as the scene being left, whichever scene is active.
 */
#include "shell/title_restart.h"

#include "shell/shared_objects_scenes.h"

namespace drevan {

void ReloadTitle() {
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::Title);
}

void RestartGame() {
    SceneHub().OnChangeScene(SceneNames::Title, SceneNames::Launch);
}

} // namespace drevan
