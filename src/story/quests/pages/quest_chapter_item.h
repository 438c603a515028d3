#pragma once

#include "story/quests/quest_data.h"
#include "ui/guides/tutorial_button_event.h"

#include <optional>

namespace drevan {

class Camera;
class Outline;
class RawImage;
class Text;
class UIVFXInstanceLumo;

/// One chapter panel: number, name and picture of a chapter, in the look of its difficulty, with its clear and
/// trophy marks. A locked chapter waits under its lock effect. The episode list uses it as its header.
class QuestChapterItem : public TutorialButtonEvent {
public:
    /// `data` is empty for a locked chapter.
    void SetData(std::optional<QuestDataList> data, int index, const std::string& name, DifficaltyType difficultyType,
                 Callback<void(int)> onClick, Callback<void()> onClickBack, float addPosition2_x, float addPosition2_y,
                 int releaseQuestId);
    void SetData(const QuestGroupData& data, DifficaltyType difficultyType, Callback<void(int)> onClick,
                 Callback<void()> onClickBack);
    void SetDataForCatalogMode(const QuestGroupData& data, DifficaltyType difficultyType) {
        SetData(data, difficultyType, {}, {});
    }
    void Init(Ref<UiRect> basePosition, Ref<UiRect> effectScaleCanvas, Ref<Camera> effectCamera);
    void OnClickButton();

    /// Whether its lock effect was made for that release.
    bool IsPlayEffect(int releaseQuestId) const;
    void StartEffect(int releaseQuestId, int animeNo);
    void ReleaseEffect();

    bool isLocked() const { return !_data; }
    int dataIndex() const { return _dataIndex; }

    void OnCreate() override;
    void OnLateFrame() override;
    void Cleanup() override {}

private:
    COMPONENT(QuestChapterItem, TutorialButtonEvent);

    void CreateLockEffect(float addPosition2_x, float addPosition2_y, int animeNo);

    Ref<Text> _numText;
    Ref<Text> _nameText;
    Ref<RawImage> _questImage;
    /// Normal, Hard, Hell, then locked.
    std::vector<Ref<SceneObject>> _bgImages;
    Ref<SceneObject> _questImageOff;
    Ref<SceneObject> _questImageOn;
    Ref<SceneObject> _frameImage;
    Ref<SceneObject> _clearImage;

    Ref<Outline> _numOutline;
    Ref<Outline> _nameOutline;
    std::optional<QuestDataList> _data;
    int _dataIndex = 0;
    Callback<void(int)> _onClickCallback;
    Callback<void()> _onClickBack;
    Ref<UIVFXInstanceLumo> _lockEffect;
    int _lockEffectTriggerQuestId = 0;
    Vec2 _lockOffset{0};
    Ref<UiRect> BasePosition;
    Ref<UiRect> _effectScaleCanvas;
    Ref<Camera> _effectCamera;
};

} // namespace drevan
