#pragma once

#include "battle/codec/ai_enums.h"
#include "engine/core/schema.h"

namespace drevan {
enum class ConditionKind;
enum class UnitAttribute;
} // namespace drevan

namespace drevan::AIPattern {

/// The parameters of an action: 32 little-endian bytes, which a normal attack and a skill read differently.
struct ActionData {
    /// Where a number lies in the bytes.
    struct View {
        size_t offset;
        size_t size;
    };
    static constexpr View attackCountMin{0, 1}, attackCountMax{1, 1};
    static constexpr View skillId{0, 4}, maxUse{4, 1}, motionIndex{5, 1}, spType{6, 1};
    static constexpr int kMultiSkillCount = 6;
    /// `number` counts from 1.
    static constexpr View multiSkillId(int number) { return {3 + 4 * size_t(number), 4}; }

    uint32_t Read(View view) const;
    void Write(View view, int value);

    int GetAttackCountMin() const { return int(Read(attackCountMin)); }
    int GetAttackCountMax() const { return int(Read(attackCountMax)); }
    /// 0 is the unit's own skill.
    int GetSkillId() const { return int(Read(skillId)); }
    /// In one battle; below 1 is without limit.
    int GetMaxUse() const { return int8_t(Read(maxUse)); }
    /// Below 0 keeps the unit's motions.
    int GetSkillMotionIndex() const { return int8_t(Read(motionIndex)); }
    AISkill::SpComsumption GetSkillSpComsumption() const { return AISkill::SpComsumption(int8_t(Read(spType))); }
    /// The skill id, then the further ones that are above 0.
    std::vector<int> GetMultiSkillId() const;

    int int0 = 0, int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0, int6 = 0, int7 = 0;
    RECORD(ActionData);
};

struct AIData {
    AIAction m_Action = AIAction::NormalAttack;
    /// The wait before acting, in ticks, both ends included.
    uint16_t m_WaitFrameMin = 30;
    uint16_t m_WaitFrameMax = 90;
    ActionData m_ComParam;

    AIAction GetAction() const { return m_Action; }
    const ActionData& GetComParam() const { return m_ComParam; }
    bool IsUseSp() const;
    bool IsUseSubAction() const { return true; }
    RECORD(AIData);
};

/// What a target rule looks for.
struct AITypeData {
    int int0 = 0;

    int GetKind() const { return int0; }
    int GetGender() const { return int0; }
    UnitAttribute GetAttribute() const { return UnitAttribute(int0); }
    int GetCharaGroup() const { return int0; }
    ConditionKind GetCondition() const { return ConditionKind(int0); }
    RECORD(AITypeData);
};

struct AIType {
    using Type = TargetRule;

    Type m_AIType = Type::UsePhaseTarget;
    AITypeData m_Param;

    RECORD(AIType);
};

namespace AITypeUtility {

/// The label that tools show; empty for what is not a rule.
std::string_view ToTypeName(TargetRule type);

} // namespace AITypeUtility

struct AISelectType {
    /// The weight in the roll.
    uint8_t m_Select = 1;

    RECORD(AISelectType);
};

struct AISubStateType {
    SubStateKind m_AISubStateType = SubStateKind::Action;
    /// Transitions with lower numbers are tried first.
    int m_Priority = 0;

    RECORD(AISubStateType);
};

/// How many actions a state lasts, both ends included.
struct AIRepeat {
    int m_RepeatStart = 1;
    int m_RepeatEnd = 1;

    int GetRepeatCount() const;
    RECORD(AIRepeat);
};

struct IntParam {
    ParamKey _key{};
    int _value = 0;

    RECORD(IntParam);
};

struct FloatParam {
    ParamKey _key{};
    float _value = 0;

    RECORD(FloatParam);
};

struct StringParam {
    ParamKey _key{};
    std::string _value;

    RECORD(StringParam);
};

/// Decides which state comes next.
struct AIPatternTransit {
    struct Transit {
        TransitCondition m_CompType = TransitCondition::If;
        /// The compared number, the weight or the threshold.
        int m_Num = 1;
        int m_Id = INVALID_STATEID;

        RECORD(Transit);
    };

    /// Keyed parameters; the first of a key counts.
    struct ParamBlackboard {
        std::vector<IntParam> intParams;
        std::vector<FloatParam> floatParams;
        std::vector<StringParam> stringParams;

        template <class Param>
        static auto GetGeneric(const std::vector<Param>& list, ParamKey key, decltype(Param::_value) defaultValue) {
            const auto found = std::ranges::find(list, key, &Param::_key);
            return found == list.end() ? defaultValue : found->_value;
        }

        template <class Param>
        static void SetGeneric(std::vector<Param>& list, ParamKey key, decltype(Param::_value) value) {
            const auto found = std::ranges::find(list, key, &Param::_key);
            (found == list.end() ? list.emplace_back() : *found) = {key, std::move(value)};
        }

        int GetInt(ParamKey key, int defaultValue) const { return GetGeneric(intParams, key, defaultValue); }
        void SetInt(ParamKey key, int value) { SetGeneric(intParams, key, value); }
        void Clear() { *this = {}; }
        RECORD(ParamBlackboard);
    };

    TransitType m_Type = TransitType::Percent;
    CompType m_Comp = CompType::Equals;
    std::vector<Transit> m_Next;
    ParamBlackboard m_Blackboard;

    bool IsNext() const { return !m_Next.empty(); }
    TeamFilter teamFilter() const { return TeamFilter(m_Blackboard.GetInt(ParamKey::TeamFilter, 0)); }
    void SetTeamFilter(TeamFilter filter) { m_Blackboard.SetInt(ParamKey::TeamFilter, int(filter)); }
    RECORD(AIPatternTransit);
};

/// A sub-state: one weighted action, or a way out of its state.
struct AIPatternData {
    bool m_IsEnable = true;
    AISelectType m_SelectType;
    AIData m_Data;
    AIType m_Type;
    AISubStateType m_SubStateType;
    AIPatternTransit m_Transit;

    bool IsEnable() const { return m_IsEnable; }
    bool IsTransit() const { return m_SubStateType.m_AISubStateType == SubStateKind::Transit; }
    const AIData& GetData() const { return m_Data; }
    RECORD(AIPatternData);
};

/// A state.
struct AIPatternDataList {
    int m_SeqId = 0;
    std::vector<AIPatternData> m_AIPattenData;
    AIRepeat m_Repeat;
    StateType m_StateType = StateType::None;
    AIPatternTransit m_Transit;

    int GetRepeatCount() const { return m_Repeat.GetRepeatCount(); }
    int GetSeqId() const { return m_SeqId; }
    StateType GetStateType() const { return m_StateType; }
    bool IsStateType(StateType type) const { return m_StateType == type; }
    const AIPatternTransit& GetTransit() const { return m_Transit; }
    RECORD(AIPatternDataList);
};

/// The behaviour of one AI id.
struct AIPatternList {
    int m_id = -1;
    std::vector<AIPatternDataList> m_AIPatternList;

    RECORD(AIPatternList);
};

} // namespace drevan::AIPattern
