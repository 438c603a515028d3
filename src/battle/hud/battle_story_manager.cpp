/*
 * Opens the story page over the battle and reports back once the story is over. PlayStory runs the
 * callback at once if there is nothing to play; otherwise the link holds OnStoryEnd until the
 * story ends. Each way out clears the playing state before the callback, so the battle stops
 * waiting even for a story that was reserved but could not start.
 */
#include "battle/hud/battle_story_manager.h"

#include "assets/ondemand/on_demand_manager.h"
#include "battle/hud/battle_story_link.h"
#include "engine/animation/tweens.h"
#include "ui/pages/modes/story.h"
#include "ui/pages/ui_base.h"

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
    BattleStoryLink* stories = fileName.empty() ? nullptr : BattleStoryLink::Get();
    if (!stories) {
        ClearStoryState();
        callback();
        return;
    }
    SetRootActive(true);
    StartTween();
    _isNowPlaying = true;
    // The root is already up at this point, so a refusal has to take it down again.
    if (!stories->Start(*m_StoryManager, fileName, Bind([this, callback] { OnStoryEnd(callback); }))) {
        SetRootActive(false);
        ClearStoryState();
        callback();
        return;
    }
    m_StoryManager->Open();
    // The story's list loads the file, fetches its pictures and voices, and starts it.
    OnDemandManager::Instance().OnDemand(transit::Story_Manager, [] {});
}

void BattleStoryManager::OnStoryEnd(Callback<void()> callback) {
    ClearStoryState();
    m_StoryManager->Close();
    SetRootActive(false);
    // Comes last because it may start the next story, whose root and playing state the steps above
    // would undo.
    callback();
}

} // namespace drevan
