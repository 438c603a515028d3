#pragma once

#include "areafight/manager/area_fight_manager.h"
#include "shell/single_component.h"

namespace drevan {

class Image;
class RawImage;
class Text;

/// A legion on the field, drawn as our own mark: a disc in its side's colour, a crown on the side's leader, its HP
/// under it and an arrow for where it faces.
class AreaFightFieldUnitIcon final : public Component, public IAFUnitIcon {
public:
    void Init(const AreaFight::Legion& legion, Vec2 fieldSize);
    void Refresh();

    void StartGameDisp() override;
    void UpdatePosition() override { Refresh(); }
    void OnDamage(int) override { Refresh(); }
    void OnRecover(int) override { Refresh(); }
    void OnDead() override;
    void OnSelect(bool selected) override;
    /// Shows a condition's mark for a while: up or down, in the colour of good or bad.
    void ShowCondition(bool raises);
    /// A hit that landed: the disc flashes.
    void Flash();
    void Tick(float seconds);

    const AreaFight::Legion* ManagedChara() const { return _legion; }
    /// A tap on the mark.
    Callback<void()> onTap;

private:
    COMPONENT(AreaFightFieldUnitIcon, Component);
    void OnClick();

    const AreaFight::Legion* _legion = nullptr;
    Vec2 _fieldSize{};
    float _conditionTime = 0;
    float _flashTime = 0;
    Color _sideColor;
    Ref<Image> _disc;
    Ref<Image> _hp;
    Ref<Image> _ring;
    Ref<SceneObject> _crown;
    Ref<SceneObject> _arrow;
    Ref<SceneObject> _condition;
    Ref<Text> _conditionMark;
};

/// The field of the area fight's main scene: it runs the fight in the fixed step and draws what the rules do. The
/// overlay of buttons and panels comes beside it.
class AreaFightField final : public SingleComponent<AreaFightField>, public AreaFightScreen {
public:
    /// Null until the fight is set up.
    AreaFightManager* manager() { return _manager.get(); }
    /// The outcome as shown: empty while the fight goes on.
    const std::string& shownOutcome() const { return _outcome; }

    // AreaFightScreen.

    IAFUnitIcon* GetFieldUnitIcon(int playerNo, int originIndex) override;
    void PlayOpening(Done done) override;
    void PlayTimeOver(Done done) override;
    void PlaySkillCutIn(AreaFight::Legion& leader, Callback<void()> done) override;
    void PlayWin(AreaFight::Legion& lastAttacker, Done done) override;
    void PlayLose(Done done) override;
    void OnGiveUp() override;
    void GameEnd(SceneNames::Scene target) override;
    void OnHit(const AreaFight::AttackCommand& command) override;
    void OnDead(AreaFight::Legion& legion) override;
    void OnSkill(AreaFight::Legion& caster) override;
    void OnSelect(AreaFight::Legion& legion) override;
    void SetLimitTime(int restFrame) override;
    void SetRemainEnemy(int remain) override;
    void CreateStatusEffect(AreaFight::Legion& legion, ConditionKind kind) override;
    void PlaySe(int seId) override;
    void PlayBgm(int bgmId) override;

private:
    COMPONENT(AreaFightField, SingleComponent<AreaFightField>);

    void OnBegin() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void Cleanup() override;
    Routine StartFight();
    void RestoreAreaFightMilestone();
    void SelectByTap(AreaFight::Legion& legion);
    void ShowCaption(const std::string& key, float seconds, Done done);
    AreaFightFieldUnitIcon* IconOf(const AreaFight::Legion& legion);
    Vec2 ToField(Vec2 mapPosition) const;

    std::unique_ptr<AreaFightManager> _manager;
    std::map<std::pair<int, int>, Ref<AreaFightFieldUnitIcon>> _icons;
    std::vector<Ref<SceneObject>> _bulletMarks;
    std::string _outcome;

    Ref<SceneObject> _field;
    Ref<RawImage> _background;
    Ref<SceneObject> _iconTemplate;
    Ref<SceneObject> _bulletTemplate;
    Ref<Text> _time;
    Ref<Text> _remain;
    Ref<Text> _speed;
    Ref<Text> _caption;
    Ref<Text> _skillName;
};

/// Only moves on to the main scene, through the download of what the fight still lacks.
class AreaFightStandby final : public Component {
private:
    COMPONENT(AreaFightStandby, Component);
    void OnBegin() override;
};

} // namespace drevan
