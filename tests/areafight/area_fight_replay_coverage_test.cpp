/*
 * Plays the recorded fights under a screen that takes notes, then checks that those notes cover
 * the skill kinds, condition kinds and ability triggers which the sample content can bring to an
 * area fight. Both sides use the same collector of names: one is filled from the master tables,
 * the other while the fights run. The recordings must play first, since the comparison reads what
 * they left in the watch. Each must also reach its recorded end digest, or the test stops before
 * it compares anything.
 */
#include "areafight/fight_fixture.h"
#include "areafight/master/formation.h"
#include "areafight/rules/legion.h"
#include "battle/rules/battle_master_tables.h"
#include "engine/core/build_info.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_info.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"
#include "units/weapons/weapon_param.h"

#include <set>

namespace drevan {
namespace {

using AreaFight::Legion;
using SkillKind = SkillInfo::Kind;
using TriggerKind = AbilityTrigger::Kind;

/// Skill kinds, condition kinds and ability triggers, each kept by its name so that a gap reads plainly.
struct Uses {
    explicit Uses(const MasterDataHolder& tables) : masters(tables) {}

    // Held by reference, so the tables must outlive this object and its copies.
    const MasterDataHolder& masters;
    // Sorted sets: a name met many times is kept once, and Missing can compare two of them
    // directly.
    std::set<std::string> skills;
    std::set<std::string> conditions;
    std::set<std::string> triggers;

    // Follows a skill to what it leads to: the condition of a buff or a buff attack, or the
    // sub-skills of a multiple, which may be multiples themselves. Visited skills are not
    // remembered, so no multiple may lead back to itself.
    void AddSkill(const SkillInfo& skill) {
        skills.emplace(EnumName(skill.kind));
        const auto& block = skill.GetSkillParam();
        if (const auto* buff = block.buff()) {
            AddCondition(buff->buffID);
        } else if (const auto* buffAttack = block.buffAttack()) {
            AddCondition(buffAttack->buffID);
        } else if (const auto* multiple = block.multiple()) {
            for (const std::string& id : multiple->skillIDs) {
                // The ids are text: "20010" is looked up as 20010 and "x" as 0. One that finds no
                // row is passed over.
                if (const auto sub = masters.GetSkillInfo(std::atoi(id.c_str()))) {
                    AddSkill(*sub);
                }
            }
        }
    }
    void AddCondition(int id) {
        if (const auto condition = masters.Part<BattleMasterTables>().GetConditionInfo(id)) {
            conditions.emplace(EnumName(condition->kind));
        }
    }
    // The trigger is noted for whatever ability comes in, a condition only where the parameters
    // are those of a buff.
    void AddAbility(const AbilityInfo& ability) {
        triggers.emplace(EnumName(ability.trigger.kind));
        if (const auto* buff = ability.parameters.buffInfo()) {
            AddCondition(buff->id);
        }
    }
    // For an attachment that is an ability, param holds the ability's id. Other attachments and
    // ids without a row add nothing, so callers pass ids unchecked.
    void AddAttachment(int id) {
        if (const auto attachment = masters.GetAttachmentInfo(id); attachment && attachment->IsAbility()) {
            if (const auto ability = masters.GetAbilityInfo(attachment->param)) {
                AddAbility(*ability);
            }
        }
    }
};

/// What the sample content gives the area fight: the weapons' area-fight skills and attachments, the set bonuses and
/// the formations.
Uses ContentUses(const MasterDataHolder& masters, const AreaFightMasterHolder& ranks) {
    Uses uses(masters);
    for (const auto& weapon : masters.weaponParams) {
        const EquipInfo& equip = *weapon->equipInfo;
        for (const auto& open : equip.equipAreaFightSkill) {
            for (const int id : open.skillId) {
                if (const auto skill = masters.GetSkillInfo(id)) {
                    uses.AddSkill(*skill);
                }
            }
        }
        for (const auto& open : equip.equipAreaFightAttachments) {
            uses.AddAttachment(open.attachmentId);
        }
        uses.AddAttachment(equip.resonanceMaxAreaFightAttachmentId);
    }
    for (const auto& bonus : ranks.areaFightSetBonusInfos) {
        // Despite the field's name these ids are looked up as attachments, which then lead to the
        // abilities.
        for (const int id : bonus->abilityIds) {
            uses.AddAttachment(id);
        }
    }
    for (const auto& formation : masters.Part<FormationTables>().formationInfos) {
        for (int place = 0; place < formation->Count(); ++place) {
            for (const auto& attachment : Formation::GetFormationAbilities(*formation, place, masters)) {
                if (attachment->abilityInfo) {
                    uses.AddAbility(*attachment->abilityInfo);
                }
            }
        }
    }
    return uses;
}

/// What the recorded fights put to work, seen as they play: every skill that a leader fires, every condition in force
/// on a legion that hits or is hit, every ability held there, a buff ability only once it has fired, and whether one
/// of them still slides from a knock-back.
struct Watch : AreaFightScreen {
    explicit Watch(const MasterDataHolder& masters) : uses(masters) {}

    void OnSkill(Legion& caster) override {
        // Goes by the skills' parameters, so a condition named there counts as seen once the skill
        // is fired, whether or not it then takes hold on a target.
        for (const auto& skill : caster.AFCharaParam().skillInfos) {
            uses.AddSkill(*skill);
        }
    }
    void OnHit(const AreaFight::AttackCommand& command) override {
        for (const Legion* legion : {command.attacker, command.defender}) {
            // Only a knock-back sets a legion moving by itself.
            knockedBack |= !AreaFight::Equals(legion->Velocity, {0, 0});
            const AreaFight::LegionCondition& store = legion->legionCondition();
            for (const auto& content : store.GetActiveContents()) {
                if (const ConditionInfo* condition = content->Condition()) {
                    uses.conditions.emplace(EnumName(condition->kind));
                }
            }
            // Walked by address, so that the test below can tell the condition list, whose
            // abilities must have fired, from the other three, where being held is enough.
            for (const auto* list : {&store.GetSupportContents(), &store.GetAntiContents(), &store.GetGuardContents(),
                                     &store.GetConditionContents()}) {
                for (const auto& content : *list) {
                    // Null for content that is no ability, which is then skipped.
                    const auto* ability =
                        dynamic_cast<const AreaFight::LegionCondition::AbilityContent*>(content.get());
                    if (ability && (list != &store.GetConditionContents() || ability->isTriggered)) {
                        uses.triggers.emplace(EnumName(ability->abilityInfo().trigger.kind));
                    }
                }
            }
        }
    }
    Uses uses;
    // Never reset: one hit in one recording is enough for the whole run.
    bool knockedBack = false;
};

// Names wanted but not seen: {A, B, C} against {B, D} gives {A, C}. Extra names in seen do no
// harm.
std::vector<std::string> Missing(const std::set<std::string>& wanted, const std::set<std::string>& seen) {
    std::vector<std::string> missing;
    std::ranges::set_difference(wanted, seen, std::back_inserter(missing));
    return missing;
}

class AreaFightReplayCoverageTest : public AreaFightFightFixture {};

TEST_F(AreaFightReplayCoverageTest, TheRecordingsPutToWorkAllThatTheSampleContentGivesTheFight) {
    Watch watch(*masters);
    bool timeOut = false;
    bool doubleKnockOut = false;
    int recordings = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(BuildInfo::SourceDirectory() / "tests/areafight/replays")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const AreaFightRecording recording = AreaFightRecording::Load(entry.path());
        // Played at the recording's own speed, because at another the end may fall on a different
        // tick and the end digest would not match.
        const auto outcome = recording.Play(SetupOf(recording, recording.speed), {}, &watch);
        ASSERT_EQ(outcome.endHash, recording.outcome.endHash) << entry.path().filename() << " plays as recorded";
        timeOut |= outcome.end == "TimeOut";
        doubleKnockOut |= outcome.fallenLeaders == 2;
        ++recordings;
    }
    // A floor on the count, since a directory with few recordings would otherwise pass the loop
    // unnoticed.
    EXPECT_GE(recordings, 20);
    EXPECT_TRUE(timeOut);
    EXPECT_TRUE(doubleKnockOut);
    EXPECT_TRUE(watch.knockedBack) << "a hit that empties a legion's knock-back resistance";

    const Uses content = ContentUses(*masters, *ranks);
    // With nothing wanted, Missing returns an empty list and the comparison would pass without
    // checking anything.
    ASSERT_FALSE(content.skills.empty());
    ASSERT_FALSE(content.triggers.empty());
    EXPECT_THAT(Missing(content.skills, watch.uses.skills), testing::IsEmpty()) << "skill kinds";
    EXPECT_THAT(Missing(content.conditions, watch.uses.conditions), testing::IsEmpty()) << "condition kinds";
    EXPECT_THAT(Missing(content.triggers, watch.uses.triggers), testing::IsEmpty()) << "ability triggers";
}

} // namespace
} // namespace drevan
