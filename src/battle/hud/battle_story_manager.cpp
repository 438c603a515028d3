#include "battle/hud/battle_story_manager.h"

#include "assets/ondemand/on_demand_manager.h"
#include "engine/animation/tweens.h"
#include "shell/shared_objects_scenes.h"
#include "story/player/story_data_manager.h"
#include "story/player/story_manager.h"
#include "ui/pages/modes/story.h"

namespace drevan {

SCHEMA(BattleStoryManager, FIELDS(m_Root, m_StoryManager, m_BgTween));

void BattleStoryManager::SetRootActive(bool active) {
    m_Root->SetActive(active);
}

void BattleStoryManager::StartTween() {
    m_BgTween->ResetToStart();
    m_BgTween->PlayForward();
}

void BattleStoryManager::PlayStory(const std::string& fileName, Callback<void()> callback) {
    if (fileName.empty()) {
        ClearStoryState();
        callback();
        return;
    }
    SetRootActive(true);
    StartTween();
    m_StoryManager->SetUIAttr(StoryManager::UI_ATTRIBUTE::Battle);
    m_StoryManager->Hide();
    SceneHub().storyManager = m_StoryManager;
    _isNowPlaying = true;
    m_StoryManager->StartStory(std::make_shared<StoryDataManager>(fileName), nullptr,
                               Bind([this, callback] { OnStoryEnd(callback); }));
    m_StoryManager->Open();
    // The story's list loads the file, fetches its pictures and voices, and starts it.
    OnDemandManager::Instance().OnDemand(transit::Story_Manager, [] {});
}

void BattleStoryManager::OnStoryEnd(Callback<void()> callback) {
    ClearStoryState();
    m_StoryManager->Close();
    SetRootActive(false);
    callback();
}

} // namespace drevan
