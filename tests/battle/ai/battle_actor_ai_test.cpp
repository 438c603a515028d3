/*
 * Runs the AI of battle units inside a real story battle and checks what it chooses, when it acts
 * and when it counts as finished. Units are fetched from the battle's roster by side and place,
 * and their HP, action points and gauges are then written directly. ImmediateFrame makes a unit
 * due, after which Step, or a strategy's update, lets it act; the outcome is read from the action
 * points spent and the commands queued. One test leaves the decisions aside and checks the
 * snapshot from which a unit is restored.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/ai/ai_data_manager.h"
#include "battle/ai/battle_actor_ai.h"
#include "battle/codec/ai_pattern.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/flow/battle_actor_milestone.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "battle/strategies/storategy.h"
#include "engine/core/random.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_battle_managers.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using AIPattern::AITypeData;
using AIPattern::AttrBit;
using AIPattern::TargetRule;

/// The AI of the units of a story battle, where the roster is real.
class BattleUnitAI : public StoryBattleFixture, protected ConditionRows {
protected:
    // The battle is opened last, since At and the tests look units up in the running battle.
    void SetUp() override {
        StoryBattleFixture::SetUp();
        LogIn("ranked");
        OpenStoryBattle(0);
    }

    static Ref<BattleActor> At(PlayerSide side, PartyPosType pos) {
        return battle().charaManager()->GetCharaByPosType(pos, side);
    }

    /// The enemy leader, aiming at the player's three front units, which have these HP.
    BattleActor::Targets Targets(std::array<int64_t, 3> hp) {
        attacker = At(PlayerSide::Second, PartyPosType::Leader);
        BattleActor::Targets targets;
        for (size_t i = 0; i < 3; ++i) {
            // Relies on the three front places having consecutive enum values from Leader on, so
            // that target i has hp[i].
            const auto unit = At(PlayerSide::First, PartyPosType(int(PartyPosType::Leader) + int(i)));
            // Writes the value as it is, without clamping, so a test may also set 0 or more than
            // the maximum.
            unit->charaStatus()->hpNode.RestoreSetHp(hp[i]);
            targets.push_back(unit);
        }
        return targets;
    }

    /// Who the rule chooses under each of a few seeds.
    std::set<BattleActor*> Chosen(const BattleActor::Targets& targets, TargetRule rule, AITypeData param = {}) {
        // A rule may draw at random, so a single pick proves little. Collecting the picks of 24
        // fixed seeds shows whom the rule can reach, and the result is the same on every run.
        std::set<BattleActor*> chosen;
        for (uint64_t seed = 1; seed <= 24; ++seed) {
            Random::Seed(seed);
            chosen.insert(attacker->ai->GetTarget(targets, rule, param).get());
        }
        return chosen;
    }

    // Empty until Targets has run, so Chosen must not be called before it.
    Ref<BattleActor> attacker;
};

TEST_F(BattleUnitAI, EachTargetRuleChoosesAsItSays) {
    const BattleActor::Targets targets = Targets({500, 200, 200});
    EXPECT_EQ(attacker->ai->GetEnableTargets(), targets);

    // The weakest: the second unless the first draw fell on the third.
    EXPECT_EQ(Chosen(targets, TargetRule::LowHP), (std::set{targets[1].get(), targets[2].get()}));

    // Second and third tie at 1, yet the second alone is ever chosen: here the first of equals
    // wins, without a draw.
    targets[0]->charaStatus()->SetRawBp(3);
    targets[1]->charaStatus()->SetRawBp(1);
    targets[2]->charaStatus()->SetRawBp(1);
    EXPECT_EQ(Chosen(targets, TargetRule::LowBrd), std::set{targets[1].get()});

    // The lowest break gauge of those not broken; with all broken, anyone.
    targets[1]->charaStatus()->SetRawBp(0);
    // The second now has 0 and counts as broken, so of the remaining 3 and 1 the third unit's
    // gauge is lowest.
    EXPECT_EQ(Chosen(targets, TargetRule::Break), std::set{targets[2].get()});
    for (const auto& t : targets) {
        t->charaStatus()->SetRawBp(0);
    }
    EXPECT_EQ(Chosen(targets, TargetRule::Break).size(), 3u);

    // A rule takes those that meet it; when nobody does, anyone.
    std::set<BattleActor*> same;
    // Worked out from the units themselves, because others in the party may share the first one's
    // attribute.
    for (const auto& t : targets) {
        if (t->ActorAttribute() == targets[0]->ActorAttribute()) {
            same.insert(t.get());
        }
    }
    EXPECT_EQ(Chosen(targets, TargetRule::Attribute, {int(targets[0]->ActorAttribute())}), same);
    // No unit has attribute 99, so the rule falls back to all three.
    EXPECT_EQ(Chosen(targets, TargetRule::Attribute, {99}).size(), 3u);
    // With no targets at all there is nothing to fall back to, and callers must expect null.
    EXPECT_TRUE(attacker->ai->GetTarget({}, TargetRule::LowHP, {}) == nullptr);
}

TEST_F(BattleUnitAI, AUnitFinishesWhenItsTurnEndsOrItHasNothingLeftToDo) {
    const BattleActor::Targets targets = Targets({100, 100, 100});
    BattleActorAI& ai = *attacker->ai;
    attacker->charaStatus()->SetAp(2);
    EXPECT_FALSE(ai.IsFinish());

    // The mark alone finishes the unit, even with both action points unspent.
    ai.Controller()->SetAttr(AttrBit::TurnEnd);
    EXPECT_TRUE(ai.IsFinish());
    ai.OnEndTurn();
    EXPECT_FALSE(ai.IsFinish()) << "the turn-end mark lasts until the unit's turn ends";

    attacker->charaStatus()->SetAp(0);
    EXPECT_TRUE(ai.IsFinish());

    // Nobody left to aim at: the unit would wait for ever on its action points.
    attacker->charaStatus()->SetAp(2);
    for (const auto& t : targets) {
        // At 0 HP a unit leaves the list of enabled targets, which is what ends the wait here; the
        // two action points are still there.
        t->charaStatus()->hpNode.RestoreSetHp(0);
    }
    EXPECT_TRUE(ai.GetEnableTargets().empty());
    EXPECT_TRUE(ai.IsFinish());
}

TEST_F(BattleUnitAI, AShiftIsOfferedOnlyWhenTheShiftCommandWouldTakeIt) {
    const auto front = At(PlayerSide::First, PartyPosType::Leader);
    const auto back = At(PlayerSide::First, GetBackPosType(PartyPosType::Leader));
    ASSERT_TRUE(front && back);
    BattleActorAI& ai = *front->ai;
    PlayerStatus& side = *front->playerStatus();
    // A front unit's AI leads to that of the unit behind it, while a back unit's leads to itself,
    // so the result is not a way to get from back to front.
    EXPECT_EQ(ai.BacksideActor(), back->ai.get());
    EXPECT_EQ(back->ai->BacksideActor(), back->ai.get());
    EXPECT_EQ(ai.IsShift(), side.IsShiftCond());

    side.SetShiftGauge(0);
    EXPECT_FALSE(ai.IsShift());
    // Exactly the cost of one shift, so the bound is inclusive.
    side.SetShiftGauge(BattleDataHub().battleParam->useShiftPoint);
    EXPECT_TRUE(ai.IsShift());
    // The shift command refuses a paralysed back unit, so the AI must not wait on it.
    PutCondition(94101, ConditionKind::Paralysed, 4101, 1, 1);
    PutBuffSkill(94102, 94101, 2);
    // The back unit uses the skill on itself. The skill row refers to the condition row by its id,
    // 94101, so both have to be in the tables before this line.
    back->ApplySkill(MasterData().GetSkillInfo(94102), back);
    ASSERT_TRUE(back->isParalyzed());
    // The gauge is still full, so the refusal can come from the paralysis alone. The command below
    // must agree with it.
    EXPECT_FALSE(ai.IsShift());
    EXPECT_FALSE(battle().OnShift(PartyPosType::Leader, PartyPosType::Leader, -1));
}

TEST_F(BattleUnitAI, ASnapshotGivesTheUnitItsStateBack) {
    const auto saved = At(PlayerSide::First, PartyPosType::Leader);
    // 50 above the maximum, so that a clamp on either saving or restoring would show.
    saved->charaStatus()->hpNode.RestoreSetHp(saved->GetMaxHp() + 50);
    saved->charaStatus()->SetSp(2);
    saved->SetSkillUseCount(3);
    saved->bodyParts.resize(2);
    // The maximum is set before the HP on both parts.
    saved->bodyParts[0].hpMax = saved->bodyParts[1].hpMax = 1000;
    saved->bodyParts[0].SetHp(400);
    saved->bodyParts[1].SetHp(900);
    saved->bodyParts[1].SetBp(7);
    const auto milestone = saved->MakeBattleActorMilestone();
    EXPECT_EQ(milestone->bodyParts.size(), 2u);
    EXPECT_TRUE(milestone->beforeSkillIds.empty()) << "no skill used yet";

    const auto restored = At(PlayerSide::First, PartyPosType::Left);
    // One part against two in the snapshot: the first takes its 400 HP, and the second must be
    // skipped rather than written past the end.
    restored->bodyParts.resize(1);
    restored->bodyParts[0].hpMax = 1000;
    // Ids of 0 stand for no skill, so after the restore the list of skills used before is empty,
    // not two entries long.
    milestone->beforeSkillIds = {0, 0};
    restored->InitializeFromRestore(*milestone);
    // The restore overwrites the place as well: this unit stood at Left and now reports Leader.
    EXPECT_EQ(restored->posType(), PartyPosType::Leader);
    EXPECT_EQ(restored->charaStatus()->GetHp(), saved->GetMaxHp() + 50) << "a restore does not clamp HP";
    EXPECT_EQ(restored->charaStatus()->GetHpDisp(), restored->charaStatus()->GetHp());
    EXPECT_EQ(restored->charaStatus()->sp(), 2);
    EXPECT_EQ(restored->SkillUseCount(), 3);
    EXPECT_TRUE(restored->BeforeSkill().empty());
    EXPECT_EQ(restored->bodyParts[0].hp, 400) << "parts that the unit no longer has are skipped";
    EXPECT_TRUE(restored->isRestore);
    EXPECT_TRUE(restored->isVisible);

    // Saved dead, it comes back hidden and lying dead.
    milestone->hp = 0;
    // Reuses the same snapshot with its HP changed to 0, so the difference in what follows is due
    // to that value.
    const auto fallen = At(PlayerSide::First, PartyPosType::Right);
    fallen->InitializeFromRestore(*milestone);
    EXPECT_TRUE(fallen->charaStatus()->isDeadDisp());
    EXPECT_EQ(fallen->charaStatus()->GetHpDisp(), 0);
    EXPECT_FALSE(fallen->isVisible);
}

TEST_F(BattleUnitAI, AStepIssuesTheAttacksOfItsPatternOrOnlyMarksWhatHoldsItBack) {
    const auto leader = At(PlayerSide::First, PartyPosType::Leader);
    BattleActorAI& ai = *leader->ai;
    CharaStatus& status = *leader->charaStatus();
    status.SetAp(2);

    // While a break attack runs, the step only says so, and the unit stays due.
    battle().isBreakAttacking = true;
    ai.ImmediateFrame();
    // Stepping twice shows that a held-back step changes nothing: no action point is spent and the
    // unit remains due, ready to act once the break attack is over.
    EXPECT_TRUE(ai.Step().isBreakAttacking);
    EXPECT_TRUE(ai.Step().IsStop());
    EXPECT_EQ(status.ap(), 2);
    EXPECT_TRUE(ai.IsAttackFrame());
    battle().isBreakAttacking = false;

    // The auto-play pattern attacks two or three times; the action points cut that to two.
    ASSERT_EQ(ai.GetAction(), AIPattern::AIAction::NormalAttack);
    // One step queues the whole run of attacks, one action point for each, so 2 points become 0
    // and two commands wait.
    const BattleActorAI::StepData& step = ai.Step();
    EXPECT_FALSE(step.IsStop());
    EXPECT_EQ(status.ap(), 0);
    EXPECT_EQ(leader->GetAttackCommands().size(), 2u);
    EXPECT_FALSE(ai.IsAttackFrame()) << "a new wait is drawn";
    EXPECT_TRUE(ai.IsFinish());
}

TEST_F(BattleUnitAI, AStrategyStepsOneDueUnitATickAndFinishesWhenNoFrontUnitCanAct) {
    using AIPattern::UserStorategy;
    const Ref<UserStorategy> strategy = SceneObject::Create("Strategy")->AddComponent<UserStorategy>();
    strategy->Initialize(Ref<BattleManager>(&battle()), PlayerSide::First);
    const UserStorategy::Actors front = strategy->GetAliveFrontActors();
    ASSERT_EQ(front.size(), 3u);
    for (const auto& unit : front) {
        // One point each, so a unit's single attack takes it to 0 and shows at once who has acted.
        unit->charaStatus()->SetAp(1);
    }
    strategy->OnTurnStart();
    EXPECT_EQ(strategy->state, UserStorategy::State::AI_Actor);
    EXPECT_FALSE(strategy->IsFinish());

    // All three are due at once: the first in roster order acts, and only it.
    for (const auto& unit : front) {
        unit->ai->ImmediateFrame();
    }
    strategy->OnTurnUpdate();
    EXPECT_EQ(front[0]->charaStatus()->ap(), 0);
    EXPECT_EQ(front[1]->charaStatus()->ap(), 1);
    EXPECT_EQ(front[2]->charaStatus()->ap(), 1);
    // The first unit has no points left, so the turn passes to the second although the third has
    // been due just as long.
    strategy->OnTurnUpdate();
    EXPECT_EQ(front[1]->charaStatus()->ap(), 0);
    EXPECT_EQ(front[2]->charaStatus()->ap(), 1);

    // A paralysed unit counts as finished, and is never stepped.
    PutCondition(94201, ConditionKind::Paralysed, 4201, 1, 1);
    PutBuffSkill(94202, 94201, 2);
    front[2]->ApplySkill(MasterData().GetSkillInfo(94202), front[2]);
    EXPECT_FALSE(strategy->IsAct(*front[2]));
    // The strategy finishes although the third unit still holds a point; without the paralysis
    // rule it would wait for a unit that cannot act.
    EXPECT_TRUE(strategy->IsFinish());
    strategy->OnTurnUpdate();
    EXPECT_EQ(front[2]->charaStatus()->ap(), 1);

    strategy->OnTurnEnd();
    EXPECT_EQ(strategy->state, UserStorategy::State::AI_Idle);
}

TEST_F(BattleUnitAI, TheAutoSkillSwitchSendsAReadyUnitToItsSkill) {
    const auto leader = At(PlayerSide::First, PartyPosType::Leader);
    BattleActorAI& ai = *leader->ai;
    // A full gauge is not enough by itself, which the next check relies on.
    leader->SetFullSp(true);
    EXPECT_FALSE(ai.IsSkill()) << "without the switch, the player's units fire no skill by themselves";

    battle().SetChangeAutoUseSkill(true);
    EXPECT_TRUE(ai.IsSkill());
    // The skill now stands as a reservation in the controller. It takes two steps to fire: the
    // first turns it into the current action, the second issues the command.
    ASSERT_TRUE(ai.Controller()->IsReserve());
    ai.ImmediateFrame();
    EXPECT_FALSE(ai.Step().IsStop()) << "the step only takes up the reservation";
    EXPECT_TRUE(leader->GetAttackCommands().empty());

    ASSERT_EQ(ai.GetAction(), AIPattern::AIAction::Skill);
    // The first step used up the frame, so the unit is made due again before the second.
    ai.ImmediateFrame();
    EXPECT_TRUE(ai.Step().isSkill);
    EXPECT_EQ(leader->GetAttackCommands().size(), 1u);
    EXPECT_FALSE(battle().IsEnqueueCommand(false)) << "skill time has begun";
}

TEST_F(BattleUnitAI, AFreeSkillFillsTheGaugeBeforeItIsIssued) {
    // The wailer's wail costs nothing.
    AIDataManager& patterns = *BattleManagersHub().aiDataManager;
    // Loading has to run to its end before the pattern can be fetched.
    Run(patterns.LoadAIData(202));
    const auto list = patterns.GetAIData(202);
    ASSERT_EQ(list->m_id, 202);
    // Looks for a state that opens with a skill. The check for an empty list comes first because
    // front() must not be called on one.
    const auto wail = std::ranges::find_if(list->m_AIPatternList, [](const AIPattern::AIPatternDataList& state) {
        return !state.m_AIPattenData.empty() &&
               state.m_AIPattenData.front().m_Data.m_Action == AIPattern::AIAction::Skill;
    });
    ASSERT_NE(wail, list->m_AIPatternList.end());
    ASSERT_FALSE(wail->m_AIPattenData.front().m_Data.IsUseSp());

    const auto leader = At(PlayerSide::First, PartyPosType::Leader);
    BattleActorAI& ai = *leader->ai;
    ai.Initialize(202);
    // Initialize chooses the pattern, and the state is one of that pattern's own, so it is set
    // afterwards.
    ai.Controller()->SetState(wail->m_SeqId);
    leader->charaStatus()->SetSp(0);
    ASSERT_TRUE(ai.Controller()->IsWaitUseSkill()) << "a free skill waits for no gauge";
    ai.ImmediateFrame();
    EXPECT_TRUE(ai.Step().isSkill);
    // The gauge was 0 before the step, so the full value can only have been put there while the
    // skill was issued.
    EXPECT_EQ(leader->charaStatus()->sp(), leader->charaStatus()->spMax());
}

} // namespace
} // namespace drevan
