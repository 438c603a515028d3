#pragma once

#include "battle/rules/quest_enums.h"
#include "ui/guides/tutorial_button_event.h"

namespace drevan {

class Image;
class QuestBossType;
class Toggle;
class ToggleGroup;
struct QuestData;

/// One quest of an event's grid: its number badge, cleared and all-trophies marks and boss types, or a lock. Its
/// toggle belongs to the page's radio group while the quest is open.
class QuestEpisodeItem : public TutorialButtonEvent {
public:
    using OnQuest = Callback<void(std::shared_ptr<QuestData>, int)>;

    void SetData(std::shared_ptr<QuestData> data, Ref<ToggleGroup> toggleGroup, DifficaltyType difficultyType,
                 int index, OnQuest onClick);
    void OnClick();
    /// Draws the badge bright when active.
    void ChangeToggle(bool isActive);
    bool IsLocked() const;

    Ref<Toggle> toggle() const { return _toggle; }
    const std::shared_ptr<QuestData>& questData() const { return _questData; }
    int index() const { return _index; }

    void Cleanup() override {}

private:
    COMPONENT(QuestEpisodeItem, TutorialButtonEvent);
    void CreateLockDialog() const;

    Ref<Toggle> _toggle;
    Ref<SceneObject> _clearObj;
    Ref<Image> _onImage;
    Ref<Toggle> _achievmentClearToggle;
    Ref<QuestBossType> _bossType;
    Ref<SceneObject> _lockedImage;

    std::shared_ptr<QuestData> _questData;
    int _index = 0;
    OnQuest _onClickCallback;
};

} // namespace drevan
