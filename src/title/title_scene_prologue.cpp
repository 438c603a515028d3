/*
 * Plays the prologue story from the title. PlayGamePrologue hands StartPrologue to the fade-out as
 * its callback; the story's end clears the save flag, restarts the music and reopens the top page,
 * which then runs the caller's callback.
 */
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_manager.h"
#include "title/title_scene.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/transition_manager.h"

namespace drevan {

void TitleScene::PlayGamePrologue(Callback<void()> callback) {
    TransitionManager::Instance().FadeOut(0.5f, Bind(&TitleScene::StartPrologue, callback));
}

void TitleScene::StartPrologue(Callback<void()> callback) {
    // The flag stays set while the story plays, so that an interrupted one plays again at the next login.
    SaveData::Get().SaveFlag(SaveData::SaveFlagType::GamePrologue);
    Sound().StopBgm();
    const auto onEnd = Bind([this, callback] {
        SaveData::Get().ResetFlag(SaveData::SaveFlagType::GamePrologue);
        Sound().PlayBgm(0);
        ShowTop(callback);
    });
    // Inactive objects are searched too, so a story manager that is switched off is still found.
    SceneHub().storyManager = object().GetComponentInTree<StoryManager>(Include::Inactive);
    SceneHub().storyManager->StartStory(std::make_shared<StoryDataManager>(StoryManagerLoadLocal::NAME_GAMEPROLOGUE),
                                        std::make_shared<StoryManagerLoadLocal>(), onEnd);
    // AttentionViewEnd looks at this mode and leaves the music off.
    TransitTo(transit::Story_GamePrologue);
}

} // namespace drevan
