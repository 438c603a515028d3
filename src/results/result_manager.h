#pragma once

#include "battle/rules/quest_type.h"
#include "ui/pages/manager_page_base.h"

namespace drevan {

class Camera;
class ItemData;
class ResultFirstScene;
class ResultModePage;
class ResultOwnPages;
class ResultScene;
class UnitDetail;

/// The host of the result scene. It fades in, chooses the first and second page for the kind of battle that ended,
/// and starts the first.
class ResultManager : public ManagerPageBase<ResultManager> {
public:
    Ref<Camera> EffectCameraFront() const { return _effectCameraFront; }
    Ref<Camera> EffectCameraBack() const { return _effectCameraBack; }
    QuestType resultType() const { return _resultType; }
    /// The detail of a reward; the host turns to the unit detail once it is filled, and `back` runs as it closes.
    void ShowItemData(const ItemData& item, Callback<void()> back);

protected:
    void OnAwake() override;

private:
    COMPONENT(ResultManager, ManagerPageBase<ResultManager>);

    Routine LoadEffects();
    void Init();

    QuestType _resultType = QuestType::None;
    Ref<ResultFirstScene> _storyResultFirstScene;
    Ref<ResultFirstScene> _invationResultFirstScene;
    Ref<ResultScene> _storyResultScene;
    Ref<ResultScene> _resultScene;
    std::vector<Ref<SceneObject>> _storyFirstResultRoot;
    std::vector<Ref<SceneObject>> _invationFirstResultRoot;
    std::vector<Ref<SceneObject>> _storyResultRoot;
    std::vector<Ref<SceneObject>> _resultSceneRoot;
    Ref<ResultModePage> _pvpResultScene;
    Ref<ResultModePage> _raidBossResultScene;
    std::vector<Ref<SceneObject>> _pvpResultSceneRoot;
    std::vector<Ref<SceneObject>> _raidBossResultSceneRoot;
    std::vector<Ref<SceneObject>> _closeObj;
    Ref<Camera> _effectCameraFront;
    Ref<Camera> _effectCameraBack;
    Ref<UnitDetail> _unitDetail;
    /// The area fight's two pages, which report and show its result by themselves.
    Ref<ResultOwnPages> _areafightResultScene;
};

} // namespace drevan
