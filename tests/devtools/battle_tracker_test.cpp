/*
 * Checks the lines the battle tracker writes about units, conditions and commands. Units come from
 * the battle fixture, the calls go to BattleTracker's static functions, and the recorded entries
 * are read back with DumpList. Recording has to be switched on with SetDumping, so the recording
 * tests first make one call while it is off and expect no trace of it. Expected names are mostly
 * taken from GetActorName, whose own wording one test checks in both languages.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "battle/actors/battle_unit_fixture.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/conditions/condition_contents.h"
#include "data/text/localized_strings.h"
#include "devtools/battle_tracker.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;

class BattleTrackerLines : public BattleUnitFixture {
protected:
    // The tracker is static and outlives each test, so entries left by an earlier one must be
    // cleared before DumpList can be compared as a whole.
    BattleTrackerLines() {
        BattleTracker::Initialize();
        BattleTracker::Clear();
    }
    // Recording would otherwise stay on for whichever test runs next and break its check that
    // nothing is kept while it is off.
    ~BattleTrackerLines() override { BattleTracker::SetDumping(false); }

    // Sets the kind alone, as that is the part of a condition these lines depend on.
    static std::shared_ptr<const ConditionInfo> Condition(ConditionKind kind) {
        auto row = std::make_shared<ConditionInfo>();
        row->kind = kind;
        return row;
    }
};

TEST_F(BattleTrackerLines, AUnitIsNamedByItsSideAndIndexAndDescribedInTheColourOfItsIndex) {
    const Ref<BattleActor> first = Add(PlayerSide::First, PartyPosType(0));
    const Ref<BattleActor> second = Add(PlayerSide::First, PartyPosType(1));
    const Ref<BattleActor> enemy = Add(PlayerSide::Second, PartyPosType(0));
    const std::string name = first->charaParam->name;
    ASSERT_FALSE(name.empty());
    const int id = first->charaParam->charaId();

    // The Japanese game keeps the tracker's own words; the English one has its own.
    struct Words {
        const char* language;
        const char* own;
        const char* foe;
        const char* idLabel;
        const char* figures;
    };
    const Words languages[] = {
        {"ja", "味方", "敵", "キャラID", "体力:[{}] / 攻撃力:[{}] / 防御力:[{}] / ブレイク力:{} / ブレイク耐久:{} \n"},
        {"en", "Ally", "Foe", "Unit ID ", "HP:[{}] / ATK:[{}] / DEF:[{}] / Break:{} / Break guard:{} \n"},
    };
    for (const Words& words : languages) {
        // Names and details are put together from the table loaded at the time of the call, so the
        // same units can be described again after a switch of language.
        LocalizedStrings::Get().LoadLocalStringTable(words.language);
        EXPECT_EQ(BattleTracker::GetActorName(*first), fmt::format("{}({}){}", words.own, first->charaIndex, name));
        // A foe is shown by side and index only. The unit's name appears for the player's own
        // side, here and in the heading below.
        EXPECT_EQ(BattleTracker::GetActorName(*enemy), fmt::format("{}({})", words.foe, enemy->charaIndex));

        for (const Ref<BattleActor>& unit : {first, second, enemy}) {
            const std::string details = BattleTracker::GetActorDetails(*unit);
            // Odd indexes are cyan and even ones magenta, whichever side the unit is on.
            const char* colour = unit->charaIndex % 2 != 0 ? "cyan" : "magenta";
            const std::string heading =
                unit->IsFirstSide()
                    ? fmt::format("{}({}){} / {}{}", words.own, unit->charaIndex, name, words.idLabel, id)
                    : fmt::format("{}({}) / {}{}", words.foe, unit->charaIndex, words.idLabel, id);
            // The pattern comes from the table above and is not a compile-time constant, so fmt
            // needs it wrapped in runtime. The arguments must keep the order HP, attack, defence,
            // break, break guard.
            const std::string figures = fmt::format(fmt::runtime(words.figures), unit->GetMaxHp(), unit->GetAtk(),
                                                    unit->GetDef(), unit->GetBrk(), unit->GetBrd());
            EXPECT_EQ(details, fmt::format("<color={}>{}</color>\n{}", colour, heading, figures)) << words.language;
        }
    }
    // If both allies had indexes of the same parity, the loop could pass without having checked
    // one of the colours.
    EXPECT_NE(first->charaIndex % 2, second->charaIndex % 2) << "both colours are seen";
}

TEST_F(BattleTrackerLines, OnlyTheKindsPastThoseAConditionCarriesAreNamed) {
    // The first two kinds give an empty name, and the other three give the enumerator's own
    // spelling, which the expected strings must match letter for letter.
    const std::pair<ConditionKind, const char*> cases[] = {{ConditionKind::Bleed, ""},
                                                           {ConditionKind::GuardDown, ""},
                                                           {ConditionKind::TypeCahge, "TypeCahge"},
                                                           {ConditionKind::Buff, "Buff"},
                                                           {ConditionKind::AllAbnormality, "AllAbnormality"}};
    for (const auto& [kind, expected] : cases) {
        EXPECT_EQ(BattleTracker::GetConditionName(*Condition(kind)), expected) << EnumName(kind);
    }
}

TEST_F(BattleTrackerLines, AConditionTakingHoldAndEndingIsRecordedByItsKindAndItsSkill) {
    const Ref<BattleActor> unit = Add(PlayerSide::Second, PartyPosType(0));
    auto skill = std::make_shared<SkillInfo>();
    skill->id = 7100;
    // Built with the kind Max and then given an AttackUp condition. The lines below say AttackUp,
    // so the name comes from the condition and not from this argument.
    BattleActorCondition::SkillContent content(skill, 2, nullptr, ConditionKind::Max);
    content.SetCondition(Condition(ConditionKind::AttackUp));
    // The same object seen through its base type. The overload is chosen by the static type, so
    // passing content records the skill's id and passing held leaves it out.
    const BattleActorCondition::TriggerContent& held = content;

    BattleTracker::InsertOnEnchant(*unit, content); // not recording
    BattleTracker::SetDumping(true);
    BattleTracker::InsertOnEnchant(*unit, content);
    BattleTracker::InsertOnEnchant(*unit, held);
    BattleTracker::InsertOnEnchantFinish(*unit, held);
    const std::string name = BattleTracker::GetActorName(*unit);
    // Four calls were made and three entries are expected, since the first came before recording
    // was on.
    EXPECT_THAT(BattleTracker::DumpList(),
                ElementsAre(name + " OnEnchant AttackUp Skill[7100]\n", name + " OnEnchant AttackUp\n",
                            name + " OnEnchantFinish AttackUp\n"));
}

TEST_F(BattleTrackerLines, EachCommandTheBattleIssuesIsRecordedWhileRecording) {
    const Ref<BattleActor> unit = Add(PlayerSide::First, PartyPosType(0));
    const Ref<BattleActor> enemy = Add(PlayerSide::Second, PartyPosType(0));
    AttackCommandManager commands(nullptr);
    commands.InvokeAttackCommand(Command(unit, enemy, AttackCommand::CommandType::Skill)); // not recording
    BattleTracker::SetDumping(true);
    commands.InvokeAttackCommand(Command(unit, enemy, AttackCommand::CommandType::Skill));
    commands.InvokeAttackCommand(Command(enemy, unit, AttackCommand::CommandType::Shift));
    // Leave has no target, and such a command adds no entry, not even one naming the attacker
    // alone.
    commands.InvokeAttackCommand(Command(unit, nullptr, AttackCommand::CommandType::Leave)); // no defender
    const std::string own = BattleTracker::GetActorName(*unit);
    const std::string foe = BattleTracker::GetActorName(*enemy);
    // The attacker comes first and the defender last, so the second entry starts with the foe.
    EXPECT_THAT(BattleTracker::DumpList(), ElementsAre(own + " Skill " + foe + "\n", foe + " Shift " + own + "\n"));
}

} // namespace
} // namespace drevan

#endif
