#pragma once

#include "battle/ai/ai_milestone.h"
#include "battle/ai/ai_pattern_chara.h"
#include "battle/codec/ai_pattern.h"

namespace drevan::AIPattern {

/// Runs one unit's pattern list. It never touches the battle: the unit's driver asks it what to do, and tells it when
/// that is done. A pattern that cannot be followed is logged and ends the unit's turn.
class AIPatternController {
public:
    using AIMilestone = AIPattern::AIMilestone;
    using SkillCount = AIPattern::SkillCount;
    using State = AIPatternDataList;
    using SubState = AIPatternData;

    /// Enters the `Init` state. `chara` owns the controller, and so outlives it.
    AIPatternController(const IAIPatternChara& chara, std::shared_ptr<const AIPatternList> pattern);
    void Initialize();

    // What to do now. The wait and the attack count are drawn at each call.

    AIAction GetAction() const { return m_CurrentSubState ? data().m_Action : AIAction::NormalAttack; }
    TargetRule GetAIType() const { return m_CurrentAIType; }
    void SetAIType(TargetRule type) { m_CurrentAIType = type; }
    AITypeData GetAIParam() const { return m_CurrentSubState ? m_CurrentSubState->m_Type.m_Param : AITypeData(); }
    int GetInitWaitFrame() const;
    int GetAttackCount() const;
    bool IsOverrideSkill() const { return isSkillAction() && data().m_ComParam.GetSkillId() != 0; }
    std::vector<int> GetSkillIds() const;
    int GetSkillMotionIndex() const { return isSkillAction() ? data().m_ComParam.GetSkillMotionIndex() : -1; }
    bool IsUseSp() const { return isSkillAction() && data().IsUseSp(); }
    bool IsWaitUseSkill() const { return isSkillAction() && (!IsUseSp() || !m_Chara.IsSkillSeal()); }
    bool IsWaitShift() const { return GetAction() == AIAction::ShiftAttack && CheckShiftAttack(); }

    /// `stop`: no further command can be issued now, so the next state is decided when the unit next acts.
    void OnFinishAction(bool stop);
    void IncrementSkillCount();

    // Requests. Each is dropped while a change is pending, and takes effect at `UpdateState`.

    void ChangeState(int id);
    void ChangeSubState(int index);
    void NextState();
    void NextSubState();

    // A reservation wins over a request. It is refused when there is one already, or for the current state.

    bool ReserveState(int stateId);
    bool ReserveState(StateType type);
    void OnReserveInitState() { ReserveState(StateType::Init); }
    void OnReserveSkillState();
    bool IsReserve() const { return m_ReserveState != INVALID_STATEID; }

    /// Applies the pending change.
    void ChangeState();
    void UpdateState() { ChangeState(); }
    /// The same, only for a reservation. Tells whether there was one.
    bool UpdateReserveState();
    /// Follows the first of the state's `Transit` sub-states that leads anywhere. Tells whether one did.
    bool NextStateInSubState();
    bool UpdateSubState() { return m_CurrentSubState && NextStateInSubState(); }

    // Entering at once.

    void SetState(const State& state);
    void SetState(int stateId);
    void SetState(StateType type);
    void SetSubState(int index);
    void ResetStateData() { m_CurrentRepeatCount = 0; }

    bool IsAttr(AttrBit bit) const { return (m_ActionAttr & int(bit)) == int(bit); }
    void SetAttr(AttrBit bit) { m_ActionAttr |= int(bit); }
    void ResetAttr(AttrBit bit) { m_ActionAttr &= ~int(bit); }
    void ResetAttr() { m_ActionAttr = 0; }

    const AIMilestone& Milestone() const { return m_Milestone; }
    /// Takes over the skill counts and enters the saved state afresh.
    void Restore(AIMilestone milestone);

    /// Null when there is none.
    const State* GetState(StateType type) const;
    const State* GetState(int seqId);
    const State* GetCurerntState() const { return m_CurrentState; }
    const SubState* GetCurrentSubState() const { return m_CurrentSubState; }
    const AIPatternTransit* GetTransitForNextStateId(bool isMain) const;
    bool IsState(int id) const { return m_CurrentState && m_CurrentState == FindState(id); }
    bool IsCurrentState() const { return m_CurrentState != nullptr; }
    bool IsAISkip() const { return m_AISkip != INVALID_STATEID; }

    /// A change is pending.
    bool IsChangeState = false;

private:
    const AIData& data() const { return m_CurrentSubState->m_Data; }
    bool isSkillAction() const { return GetAction() == AIAction::Skill; }
    const State* FindState(int seqId) const;

    int GetNextState(const State* state);
    int GetNextStateInSubState();
    int Follow(bool isMain, const AIPatternTransit& transit);
    int GetNextSubState();
    void AISkip();
    void EndTurnUnlessAttacking();
    int GiveUp(std::string_view reason);

    bool CanSelect(const SubState& sub);
    bool CheckUseSkill(const SubState& sub);
    bool CheckShiftAttack() const { return m_Chara.ShiftMemory() >= 1 && m_Chara.IsShift(); }
    int CreateUseSkillKey(const SubState& sub) const;

    const IAIPatternChara& m_Chara;
    std::shared_ptr<const AIPatternList> m_AIPattern;
    const State* m_CurrentState = nullptr;
    /// Stays when a state has nothing to select, so it may be another state's.
    const SubState* m_CurrentSubState = nullptr;
    int m_ChangeState = INVALID_STATEID;
    int m_ReserveState = INVALID_STATEID;
    int m_ChangeSubState = -1;
    /// The state where the skipping of empty states began.
    int m_AISkip = INVALID_STATEID;
    int _skipDepth = 0;
    TargetRule m_CurrentAIType = TargetRule::UsePhaseTarget;
    int m_CurrentRepeatCount = 0;
    int m_RepeatCount = 0;
    AIMilestone m_Milestone;
    int m_ActionAttr = 0;
};

} // namespace drevan::AIPattern
