/*
 * Turns an actor's conditions into slash-separated lines and rebuilds them from such lines. Each
 * content writes its own line; the importers split a line, look the id in its first field up in
 * the current master data and hand the result to the class's registration calls. Ability lines
 * share one parser, whose ParsedAbility two importers pass to different registration calls. The
 * importers call Changed() before they parse, so that call is made for a rejected line too.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/roster_of.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "units/master/master_data_holder.h"
#include "units/skills/skill_info.h"

namespace drevan {

// A snapshot may outlive the master data it was written with, so a line that no longer fits is dropped, not trusted.

struct BattleActorCondition::ParsedAbility {
    // Null when the stored index fits no actor or the owner has no roster; the ability is
    // registered all the same.
    Ref<BattleActor> caster;
    Row abilityInfo;
    int remainingTurn = 0;
    bool triggered = false;
    int triggerParam = 0;
    float optionRate = 1;
};

// Skill lines and ability lines must stay in separate lists because the importers read them
// differently: the third field is an owner id for a skill but the triggered flag for an ability.
std::vector<std::string> BattleActorCondition::ExportActive(bool isAbility) const {
    std::vector<std::string> lines;
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, content] : groups) {
            if (content->IsAbility() == isAbility) {
                lines.push_back(content->Export());
            }
        }
    }
    return lines;
}

std::vector<std::string> BattleActorCondition::ExportCondition() const {
    std::vector<std::string> lines;
    for (const Content& content : conditionContents) {
        lines.push_back(content->Export());
    }
    return lines;
}

std::string BattleActorCondition::ExportAwaking() const {
    return awakeContents.empty() ? std::string() : awakeContents.front()->Export();
}

void BattleActorCondition::ImportSkillActive(const std::string& exportParam) {
    Changed();
    const auto fields = Split(exportParam, '/');
    // The size check comes before the indexing, so a short line ends in the same rejection as an
    // unreadable number. "12/3" is enough: skill 12 with 3 turns, the owner id and the rate left
    // as constructed.
    const auto skillId = fields.size() >= 2 ? ParseInt(fields[0]) : std::nullopt;
    const auto turns = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
    const auto skill = skillId ? MasterData().GetSkillInfo(*skillId) : nullptr;
    const bool buffs = skill && (skill->kind == SkillInfo::Kind::Buff || skill->kind == SkillInfo::Kind::BuffAttack);
    if (!turns || !buffs) {
        Log::Warning("A saved skill condition \"{}\" no longer fits the master data", exportParam);
        return;
    }
    auto content = std::make_shared<SkillContent>(skill, *turns, nullptr, ConditionKind::Max);
    if (!content->condition()) {
        Log::Warning("The saved skill condition \"{}\" names no condition", exportParam);
        return;
    }
    if (fields.size() > 2) {
        // GetBleedingDamage later finds the attacker through this id.
        content->RestoreOwnerID(ParseInt64(fields[2]).value_or(0));
    }
    if (fields.size() > 3) {
        content->optionRate = ParseFloat(fields[3]).value_or(1.0f);
    }
    AddSkillInfo(std::move(content), true);
}

// On false, parsed may be half filled and must not be used. The first three fields are required;
// the later ones fall back to defaults.
bool BattleActorCondition::ImportAbilityActiveSub(const std::string& exportParam, ParsedAbility& parsed) const {
    const auto fields = Split(exportParam, '/');
    if (fields.size() < 3) {
        return false;
    }
    const auto abilityId = ParseInt(fields[0]);
    const auto turns = ParseInt(fields[1]);
    const auto triggered = ParseBool(fields[2]);
    parsed.abilityInfo = abilityId ? MasterData().GetAbilityInfo(*abilityId) : nullptr;
    if (!parsed.abilityInfo || !turns || !triggered) {
        return false;
    }
    parsed.remainingTurn = *turns;
    parsed.triggered = *triggered;
    parsed.triggerParam = fields.size() >= 4 ? ParseInt(fields[3]).value_or(0) : 0;
    // A line of fewer than five fields means index 0, the first actor, while a fifth field that is
    // present but unreadable gives -1 and so no caster.
    const int casterIndex = fields.size() >= 5 ? ParseInt(fields[4]).value_or(-1) : 0;
    parsed.optionRate = fields.size() > 5 ? ParseFloat(fields[5]).value_or(1.0f) : 1.0f;
    parsed.caster = nullptr;
    if (const CharaManager* roster = RosterOf(_owner.get())) {
        const auto& actors = roster->GetActors();
        // The index is a position in the roster's actor list, so it finds the same caster only if
        // the roster has the same order as at export. With 6 actors, 0 to 5 are accepted.
        if (casterIndex >= 0 && casterIndex < int(actors.size())) {
            parsed.caster = actors[size_t(casterIndex)];
        }
    }
    return true;
}

void BattleActorCondition::ImportAbilityActive(const std::string& exportParam) {
    Changed();
    ParsedAbility parsed;
    if (!ImportAbilityActiveSub(exportParam, parsed)) {
        Log::Warning("A saved ability \"{}\" no longer fits the master data", exportParam);
        return;
    }
    RegisterConditionInfo(parsed.caster, parsed.abilityInfo, parsed.remainingTurn, parsed.triggered,
                          parsed.triggerParam, parsed.optionRate);
}

void BattleActorCondition::ImportSwapingMotionAbilityActive(const std::string& exportParam) {
    Changed();
    ParsedAbility parsed;
    if (!ImportAbilityActiveSub(exportParam, parsed)) {
        Log::Warning("A saved ability \"{}\" no longer fits the master data", exportParam);
        return;
    }
    RegisterSwapingMotionConditionInfo(parsed.caster, parsed.abilityInfo, parsed.remainingTurn, parsed.triggered,
                                       parsed.triggerParam, parsed.optionRate);
}

// Unlike ImportSkillActive, this accepts a skill of any kind as long as the id resolves and the
// turns can be read.
void BattleActorCondition::ImportAwakeSkill(const std::string& exportParam) {
    Changed();
    const auto fields = Split(exportParam, '/');
    const auto skillId = fields.size() >= 2 ? ParseInt(fields[0]) : std::nullopt;
    const auto turns = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
    const auto skill = skillId ? MasterData().GetSkillInfo(*skillId) : nullptr;
    if (!skill || !turns) {
        Log::Warning("The saved awake form \"{}\" no longer fits the master data", exportParam);
        return;
    }
    AddAwakeSkillInfo(skill, *turns);
}

} // namespace drevan
