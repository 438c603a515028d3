/*
 * Answers which skills a command uses: its own stored list wins, then the attacker's, and with
 * neither the result is empty or null.
 */
#include "battle/commands/attack_command.h"

#include "battle/actors/battle_actor.h"
#include "units/skills/skill_info.h"

namespace drevan {

AttackCommand::SkillInfos AttackCommand::GetUsedSkillInfos() const {
    if (!usedSkillInfos.empty() || !attacker) {
        return usedSkillInfos;
    }
    return attacker->GetSkillInfos();
}

std::shared_ptr<const SkillInfo> AttackCommand::GetMainUsedSkillInfo() const {
    if (!usedSkillInfos.empty()) {
        return usedSkillInfos.front();
    }
    return attacker ? attacker->GetMainSkillInfo() : nullptr;
}

std::shared_ptr<const SkillInfo> AttackCommand::GetUsedSkillInfo(int index) const {
    const SkillInfos skills = GetUsedSkillInfos();
    // The sign is checked before the cast, since -1 would become a huge size_t.
    return index >= 0 && size_t(index) < skills.size() ? skills[size_t(index)] : nullptr;
}

// Null entries are skipped: hit counts 2, 5 and 3 give 5, and no skills give 0.
int AttackCommand::GetSkillHitCountMax() const {
    int most = 0;
    for (const auto& skill : GetUsedSkillInfos()) {
        if (skill) {
            most = std::max(most, skill->hitCount);
        }
    }
    return most;
}

} // namespace drevan
