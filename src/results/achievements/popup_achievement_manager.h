#pragma once

#include "engine/scene/single_component.h"

#include <deque>

namespace drevan {

class PopupAchievementItem;

/// Shows each newly reached achievement as a banner over whatever screen is up, one after another, but never on the
/// title, gacha or battle-standby scene. It lives with the hub, so its queue outlasts scene changes.
class PopupAchievementManager : public SingleComponent<PopupAchievementManager> {
public:
    /// Queues each id that does not wait already.
    void RegisterPopup(const std::vector<int>& clearedAchieveIdList);
    /// At a scene change, with the scene being entered.
    void CheckUpdateNotice(const std::string& nextScene);
    void CheckUpdateNotice();
    bool CheckPlayAchievement() const;
    bool IsPlaying() const { return bool(popUpObject); }
    void Play();
    const std::deque<int>& queue() const { return _dispAchivementIdQueue; }

private:
    COMPONENT(PopupAchievementManager, SingleComponent<PopupAchievementManager>);
    void CreateItem(int id, Callback<void()> finishCallback);

    Ref<PopupAchievementItem> _popupTemplate;
    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> popUpObject;
    std::string _currentScene = "Title";
    std::deque<int> _dispAchivementIdQueue;
};

} // namespace drevan
