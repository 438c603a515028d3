/*
 * Records and finds the skill uses of a unit's AI in a flat list, searched by key.
 */
#include "battle/ai/ai_milestone.h"

namespace drevan::AIPattern {

SCHEMA(SkillCount, FIELDS(m_SeqId, m_UseCount));
SCHEMA(AIMilestone, FIELDS(m_StateId, m_SubStateId, m_UseSkillCount));

// A later call that adds an entry may move the list, so do not keep the reference.
SkillCount& AIMilestone::GetSkillCount(int key) {
    const auto found = std::ranges::find(m_UseSkillCount, key, &SkillCount::m_SeqId);
    return found != m_UseSkillCount.end() ? *found : m_UseSkillCount.emplace_back(SkillCount{key});
}

} // namespace drevan::AIPattern
