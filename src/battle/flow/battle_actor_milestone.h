#pragma once

#include "battle/ai/ai_milestone.h"
#include "battle/rules/chara_battle_record.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

/// What the battle snapshot keeps of one body part.
struct BodyPartMilestone {
    int64_t hp = 0;
    int bp = 0;
    RECORD(BodyPartMilestone);
};

/// What the battle snapshot keeps of one unit.
struct BattleActorMilestone {
    bool CheckBeforeSkillIDs() const;

    /// The place it was made for, which tells whose record this is.
    PartyPosType basePosType = PartyPosType::None;
    PartyPosType posType = PartyPosType::None;
    int64_t hp = 0;
    int sp = 0;
    int bp = 0;
    int skillUseCount = 0;
    std::vector<int> beforeSkillIds;
    std::vector<std::string> skillActiveEffects;
    std::vector<std::string> abilityActiveEffects;
    AIPattern::AIMilestone ai;
    std::vector<std::string> abilityConditionEffects;
    std::string awakingParams;
    int attachmentBreakIndex = 0;
    std::vector<bool> weakPoints;
    std::vector<bool> awakeWeakPints;
    std::vector<BodyPartMilestone> bodyParts;
    std::shared_ptr<CharaBattleRecord> charaBattleRecord = std::make_shared<CharaBattleRecord>();
    RECORD(BattleActorMilestone);
};

} // namespace drevan
