#pragma once

#include "areafight/rules/attack_command.h"
#include "data/run/scene_names.h"
#include "engine/core/callback.h"

namespace drevan {

class IAFUnitIcon;
struct Formation;

namespace AreaFight {
class Legion;
}

/// Everything that the area fight shows or plays, as its manager asks for it. Each production calls its `done` once
/// it has ended; this base shows nothing and ends every production at once, which is how a fight runs with no screen.
/// Nothing here changes the rules: the manager's state and the legions are the same with any screen.
class AreaFightScreen {
public:
    using Done = Callback<void()>;
    virtual ~AreaFightScreen() = default;

    /// Null when nothing is drawn.
    virtual IAFUnitIcon* GetFieldUnitIcon(int /*playerNo*/, int /*originIndex*/) { return nullptr; }
    /// The menu or a dialog is open: the fight stands still.
    virtual bool IsFrozen() const { return false; }

    // Productions of the states.

    /// The field's opening move, then the briefing's caption and its panel.
    virtual void PlayOpening(Done done) { done(); }
    /// The briefing's controls to change the legions' places, once its caption has gone.
    virtual void ShowChangePosition() {}
    virtual void OnBriefing() {}
    /// The briefing is left: its marks go, and the grid is the plain one again.
    virtual void EndBriefing() {}
    virtual void HideBriefing() {}
    /// Whether any legion's supporters swing in.
    virtual bool StartSupportersSwings() { return false; }
    virtual bool UpdateSupportersSwings() { return false; }
    virtual void OnGameMain() {}
    virtual void PlayTimeOver(Done done) { done(); }
    /// The cut-in of a leader's skill; `played` is false when the portrait could not be had.
    virtual void PlaySkillCutIn(AreaFight::Legion& /*leader*/, Callback<void()> done) { done(); }
    virtual void PlayWin(AreaFight::Legion& /*lastAttacker*/, Done done) { done(); }
    virtual void PlayLose(Done done) { done(); }
    /// The player gave up: the fight will not be resumed.
    virtual void OnGiveUp() {}
    /// The fight is over: leave for `target`.
    virtual void GameEnd(SceneNames::Scene /*target*/) {}

    // What follows the rules.

    virtual void OnFormation(int /*playerNo*/, const Formation& /*formation*/, bool /*isChange*/) {}
    virtual void OnHit(const AreaFight::AttackCommand& /*command*/) {}
    virtual void OnDead(AreaFight::Legion& /*legion*/) {}
    virtual void OnRecover(AreaFight::Legion& /*legion*/, int /*value*/) {}
    virtual void OnBullet(const AreaFight::AttackCommand& /*command*/) {}
    virtual void OnSkill(AreaFight::Legion& /*caster*/) {}
    virtual void OnSelect(AreaFight::Legion& /*legion*/) {}
    virtual void UpdateDamageIndicator(int64_t /*hp*/, int64_t /*maxHp*/) {}
    virtual void SetRemainEnemy(int /*remain*/) {}
    virtual void SetLimitTime(int /*restFrame*/) {}
    virtual void CreateStatusEffect(AreaFight::Legion& /*legion*/, ConditionKind /*kind*/) {}
    virtual void CreateFieldEffect(AreaFight::Legion& /*legion*/, std::string_view /*name*/, float /*scale*/) {}
    virtual void PlayVoice(const AreaFight::Legion& /*legion*/, std::string_view /*cue*/) {}
    virtual void PlaySe(int /*seId*/) {}
    virtual void PlayBgm(int /*bgmId*/) {}
    virtual void PlayJingle(int /*jingleId*/) {}
};

} // namespace drevan
