#pragma once

#include "engine/core/callback.h"
#include "ui/pages/scene_interface.h"

#include <memory>

namespace drevan {

class StoryDataManager;

/// Where a story is played over the pages: the home scene implements it and registers it while it is up
/// (`StoryStage::IsExist()`).
class StoryStage : public SceneInterface<StoryStage> {
public:
    /// Plays it, then calls `callback`.
    virtual void PlayStory(std::shared_ptr<StoryDataManager> story, Callback<void()> callback) = 0;
    /// A story chosen in the story screens.
    virtual void OnPlayStory(std::shared_ptr<StoryDataManager> story) = 0;

protected:
    ~StoryStage() = default;
};

} // namespace drevan
