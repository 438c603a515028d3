#pragma once

#include "battle/codec/ai_enums.h"
#include "engine/core/schema.h"

namespace drevan::AIPattern {

/// How often one sub-state has used its skill.
struct SkillCount {
    /// The state's id above the sub-state's index.
    int m_SeqId = 0;
    int m_UseCount = 0;

    void Increment() { m_UseCount = std::min(m_UseCount, 126) + 1; }
    RECORD(SkillCount);
};

/// What the battle snapshot keeps of one unit's AI.
struct AIMilestone {
    int m_StateId = INVALID_STATEID;
    int m_SubStateId = -1;
    std::vector<SkillCount> m_UseSkillCount;

    bool IsOverrideState() const { return m_StateId != INVALID_STATEID; }
    /// Adds the count when it is missing.
    SkillCount& GetSkillCount(int key);
    RECORD(AIMilestone);
};

} // namespace drevan::AIPattern
