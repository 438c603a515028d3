#pragma once

#include "battle/ai/ai_pattern_controller.h"
#include "engine/scene/component.h"
#include "units/enums/player_side.h"

#include <memory>

namespace drevan {

class BattleActor;
class BattleManager;

/// Drives one battle unit by its AI pattern: it answers the pattern's questions from the battle, counts the unit's
/// wait before each action, and turns the pattern's current sub-state into the commands that the buttons would give.
/// Every unit carries one; its side's strategy decides when it may act.
class BattleActorAI : public Component, public AIPattern::IAIPatternChara {
public:
    using Targets = std::vector<Ref<BattleActor>>;

    /// What one step started. Any of it makes the side wait until its units are idle again.
    struct StepData {
        bool isRush = false;
        bool isSkill = false;
        bool isShift = false;
        bool isBreakAttacking = false;

        bool IsStop() const { return isRush || isSkill || isShift || isBreakAttacking; }
        void Initilaize() { *this = {}; }
    };

    /// Takes the pattern list of `aiId` (or the fallback list) and draws the first wait.
    void Initialize(int aiId);
    /// Ends the turn-end mark, so that the unit acts again next turn.
    void OnEndTurn();

    Ref<BattleActor> GetActor() const { return actor; }
    PlayerSide _PlayerSide() const;
    /// Null before `Initialize`.
    AIPattern::AIPatternController* Controller() const { return controller.get(); }

    bool IsOverrideSkill() const { return controller && controller->IsOverrideSkill(); }
    std::vector<int> GetSkillIds() const;
    AIPattern::AIMilestone GetAIMilestone() const;
    void RestoreAIFromMilestone(const AIPattern::AIMilestone* milestone);
    void OnChangeAIInitState();
    void OnChangeAISkillState();
    void OnUpdateReserveState();
    int EditorCurrentStateID() const;

    // What the strategy of its side asks.

    void InitFrame() { frame = GetInitWaitFrame(); }
    void ImmediateFrame() { frame = 0; }
    /// Counts the wait down while the unit is idle and has not finished.
    void UpdateAI();
    bool IsAttackFrame() const { return frame <= 0; }
    bool IsFinish() const { return PeekEndStat(); }
    bool PeekEndStat() const;
    /// One decision, and the commands that it issues.
    const StepData& Step();

    AIPattern::AIAction GetAction() const;
    int GetAttackCount() const;
    int GetInitWaitFrame() const;
    int GetSkillMotionIndex() const { return controller ? controller->GetSkillMotionIndex() : -1; }
    /// The other side's living front units, in roster order.
    Targets GetEnableTargets() const;
    /// Never null for a list that is not empty.
    Ref<BattleActor> GetTarget(const Targets& targets, AIPattern::TargetRule aiType, AIPattern::AITypeData param) const;
    void OnReplaceSkillMotion();
    void OnPreSkill();
    void OnPastSkill() {}

    float GetHpRatio() const;
    float GetSpRatio() const;
    int GetShiftGauge() const;

    // The unit as its pattern sees it.

    float HpRatio() const override { return GetHpRatio(); }
    int Turn() const override;
    int ShiftMemory() const override { return GetShiftGauge(); }
    float SkillMeter() const override { return GetSpRatio(); }
    float BreakRatio() const override;
    std::string Name() const override;
    AIPattern::TargetRule DefaultAI() const override { return AIPattern::TargetRule::LowHP; }
    bool IsSkillSeal() const override;
    bool IsSubActionSeal() const override;
    int AIID() const override { return 1; }
    int CharacterGroup() const override;
    int ReactiveType() const override { return 0; }
    int PartyPosType() const override;
    Actors AllActors() const override;
    Actors AllyTeamActors() const override;
    Actors HostileTeamActors() const override;
    const IAIPatternChara* BacksideActor() const override;
    bool IsAlive() const override;
    bool IsAliveParts(int partsIndex) const override;
    bool IsPlayMode(BattleMode mode) const override;
    bool IsBreak() const override;
    bool IsSkill() const override;
    bool IsSubAction() const override;
    bool IsShift() const override;
    bool IsFront() const override;
    bool IsAwake() const override;
    bool IsKind(UnitKind kind) const override;
    bool IsCondition(ConditionKind kind) const override;
    int Ap() const override;
    int RemainAttachmentBreak() const override;

    /// The unit on the same object; its creation sets it.
    Ref<BattleActor> actor;
    Ref<BattleManager> manager;
    int fileID = -1;
    /// Logic ticks left before the unit may act.
    int frame = 0;

private:
    COMPONENT(BattleActorAI, Component);

    /// The unit that will stand behind this front unit once the shifts are shown.
    Ref<BattleActor> BackPartner() const;
    void NormalAttack(BattleActor& target);

    std::unique_ptr<AIPattern::AIPatternController> controller;
    StepData stepData;
};

} // namespace drevan
