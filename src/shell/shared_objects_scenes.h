#pragma once

#include "data/run/scene_names.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <string_view>

namespace drevan {

class StoryManager;

/// Scene changes (shared_objects_scenes.cpp). A part of the hub: see `SceneHub()`.
class SceneHubPart {
public:
    Ref<StoryManager> storyManager;

    /// Returns at once; the scene changes some frames later. Requests are neither queued nor refused.
    void OnChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    void OnChangeScene(std::string_view currentScene, SceneNames::Scene targetScene);

private:
    Routine ChangeScene(SceneNames::Scene currentScene, SceneNames::Scene targetScene);
    void ReleaseSceneAssets(SceneNames::Scene targetScene);
};

/// The hub as `SceneHubPart`: include this header alone where a file needs no more of the hub.
SceneHubPart& SceneHub();

} // namespace drevan
