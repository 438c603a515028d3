/*
 * Runs conditions inside an opened story battle, for the cases whose answer depends on the roster,
 * the casters, the current turn or the side to move. A test logs in, opens the battle, and takes
 * units from it by side and place. It then gives them conditions through `ApplySkill`, or straight
 * through `RegisterConditionInfo` and the other adding calls, and questions the units. The made-up
 * ids and groups are kept apart from each other, as active conditions are looked up by group.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "condition_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;
using Param = ConditionParam;
using enum PartyPosType;

/// Conditions in a story battle, where the roster and the turn are real.
class ConditionsInBattle : public StoryBattleFixture, protected ConditionRows {
protected:
    // Both helpers go through the running battle, so a test has to open one before it calls them.
    static GameStatus& status() { return *battle().BattleGameStatus(); }
    static Ref<BattleActor> At(PlayerSide side, PartyPosType pos) {
        return battle().charaManager()->GetCharaByPosType(pos, side);
    }
};

TEST_F(ConditionsInBattle, AbilitiesThatLookAtTheUnitsOfTheBattleFindThem) {
    LogIn("ranked");
    OpenStoryBattle(0);
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> enemy = At(PlayerSide::Second, Leader);
    ASSERT_TRUE(leader && enemy);
    auto& condition = leader->battleActorCondition();

    // A support that raises break while its holder's break is raised asks about itself; it must not ask for ever.
    ASSERT_FALSE(condition.isInvested(ConditionKind::BreakUp));
    // The support's trigger asks whether its holder has `BreakUp`, and a support that raises break
    // can itself make that answer true. Without a stop, the question would lead back to itself.
    const auto circular =
        PutAbility(94001, Kind::Support, Trigger::TypeMatch, "10",
                   {int(AbilityDivision::Break), 2, int(AbilityTargetKind::Condition), int(ConditionKind::BreakUp)},
                   {int(AbilityTargetKind::Condition), int(ConditionKind::BreakUp), 0, 0, 0, int(AbilityRange::Own)});
    condition.AddSupportInfo(leader, circular, false);
    // Taken while the support is held but does not count, so it is the plain value that the later
    // product starts from.
    const float breakPower = leader->GetBrk();
    EXPECT_FALSE(condition.isInvested(ConditionKind::BreakUp));
    leader->OnTrigger(Trigger::TypeMatch, {status().turn});
    PutCondition(94011, ConditionKind::BreakUp, 4011, 2, 1.5f);
    PutBuffSkill(94021, 94011, 3);
    leader->ApplySkill(MasterData().GetSkillInfo(94021), leader);
    EXPECT_TRUE(condition.isInvested(ConditionKind::BreakUp));
    // The skill's factor and the support's multiply: 1000 becomes 1000 * 1.5 * 1.1 = 1650. The 1
    // of tolerance allows for rounding.
    EXPECT_NEAR(leader->GetBrk(), breakPower * 1.5f * 1.1f, 1);

    // Bleeding is credited to the unit that caused it.
    PutCondition(94012, ConditionKind::Bleed, 4012, 2, 5, 300);
    PutBuffSkill(94022, 94012, 2);
    // The unit that `ApplySkill` is called on receives the skill; the second argument is its
    // caster.
    enemy->ApplySkill(MasterData().GetSkillInfo(94022), leader);
    const auto hits = enemy->battleActorCondition().GetBleedingDamage();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].caster, leader);

    // What a unit cast leaves with it.
    const auto given = PutBuffAbility(94031, 94011, -1, Trigger::NormalAttack);
    auto& enemyCondition = enemy->battleActorCondition();
    // Registering puts the condition on directly, though no normal attack has fired the ability's
    // trigger.
    enemyCondition.RegisterConditionInfo(leader, given, 0, false, 0, 1);
    EXPECT_TRUE(enemyCondition.isInvested(ConditionKind::BreakUp));
    EXPECT_EQ(enemyCondition.ExportActive(true).size(), 1u);
    // Copied out, because it is imported again after the ability itself has been taken away.
    const std::string line = enemyCondition.ExportActive(true).front();
    const auto& actors = battle().charaManager()->GetActors();
    // The caster is written as its index in the roster: for a leader at index 0 the line reads
    // "94031/-1/False/0/0/1".
    const auto index = std::ranges::find(actors, leader) - actors.begin();
    EXPECT_EQ(line, fmt::format("94031/-1/False/0/{}/1", index));
    // Takes from the other units what the leader cast on them. With -1 turns the condition would
    // not run out by itself.
    BattleActorCondition::RemoveAllActorAbilityes(*leader);
    EXPECT_FALSE(enemyCondition.isInvested(ConditionKind::BreakUp));

    // The snapshot finds the caster again by its place in the roster, and the first unit when the line has none.
    enemyCondition.ImportAbilityActive(line);
    // The inner map is keyed by the condition's group 4011, not by its id 94011. The cast relies
    // on the entry having come from an ability's line.
    EXPECT_EQ(static_cast<const BattleActorCondition::AbilityContent&>(
                  *enemyCondition.GetActiveContents().at(ConditionInfo::Category::Status).at(4011))
                  .castActor,
              leader);
    // Cleared so that the next check sees the caster of the shorter line and not the one left by
    // the import before.
    enemyCondition.ResetActive();
    enemyCondition.ImportSwapingMotionAbilityActive("94031/-1/False");
    EXPECT_EQ(static_cast<const BattleActorCondition::AbilityContent&>(
                  *enemyCondition.GetActiveContents().at(ConditionInfo::Category::Status).at(4011))
                  .castActor,
              actors.front());
}

TEST_F(ConditionsInBattle, ABreakEndsOnceEvenWhenWhatItWakesRaisesTheBreakGaugeAgain) {
    LogIn("ranked");
    OpenStoryBattle(0);
    const auto& side = battle().charaManager()->GetActors();
    // A place in the roster may be empty, so the pointer is tested before the unit is asked for
    // its side.
    const auto back = std::ranges::find_if(side, [](const Ref<BattleActor>& unit) {
        return unit && unit->side() == PlayerSide::First && !unit->isFront();
    });
    ASSERT_NE(back, side.end());
    (*back)->charaStatus()->hpNode.SetHp(0);
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    // Two dormant abilities that wake when the break ends beside a fallen back unit, and each mend the gauge by 2.
    for (const int id : {94041, 94042}) {
        const auto mend =
            PutAbility(id, Kind::Sleep, Trigger::SubDie, "2",
                       {int(AbilityDivision::Bent), int(BaseInfo::CalcType::Fixed), int(AbilityRange::Own), 0});
        leader->battleActorCondition().AddSleepContent(nullptr, mend, false);
    }
    // The gauge has to hold the expected 5, or its maximum would hide any further mending.
    ASSERT_GE(leader->charaStatus()->bpMax(), 8);
    leader->SetZeroBp(false);
    ASSERT_TRUE(leader->charaStatus()->isBreak());

    leader->AddBp(1, true);
    // The 1 ends the break and wakes both abilities, whose 2 each make 5. Their own gains raise
    // the gauge again; if each raise counted as a new end of the break, they would wake again and
    // the sum would go past 5.
    EXPECT_EQ(leader->charaStatus()->bp(), 1 + 2 + 2);
    EXPECT_FALSE(leader->battleActorCondition().isInvested(ConditionKind::DefDownInBreaked));
}

TEST_F(ConditionsInBattle, AStartUpBuffLastsWhatIsLeftOfItsSpan) {
    LogIn("ranked");
    OpenStoryBattle(0);
    const Ref<BattleActor> player = At(PlayerSide::First, Leader);
    const Ref<BattleActor> enemy = At(PlayerSide::Second, Leader);
    PutCondition(94013, ConditionKind::DefUp, 4013, 2, 1.2f);
    const auto startUp = PutBuffAbility(94032, 94013, 3, Trigger::StartUp);
    // The spans below depend on whose turn it is, so the first side must be the one to move.
    ASSERT_EQ(status().side, PlayerSide::First);
    // Registers the ability and reads its entry at once. `at` throws when the entry is missing, so
    // even a span of 0 has to leave one.
    const auto turnsOf = [&](const Ref<BattleActor>& unit) {
        unit->battleActorCondition().RegisterConditionInfo(nullptr, startUp, 0, false, 0, 1);
        return unit->battleActorCondition()
            .GetActiveContents()
            .at(ConditionInfo::Category::Status)
            .at(4013)
            ->GetRemainingTurn();
    };
    status().turn = 1;
    // The span of 3 is counted from the start of the battle: on turn 1 the side to move has 3 - 1
    // = 2 left, and the other side one fewer.
    EXPECT_EQ(turnsOf(player), 2);
    EXPECT_EQ(turnsOf(enemy), 1);
    enemy->battleActorCondition().Reset(false);
    status().turn = 5;
    // Turn 5 lies past the span, and what is left stops at 0 and does not go negative.
    EXPECT_EQ(turnsOf(enemy), 0);
}

TEST_F(ConditionsInBattle, ASurveyOfEveryKindAnswersAsTheSingleQuestionsDo) {
    LogIn("ranked");
    OpenStoryBattle(0);
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    auto& condition = leader->battleActorCondition();
    // A skill's condition, an ability's condition, one that has run out, and a support that raises break.
    PutCondition(94014, ConditionKind::AttackUp, 4014, 2, 1.3f);
    PutBuffSkill(94023, 94014, 2);
    leader->ApplySkill(MasterData().GetSkillInfo(94023), leader);
    PutCondition(94015, ConditionKind::DefDown, 4015, 2, 0.8f);
    condition.RegisterConditionInfo(nullptr, PutBuffAbility(94033, 94015, -1), 0, false, 0, 1);
    PutCondition(94016, ConditionKind::Bleed, 4016, 2, 5, 300);
    PutBuffSkill(94024, 94016, 1);
    leader->ApplySkill(MasterData().GetSkillInfo(94024), leader);
    // One turn end uses up the one-turn bleeding. The attack condition keeps 1 of its 2 turns, and
    // the ability's -1 does not run out.
    condition.OnEndTurn();
    condition.AddSupportInfo(
        leader,
        PutAbility(94002, AbilityInfo::Kind::Support, Trigger::Always, "10", {int(AbilityDivision::Break), 2, 0, 0}),
        false);

    // Made after the last change to the conditions, so both ways of asking look at the same state.
    BattleActorCondition::Survey survey(condition);
    int held = 0;
    for (const auto& entry : EnumTableOf<ConditionKind>().entries()) {
        const auto kind = ConditionKind(entry.value);
        EXPECT_EQ(survey.IsInvestedCondition(kind), condition.IsInvestedCondition(kind)) << entry.name;
        EXPECT_EQ(survey.isInvested(kind), condition.isInvested(kind)) << entry.name;
        held += condition.isInvested(kind);
    }
    EXPECT_TRUE(condition.isInvested(ConditionKind::AttackUp));
    EXPECT_TRUE(condition.isInvested(ConditionKind::DefDown));
    EXPECT_TRUE(condition.isInvested(ConditionKind::BreakUp));
    // Guards against an agreement in which every answer is no. It is a lower bound because the
    // leader may hold other conditions from the battle itself.
    EXPECT_GE(held, 3);
}

} // namespace
} // namespace drevan
