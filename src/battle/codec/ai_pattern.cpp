/*
 * Reads and writes the packed parameters of AI actions, and answers small questions about a
 * pattern's data. An action's 32 bytes are stored as eight ints, and a View names a run of bytes
 * that Read and Write map onto them. The typed getters and GetMultiSkillId all go through Read.
 */
#include "battle/codec/ai_pattern.h"

#include "engine/core/random.h"

namespace drevan::AIPattern {

SCHEMA(AIData, FIELDS(m_Action, m_WaitFrameMin, m_WaitFrameMax, m_ComParam));
SCHEMA(AITypeData, FIELDS(int0));
SCHEMA(AIType, FIELDS(m_AIType, m_Param));
SCHEMA(AISelectType, FIELDS(m_Select));
SCHEMA(AISubStateType, FIELDS(m_AISubStateType, m_Priority));
SCHEMA(AIRepeat, FIELDS(m_RepeatStart, m_RepeatEnd));
SCHEMA(IntParam, FIELDS(_key, _value));
SCHEMA(FloatParam, FIELDS(_key, _value));
SCHEMA(StringParam, FIELDS(_key, _value));
SCHEMA(AIPatternTransit::Transit, FIELDS(m_CompType, m_Num, m_Id));
SCHEMA(AIPatternTransit::ParamBlackboard, FIELDS(intParams, floatParams, stringParams));
SCHEMA(AIPatternTransit, FIELDS(m_Type, m_Comp, m_Next, m_Blackboard));
SCHEMA(AIPatternData, FIELDS(m_IsEnable, m_SelectType, m_Data, m_Type, m_SubStateType, m_Transit));
SCHEMA(AIPatternDataList, FIELDS(m_SeqId, m_AIPattenData, m_Repeat, m_StateType, m_Transit));
SCHEMA(AIPatternList, FIELDS(m_id, m_AIPatternList));
SCHEMA(ActionData, FIELDS(int0, int1, int2, int3, int4, int5, int6, int7));

namespace {

// Indexed by byte offset / 4, so the order must stay int0 to int7.
constexpr int ActionData::* kWords[] = {&ActionData::int0, &ActionData::int1, &ActionData::int2, &ActionData::int3,
                                        &ActionData::int4, &ActionData::int5, &ActionData::int6, &ActionData::int7};

} // namespace

uint32_t ActionData::Read(View view) const {
    uint32_t value = 0;
    // Goes from the last byte down, so the first ends up lowest. A view may cross words:
    // multiSkillId(1) covers bytes 7 to 10, the top byte of int1 and the lower three of int2. The
    // result is unsigned; getters of signed bytes cast it to int8_t.
    for (size_t at = view.offset + view.size; at-- > view.offset;) {
        value = value << 8 | uint8_t(this->*kWords[at / 4] >> at % 4 * 8);
    }
    return value;
}

void ActionData::Write(View view, int value) {
    // Stores the low byte first and drops whatever doesn't fit the view. Writing -1 to one byte
    // stores 0xff, which an int8_t cast reads back as -1.
    for (size_t at = view.offset; at < view.offset + view.size; ++at, value >>= 8) {
        int& word = this->*kWords[at / 4];
        const size_t shift = at % 4 * 8;
        word = (word & ~(0xff << shift)) | (value & 0xff) << shift;
    }
}

std::vector<int> ActionData::GetMultiSkillId() const {
    // The first id goes in even when it is 0, the unit's own skill, so the list is never empty.
    std::vector<int> ids = {GetSkillId()};
    for (int number = 1; number <= kMultiSkillCount; ++number) {
        if (const int id = int(Read(multiSkillId(number))); id > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

bool AIData::IsUseSp() const {
    // The action is checked first, because these bytes hold a spending type only for a skill.
    return m_Action == AIAction::Skill && m_ComParam.GetSkillSpComsumption() == AISkill::SpComsumption::Normal;
}

std::string_view AITypeUtility::ToTypeName(TargetRule type) {
    constexpr std::string_view kTypeNames[] = {"ランダム",  "種族",         "性別",         "残HP低い", "属性",
                                               "残BRD低い", "ブレイク狙い", "キャラタイプ", "状態異常", "得意属性"};
    // Labels follow TargetRule's order from 0. Keep and Default are negative and become huge as
    // size_t, so they get the empty label.
    return size_t(type) < std::size(kTypeNames) ? kTypeNames[size_t(type)] : std::string_view();
}

int AIRepeat::GetRepeatCount() const {
    // Range leaves out its upper end, hence the + 1: 2 to 4 asks for Range(2, 5). Adding 1.0 makes
    // the sum a double, so the largest int doesn't overflow.
    return m_RepeatStart == m_RepeatEnd ? m_RepeatStart : Random::Range(m_RepeatStart, ToInt(m_RepeatEnd + 1.0));
}

} // namespace drevan::AIPattern
