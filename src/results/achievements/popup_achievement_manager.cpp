/*
 * Queues the ids of reached achievements and shows their banners in turn. Registering ids or
 * entering a scene starts the queue if it may play, and each banner's end callback leads back to
 * Play for the next one.
 */
#include "results/achievements/popup_achievement_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/run/scene_names.h"
#include "engine/scene/ui_rect.h"
#include "results/achievements/popup_achievement_item.h"

#include <algorithm>

namespace drevan {

SCHEMA(PopupAchievementManager, FIELDS(_popupTemplate, _popupRoot));

void PopupAchievementManager::RegisterPopup(const std::vector<int>& clearedAchieveIdList) {
    for (const int id : clearedAchieveIdList) {
        // Only waiting ids count as duplicates: with 4 and 7 queued, registering 7 and 9 gives 4,
        // 7, 9, while an id whose banner has already started can be queued again.
        if (std::ranges::find(_dispAchivementIdQueue, id) == _dispAchivementIdQueue.end()) {
            _dispAchivementIdQueue.push_back(id);
        }
    }
    CheckUpdateNotice();
}

void PopupAchievementManager::CheckUpdateNotice(const std::string& nextScene) {
    _currentScene = nextScene;
    CheckUpdateNotice();
}

void PopupAchievementManager::CheckUpdateNotice() {
    if (CheckPlayAchievement() && !IsPlaying()) {
        Play();
    }
}

bool PopupAchievementManager::CheckPlayAchievement() const {
    using SceneNames::Scene;
    return !_dispAchivementIdQueue.empty() && _currentScene != SceneNames::GetSceneName(Scene::Title) &&
           _currentScene != SceneNames::GetSceneName(Scene::Gasha) &&
           _currentScene != SceneNames::GetSceneName(Scene::BattleStandby);
}

// The scene is checked again before each banner, so entering a barred scene halts the chain with
// the remaining ids kept for a later check.
void PopupAchievementManager::Play() {
    if (!CheckPlayAchievement()) {
        return;
    }
    const int id = _dispAchivementIdQueue.front();
    _dispAchivementIdQueue.pop_front();
    CreateItem(id, Bind(&PopupAchievementManager::Play));
}

void PopupAchievementManager::CreateItem(int id, Callback<void()> finishCallback) {
    const Ref<PopupAchievementItem> item = Instantiate(_popupTemplate, _popupRoot);
    // IsPlaying reads this reference, which keeps a second chain from starting.
    popUpObject = &item->object();
    item->object().SetActive(true);
    item->object().rect()->SetAnchoredPosition(Vec2(0));
    item->object().SetLocalScale(Vec3(1));
    item->SetData(id, std::move(finishCallback));
    Sound().PlaySeSkillUp();
}

} // namespace drevan
