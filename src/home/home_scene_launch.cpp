#include "home/home_scene.h"
#include "invasion/scene/invasion_scene.h"

namespace drevan {

Callback<void()> HomeScene::LaunchActions() {
    // TODO(home): the story and event quest launch, once the party page hands the quest hub its chosen party.
    return {};
}

void HomeScene::OnInvasionPV() {
    if (invasionScene) {
        invasionScene->OnInvasionPV();
    }
}

} // namespace drevan
