/*
 * Runs one unit's AI pattern as a state machine: a state holds weighted sub-states, and the
 * selected one supplies the action, the target rule and the exits. Most changes take two steps: a
 * call records the wish, and ChangeState() applies it later, a reservation before a plain change.
 * Entering a state also rolls its sub-state, and a state with nothing to select is passed over at
 * once. A pattern that leads nowhere is logged and ends the turn through the TurnEnd attribute.
 */
#include "battle/ai/ai_pattern_controller.h"

#include "battle/ai/ai_transitions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace drevan::AIPattern {

namespace {

/// The most states that one decision passes through. Only a cycle comes near it.
constexpr int kLongestWalk = 256;
constexpr int kDefaultWaitFrame = 60;

} // namespace

using State = AIPatternController::State;

// The unit must outlive the controller, which refers to it without owning it. The shared pattern
// is held because the current state and sub-state are plain pointers into it.
AIPatternController::AIPatternController(const IAIPatternChara& chara, std::shared_ptr<const AIPatternList> pattern)
    : m_Chara(chara), m_AIPattern(std::move(pattern)) {
    Initialize();
}

void AIPatternController::Initialize() {
    SetState(StateType::Init);
}

int AIPatternController::GetInitWaitFrame() const {
    // Both ends of the range can be rolled, and the result is at least 1: a minimum and maximum of
    // 0 still wait one frame.
    return m_CurrentSubState ? std::max(1, Random::Range(int(data().m_WaitFrameMin), data().m_WaitFrameMax + 1))
                             : kDefaultWaitFrame;
}

int AIPatternController::GetAttackCount() const {
    if (!m_CurrentSubState) {
        return 1;
    }
    const ActionData& action = data().m_ComParam;
    return Random::Range(action.GetAttackCountMin(), action.GetAttackCountMax() + 1);
}

std::vector<int> AIPatternController::GetSkillIds() const {
    return isSkillAction() ? data().m_ComParam.GetMultiSkillId() : std::vector<int>();
}

// With a repeat count of 3, the first two finished actions roll another sub-state and the third
// leaves the state. When `stop` is set, the next state is only reserved, and which one it is gets
// worked out when the reservation is applied.
void AIPatternController::OnFinishAction(bool stop) {
    if (GetAction() == AIAction::TurnEnd && IsAttr(AttrBit::TurnEnd)) {
        return;
    }
    if (++m_CurrentRepeatCount < m_RepeatCount) {
        NextSubState();
    } else if (stop) {
        ReserveState(NEXT_STATEID);
    } else {
        NextState();
    }
}

// The key is built from the state current at the time of the call, so count the use before a
// change of state is applied.
void AIPatternController::IncrementSkillCount() {
    if (m_CurrentSubState) {
        m_Milestone.GetSkillCount(CreateUseSkillKey(*m_CurrentSubState)).Increment();
    }
}

void AIPatternController::ChangeState(int id) {
    // The first wish stands until it is applied; later ones are dropped. An invalid id raises the
    // flag too, which lets ChangeState() reach its branch for a pattern without a way on.
    if (!std::exchange(IsChangeState, true)) {
        m_ChangeState = id;
    }
}

void AIPatternController::ChangeSubState(int index) {
    if (!std::exchange(IsChangeState, true)) {
        m_ChangeSubState = index;
    }
}

void AIPatternController::NextState() {
    ChangeState(GetNextState(m_CurrentState));
}

void AIPatternController::NextSubState() {
    // At -1 there is nothing to ask for: GetNextSubState has already moved to another state or
    // dealt with the end of the turn.
    if (const int index = GetNextSubState(); index != -1) {
        ChangeSubState(index);
    }
}

bool AIPatternController::ReserveState(int stateId) {
    // An earlier reservation is kept. A plain change that is already pending does not block a new
    // one, and loses to it in ChangeState().
    if (IsReserve() || IsState(stateId)) {
        return false;
    }
    m_ReserveState = stateId;
    IsChangeState = true;
    return true;
}

bool AIPatternController::ReserveState(StateType type) {
    const State* state = GetState(type);
    return state && ReserveState(state->m_SeqId);
}

void AIPatternController::OnReserveSkillState() {
    if (!m_Chara.IsSkillSeal()) {
        ReserveState(StateType::Skill);
    }
}

void AIPatternController::ChangeState() {
    if (!std::exchange(IsChangeState, false)) {
        return;
    }
    const int stateId = IsReserve() ? m_ReserveState : m_ChangeState;
    // Cleared before the state is looked up, so that a wish for a state that does not exist is not
    // tried again.
    m_ReserveState = m_ChangeState = INVALID_STATEID;
    if (stateId != INVALID_STATEID) {
        SetState(stateId);
    } else if (m_ChangeSubState != -1) {
        SetSubState(m_ChangeSubState);
    } else {
        EndTurnUnlessAttacking();
    }
}

bool AIPatternController::UpdateReserveState() {
    if (!IsReserve() || !IsChangeState) {
        return false;
    }
    ChangeState();
    return true;
}

// Unlike NextState, this applies the change within the same call.
bool AIPatternController::NextStateInSubState() {
    const int id = GetNextStateInSubState();
    if (id == INVALID_STATEID) {
        return false;
    }
    ChangeState(id);
    ChangeState();
    return true;
}

void AIPatternController::SetState(const State& state) {
    m_Milestone.m_StateId = state.m_SeqId;
    // Must be set before the roll below, which reads the sub-states and weights of the current
    // state.
    m_CurrentState = &state;
    ResetStateData();
    m_ChangeState = m_ReserveState = INVALID_STATEID;
    m_RepeatCount = state.GetRepeatCount();
    // The roll can enter further states through AISkip, each running this method in full. Nothing
    // may be written after it, or the values of the state finally reached would be overwritten.
    if (const int index = GetNextSubState(); index != -1) {
        SetSubState(index);
    }
}

void AIPatternController::SetState(int stateId) {
    if (const State* state = GetState(stateId)) {
        SetState(*state);
    } else {
        GiveUp(fmt::format("there is no state {}", stateId));
    }
}

void AIPatternController::SetState(StateType type) {
    if (const State* state = GetState(type)) {
        SetState(*state);
    } else {
        GiveUp(fmt::format("there is no {} state", EnumName(type)));
    }
}

void AIPatternController::SetSubState(int index) {
    m_ChangeSubState = -1;
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    if (!m_CurrentState || size_t(index) >= m_CurrentState->m_AIPattenData.size()) {
        GiveUp(fmt::format("there is no sub-state {}", index));
        return;
    }
    m_Milestone.m_SubStateId = index;
    m_CurrentSubState = &m_CurrentState->m_AIPattenData[index];
    // A sub-state has been found, so the search through empty states is over and its starting mark
    // goes.
    m_AISkip = INVALID_STATEID;
    // Keep leaves the target rule of the earlier sub-state in force.
    if (const TargetRule rule = m_CurrentSubState->m_Type.m_AIType; rule != TargetRule::Keep) {
        m_CurrentAIType = rule == TargetRule::Default ? TargetRule::UsePhaseTarget : rule;
    }
    if (GetAction() == AIAction::TurnEnd) {
        SetAttr(AttrBit::TurnEnd);
    }
}

void AIPatternController::Restore(AIMilestone milestone) {
    if (!milestone.IsOverrideState()) {
        return;
    }
    // Taken over before the state is entered, because the roll checks the saved use counts against
    // the skills' limits. The sub-state is rolled anew rather than restored.
    m_Milestone = std::move(milestone);
    if (const State* state = FindState(m_Milestone.m_StateId)) {
        SetState(*state);
        // Comes last, since entering the state may have set TurnEnd.
        ResetAttr();
    }
}

const State* AIPatternController::GetState(StateType type) const {
    const auto& states = m_AIPattern->m_AIPatternList;
    const auto found = std::ranges::find(states, type, &State::m_StateType);
    return found == states.end() ? nullptr : &*found;
}

const State* AIPatternController::GetState(int seqId) {
    if (seqId != NEXT_STATEID) {
        return FindState(seqId);
    }
    // NEXT_STATEID is resolved from the state current now, not from the one current when it was
    // reserved.
    const int next = GetNextState(m_CurrentState);
    return next == INVALID_STATEID ? GetState(StateType::Init) : FindState(next);
}

const State* AIPatternController::FindState(int seqId) const {
    const auto& states = m_AIPattern->m_AIPatternList;
    const auto found = std::ranges::find(states, seqId, &State::m_SeqId);
    return found == states.end() ? nullptr : &*found;
}

const AIPatternTransit* AIPatternController::GetTransitForNextStateId(bool isMain) const {
    if (isMain) {
        return m_CurrentState ? &m_CurrentState->m_Transit : nullptr;
    }
    return m_CurrentSubState ? &m_CurrentSubState->m_Transit : nullptr;
}

// Switch states are only passed through: their transitions are followed until another kind of
// state turns up. A state without a next one leads back to Init.
int AIPatternController::GetNextState(const State* state) {
    for (int walked = 0; state && state->m_Transit.IsNext(); ++walked) {
        if (walked == kLongestWalk) {
            return GiveUp("its switches form a cycle");
        }
        const int id = Follow(true, state->m_Transit);
        state = FindState(id);
        // The id is tested first, because `state` is null when it is invalid.
        if (id == INVALID_STATEID || !state->IsStateType(StateType::Switch)) {
            return id;
        }
    }
    const State* init = GetState(StateType::Init);
    return init ? init->m_SeqId : GiveUp("there is no Init state");
}

int AIPatternController::GetNextStateInSubState() {
    if (!m_CurrentState) {
        return INVALID_STATEID;
    }
    std::vector<const SubState*> exits;
    for (const SubState& sub : m_CurrentState->m_AIPattenData) {
        // Transit sub-states serve only as exits; CanSelect keeps them out of the roll for
        // actions.
        if (sub.IsEnable() && sub.IsTransit()) {
            exits.push_back(&sub);
        }
    }
    // The lowest priority number is tried first, and equal ones keep the pattern's order. The
    // first exit that yields a state wins.
    std::ranges::stable_sort(exits, {}, [](const SubState* sub) { return sub->m_SubStateType.m_Priority; });
    for (const SubState* sub : exits) {
        if (const int id = Follow(false, sub->m_Transit); id != INVALID_STATEID) {
            const State* state = FindState(id);
            return state->IsStateType(StateType::Switch) ? GetNextState(state) : id;
        }
    }
    return INVALID_STATEID;
}

/// The id of a state that exists, or `INVALID_STATEID`.
int AIPatternController::Follow(bool isMain, const AIPatternTransit& transit) {
    // Callers use the state of a returned id without a null check, so an unknown id must not leave
    // here. An error in the pattern ends the turn instead of reaching the battle.
    try {
        const int id = GetNextStateId(m_Chara, isMain, transit);
        return id == INVALID_STATEID || FindState(id) ? id : GiveUp(fmt::format("there is no state {}", id));
    } catch (const PatternError& error) {
        return GiveUp(error.what());
    }
}

/// Rolls the index of a sub-state. When none can be selected it gives -1, having moved on to another state if it could.
int AIPatternController::GetNextSubState() {
    if (!m_CurrentState) {
        return -1;
    }
    std::vector<int> runningSums;
    int sum = 0;
    for (const SubState& sub : m_CurrentState->m_AIPattenData) {
        // A sub-state that cannot be selected adds 0 but keeps its place, so positions in the sums
        // match the sub-state indices.
        runningSums.push_back(sum += CanSelect(sub) ? sub.m_SelectType.m_Select : 0);
    }
    if (sum == 0) {
        AISkip();
        return -1;
    }
    // Weights 30, 0 and 70 give the sums 30, 30 and 100. A roll of 30 selects index 0 and a roll
    // of 31 selects index 2; the first sum that reaches the roll is taken, so a weight of 0 is
    // never selected.
    return int(std::ranges::lower_bound(runningSums, Random::Range(1, sum + 1)) - runningSums.begin());
}

void AIPatternController::AISkip() {
    // The walk is back at the empty state where it began, so no state on the way had anything to
    // select.
    if (m_AISkip == m_CurrentState->m_SeqId) {
        EndTurnUnlessAttacking();
        return;
    }
    // Catches a loop that misses the starting state: from A to B to C and back to B never meets A
    // again.
    if (_skipDepth == kLongestWalk) {
        GiveUp("its empty states form a cycle");
        return;
    }
    if (!IsAISkip()) {
        m_AISkip = m_CurrentState->m_SeqId;
    }
    ++_skipDepth;
    SetState(NEXT_STATEID);
    --_skipDepth;
}

/// For when the pattern leads nowhere and the old sub-state stays. Attacks run out with the action points; any other
/// action could be repeated, or refused, for ever.
void AIPatternController::EndTurnUnlessAttacking() {
    if (GetAction() != AIAction::NormalAttack) {
        SetAttr(AttrBit::TurnEnd);
    }
}

// Returns the invalid id so that callers can log, end the turn and return in one expression. The
// turn ends even during a normal attack.
int AIPatternController::GiveUp(std::string_view reason) {
    Log::Warning("AI pattern {} of {}: {}", m_AIPattern->m_id, m_Chara.Name(), reason);
    SetAttr(AttrBit::TurnEnd);
    return INVALID_STATEID;
}

bool AIPatternController::CanSelect(const SubState& sub) {
    if (!sub.IsEnable() || sub.IsTransit()) {
        return false;
    }
    switch (sub.m_Data.m_Action) {
    case AIAction::ShiftAttack: return CheckShiftAttack();
    case AIAction::SubAction: return !m_Chara.IsSubActionSeal();
    case AIAction::Skill: return CheckUseSkill(sub);
    default: return true;
    }
}

bool AIPatternController::CheckUseSkill(const SubState& sub) {
    if (sub.m_Data.IsUseSp() && m_Chara.IsSkillSeal()) {
        return false;
    }
    const int maxUse = sub.m_Data.m_ComParam.GetMaxUse();
    // A limit below 1 means no limit. Otherwise the look-up adds a count of 0 for a skill not used
    // yet, so even a check can extend the milestone.
    return maxUse < 1 || m_Milestone.GetSkillCount(CreateUseSkillKey(sub)).m_UseCount < maxUse;
}

/// 0 for a sub-state of another state.
int AIPatternController::CreateUseSkillKey(const SubState& sub) const {
    const auto& subs = m_CurrentState->m_AIPattenData;
    // Compares addresses, so `sub` must be the pattern's own element and not a copy.
    const auto found = std::ranges::find(subs, &sub, [](const SubState& each) { return &each; });
    // The index fills the low 16 bits and the state id those above: index 2 of state 3 gives 3 *
    // 65536 + 2 = 196610.
    return found == subs.end() ? 0 : int(found - subs.begin()) | m_CurrentState->m_SeqId << 16;
}

} // namespace drevan::AIPattern
