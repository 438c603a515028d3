/*
 * Plays one opened story battle through the battle manager and checks its rules for orders, turns,
 * damage, achievements and recovery. Each test logs in and opens the battle before it touches the
 * manager, since the helpers read the running battle. Orders are given through the manager's On...
 * calls, while rarer states are written straight into a unit's status or the shared battle
 * settings. Effects that take time are awaited by stepping the engine; the others are read right
 * after the call.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/flow/achievement_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/quest_param.h"
#include "battle/story_battle_fixture.h"
#include "engine/core/clock.h"
#include "shell/shared_objects_battle_data.h"

namespace drevan {
namespace {

using enum PartyPosType;
using State = BattleManager::State;

/// The flow of a story battle, from the hand-over record to the player's commands and the turn change.
class BattleRoad : public StoryBattleFixture, protected ConditionRows {
protected:
    // Dereferences the battle's status without a check, so it may be called only once a battle is
    // open.
    static GameStatus& status() { return *battle().BattleGameStatus(); }
    // The result is empty where no unit holds the place, so a caller that cannot be sure has to
    // test it first.
    static Ref<BattleActor> At(PlayerSide side, PartyPosType pos) {
        return battle().charaManager()->GetCharaByPosType(pos, side);
    }
    // The order Leader, Left, Right matters: the aim test expects the cursor to walk through the
    // places in just this order.
    static std::vector<PartyPosType> LivingFrontEnemies() {
        std::vector<PartyPosType> places;
        for (PartyPosType pos : {Leader, Left, Right}) {
            if (const auto enemy = At(PlayerSide::Second, pos); enemy && enemy->isAlive()) {
                places.push_back(pos);
            }
        }
        return places;
    }
    // Writes the HP and the killed mark straight into the status, without a hit. They are separate
    // values, so both are set to keep them in agreement.
    static void Kill(const Ref<BattleActor>& unit) {
        unit->charaStatus()->hpNode.SetHp(0);
        unit->charaStatus()->SetKilled(true);
    }
};

// The steps build on one another: the refused orders come first, then one attack that spends AP,
// then a full round through the other side's turn.
TEST_F(BattleRoad, AStoryBattleLoadsRefusesWhatIsNotAllowedAndHandsTheTurnOver) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    ASSERT_EQ(manager.CurrentState(), State::PlayerControl);
    EXPECT_EQ(status().side, PlayerSide::First);
    EXPECT_GT(manager.charaManager()->GetActors(PlayerSide::First).size(), 0u);
    EXPECT_GT(manager.charaManager()->GetActors(PlayerSide::Second).size(), 0u);
    const PartyPosType target = manager.targetEnemyPosType();
    // A real target makes sure that the orders below are refused for the place that gives them and
    // not for want of an enemy.
    ASSERT_TRUE(At(PlayerSide::Second, target));
    const auto& stage = status().questParam->sessionInfos.at(size_t(status().sessionIndex));
    // Ruling out -1 first keeps the next comparison from passing merely because both sides hold
    // -1.
    EXPECT_NE(stage.skyboxID, -1);
    EXPECT_EQ(CurrentBattle().skyboxId, stage.skyboxID) << "the stage's sky, by which its weather rains or snows";

    // Back places neither attack nor shift; a place without a unit orders nothing.
    EXPECT_FALSE(manager.OnAttack(SubLeft, target, -1));
    EXPECT_FALSE(manager.OnShift(SubLeader, target, -1));
    EXPECT_FALSE(manager.OnSkill(None, target, -1));
    EXPECT_FALSE(manager.OnSubAction(None, target));

    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    ASSERT_TRUE(leader);
    // Read after the refused orders, so the count that follows measures the one accepted attack
    // alone: from 3 AP, say, it must leave 2.
    const int ap = leader->charaStatus()->ap();
    ASSERT_GT(ap, 0);
    EXPECT_TRUE(manager.OnAttack(Leader, target, -1));
    EXPECT_EQ(leader->charaStatus()->ap(), ap - 1);

    // Ending the turn waits for the attack to play out; then the other side acts and gives the turn back.
    StepUntil([&] {
        // The order is repeated on each step, because a call made while the attack still plays
        // does not yet change the turn.
        manager.OnEndTurn();
        return manager.CurrentState() == State::ChangeTurn;
    });
    // Side and state are awaited together, so that neither the first side's own control phase nor
    // a change still in progress ends the wait.
    StepUntil([] { return status().side == PlayerSide::Second && battle().CurrentState() == State::PlayerControl; });
    StepUntil([] { return status().side == PlayerSide::First && battle().IsOnStagePlayerUI(); });
    // The turn count goes up once for the whole round, after both sides have acted, and not once
    // for each side.
    EXPECT_EQ(status().turn, 1);
    EXPECT_EQ(leader->charaStatus()->ap(), leader->charaStatus()->apMax()) << "a new turn gives the AP back";
}

TEST_F(BattleRoad, AShiftNeedsAFrontPlaceWithAUnitAndALivingPartnerBehindIt) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    PlayerStatus& player = *status().GetPlayerStatus(PlayerSide::First);
    // A full gauge rules out a lack of gauge as the reason for the refusals below.
    player.AddShiftGauge(PlayerStatus::MaxShiftGauge);
    const int gauge = player.shiftGauge();
    const PartyPosType target = manager.targetEnemyPosType();
    const Ref<BattleActor> left = At(PlayerSide::First, Left);
    const Ref<BattleActor> subLeft = At(PlayerSide::First, SubLeft);
    ASSERT_TRUE(left && subLeft);

    // A back place has nothing behind it.
    EXPECT_FALSE(manager.OnShift(SubLeader, target, -1));
    // A front place whose unit has gone has nothing to exchange, though its partner stands ready.
    left->SetPosType(None);
    EXPECT_FALSE(manager.OnShift(Left, target, -1));
    // A refused shift must leave no half-done exchange: the partner keeps its back place and the
    // gauge is not spent.
    EXPECT_EQ(subLeft->exchangedPosType(), SubLeft);
    EXPECT_EQ(player.shiftGauge(), gauge);

    // Only the unit's place changes between the refused order and this one, which shows that the
    // missing unit was the reason for the refusal.
    left->SetPosType(Left);
    EXPECT_TRUE(manager.OnShift(Left, target, -1));
    // The partner's new place can be read as soon as the order is accepted, without a frame in
    // between.
    EXPECT_EQ(subLeft->exchangedPosType(), Left);
}

TEST_F(BattleRoad, TheFastSpeedHoldsOnlyWhileTheMenuIsClosed) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    manager.OnChangeGameSpeed();
    // Two frames pass before each reading, so that the new speed or menu state has been through
    // the frame update.
    engine.Step();
    engine.Step();
    EXPECT_EQ(Clock::scale(), 1.6f);
    manager.battleUI()->SetOpenedMenu(true);
    engine.Step();
    engine.Step();
    EXPECT_EQ(Clock::scale(), 1.0f);
    // Closing the menu is enough to bring the fast speed back: the chosen mode is kept while the
    // menu holds the clock at 1.
    manager.battleUI()->SetOpenedMenu(false);
    engine.Step();
    engine.Step();
    EXPECT_EQ(Clock::scale(), 1.6f);
}

TEST_F(BattleRoad, ASkillNeedsAFullGaugeAndHoldsEveryOtherOrderWhileItPlays) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const PartyPosType target = manager.targetEnemyPosType();
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    ASSERT_TRUE(leader);
    // From here on this name hides the fixture's status() function, so in this test it means the
    // leader's own values.
    CharaStatus& status = *leader->charaStatus();
    // One point short is the closest case that must still be refused.
    status.SetSp(status.spMax() - 1);
    EXPECT_FALSE(manager.OnSkill(Leader, target, -1));
    EXPECT_FALSE(manager.isSkillTime);

    status.SetSp(status.spMax());
    // This has to stop the test on failure, because the wait for PlayerSkill below relies on an
    // accepted skill.
    ASSERT_TRUE(manager.OnSkill(Leader, target, -1));
    EXPECT_TRUE(manager.isSkillTime);
    EXPECT_FALSE(manager.IsEnqueueCommand(false));
    EXPECT_FALSE(manager.OnAttack(Left, target, -1)) << "no order while a skill is under way";

    // Two waits are needed: the skill's state is not entered at once, so waiting only for its end
    // could succeed before it has begun.
    StepUntil([&] { return manager.CurrentState() == State::PlayerSkill; });
    StepUntil([&] { return manager.CurrentState() != State::PlayerSkill; });
    EXPECT_FALSE(manager.isSkillTime);
    EXPECT_LT(status.sp(), status.spMax()) << "the skill spends the gauge";
}

TEST_F(BattleRoad, TheAimWalksOnOverTheLivingFrontEnemies) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const std::vector<PartyPosType> living = LivingFrontEnemies();
    // The walk needs a second living enemy to move to, and living[1] is read below.
    ASSERT_GE(living.size(), 2u);
    manager.SetTargetEnemy(living[0], -1);
    manager.ChangeTargetCursorToNext();
    EXPECT_EQ(manager.targetEnemyPosType(), living[1]);
    manager.SetTargetEnemy(living.back(), -1);
    manager.ChangeTargetCursorToNext();
    EXPECT_EQ(manager.targetEnemyPosType(), living[0]) << "the walk wraps to the first";

    // A back place is never aimed at, and a place without a unit keeps the aim.
    manager.SetTargetEnemy(SubLeader, -1);
    manager.SetTargetEnemy(None, -1);
    // One check covers both calls above: the aim is still where the wrap left it.
    EXPECT_EQ(manager.targetEnemyPosType(), living[0]);

    // With the aimed enemy gone from the living, only the gauge follows.
    Kill(At(PlayerSide::Second, living[0]));
    manager.ChangeTargetCursorToNext();
    // The list was taken before the kill, so its first entry still names the fallen enemy's place,
    // where the aim has stayed.
    EXPECT_EQ(manager.targetEnemyPosType(), living[0]);
}

TEST_F(BattleRoad, DamageCountsForTheSideThatDealsIt) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    // This must be another unit than the leader, whose record already shows 25 dealt when the
    // wing's is expected to show 0.
    const Ref<BattleActor> wing = manager.charaManager()->GetActors(PlayerSide::First).back();
    const Ref<BattleActor> enemy = At(PlayerSide::Second, manager.targetEnemyPosType());
    // Both readers return running totals, so each expectation below includes the hits before it.
    const auto dealt = [](const Ref<BattleActor>& unit) {
        return unit->charaStatus()->GetCharaBattleRecord()->atkDamage();
    };
    const auto taken = [](const Ref<BattleActor>& unit) {
        return unit->charaStatus()->GetCharaBattleRecord()->appliedDamage();
    };
    BattleInfo& info = CurrentBattle();

    // The arguments are the attacker, the unit hit and the amount. A hit by the second side enters
    // both units' records, but the battle's total stays at 0.
    manager.AddTotalDamage(enemy, leader, 40);
    EXPECT_EQ(std::tuple(dealt(enemy), taken(leader), info.totalDamage()), std::tuple(40, 40, 0));
    manager.AddTotalDamage(leader, enemy, 25);
    EXPECT_EQ(std::tuple(dealt(leader), taken(enemy), info.totalDamage()), std::tuple(25, 25, 25));
    // A hit within one's own side counts only as damage taken: the leader goes from 40 to 47,
    // while the wing's record and the battle's total do not move.
    manager.AddTotalDamage(wing, leader, 7);
    EXPECT_EQ(std::tuple(dealt(wing), taken(leader), info.totalDamage()), std::tuple(0, 47, 25));
    // A negative amount is ignored: the enemy's total stays at 25 and does not drop to 22.
    manager.AddTotalDamage(leader, enemy, -3);
    EXPECT_EQ(taken(enemy), 25);
}

TEST_F(BattleRoad, AMatchAtItsTurnLimitIsWonOnlyWithMoreHpLeft) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    // Turns the open story battle into a match, so that the turn limit applies without a second
    // battle being set up.
    CurrentBattle().ToPVPBattle();
    // With a limit of 0 the first end of turn already reaches it.
    BattleDataHub().battleParam->pvpTurn = 0;
    // Both sides at full HP: an equal share loses.
    manager.OnEndTurn();
    EXPECT_TRUE(manager.isPvPTurnOver);
    EXPECT_EQ(manager.CurrentState(), State::GameOver);

    const Ref<BattleActor> enemy = At(PlayerSide::Second, manager.targetEnemyPosType());
    // At 1 HP the enemy's share falls below that of the first side, which is still at full HP.
    enemy->charaStatus()->hpNode.SetHp(1);
    // The second end of turn is made from the first side again, whatever side the first one left
    // in place.
    status().side = PlayerSide::First;
    manager.OnEndTurn();
    EXPECT_EQ(manager.CurrentState(), State::AllClear);
}

TEST_F(BattleRoad, AOneTurnClearCountsOnlyWhenEveryWaveFellInItsFirstTurn) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    AchievementInfo oneTurn;
    oneTurn.conditionType = int(AchievementInfo::ConditionType::OneTurnKillAll_Clear);
    BattleInfo& info = CurrentBattle();
    // Turns count from 0, so three waves felled in one turn each end at turn 2, which gives 1,
    // while turn 3 means one turn too many and gives 0. With no waves there is nothing to clear,
    // so even turn 0 gives 0.
    const struct {
        size_t waves;
        int turn;
        int64_t value;
    } cases[] = {{3, 2, 1}, {3, 3, 0}, {1, 0, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waves << " waves, turn " << c.turn);
        // Only the number of entries matters here, so those that resize adds are left at their
        // defaults.
        info.sessionSettingList.resize(c.waves);
        status().turn = c.turn;
        EXPECT_EQ(manager.GetAchievementValue(oneTurn), c.value);
    }
    // A match hands over no waves at all.
    info.ToPVPBattle();
    // Emptied explicitly, so that the check does not depend on which case came last in the loop.
    info.sessionSettingList.clear();
    EXPECT_EQ(manager.GetAchievementValue(oneTurn), 0);
}

TEST_F(BattleRoad, BleedingLeavesAUnitOneHpAndDropsTheHitsThatFollow) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> enemy = At(PlayerSide::Second, manager.targetEnemyPosType());
    PutCondition(94101, ConditionKind::Bleed, 4101, 1, 30);
    PutCondition(94102, ConditionKind::Bleed, 4102, 1, 5);
    enemy->ApplySkill(PutBuffSkill(94111, 94101, 2), leader);
    enemy->ApplySkill(PutBuffSkill(94112, 94102, 2), leader);
    // Two separate bleeds are required: with a single entry, no hit would follow the one that
    // brings the unit down to 1 HP.
    ASSERT_EQ(enemy->battleActorCondition().GetBleedingDamage().size(), 2u);

    CharaStatus& hp = *enemy->charaStatus();
    // Low enough for the floor to cut the damage short: from 10 HP down to 1 only 9 can be lost,
    // whatever the two bleeds would add up to.
    hp.hpNode.SetHp(10);
    // The bleeding unit belongs to the second side, so the turn is given to that side first.
    status().side = PlayerSide::Second;
    manager.Bleeding();
    EXPECT_EQ(hp.GetHp(), 1);
    EXPECT_EQ(hp.GetHpDisp(), 1);
    // The records take the HP really lost, 9, and not the full strength of the bleeds.
    EXPECT_EQ(hp.GetCharaBattleRecord()->appliedDamage(), 9);
    EXPECT_EQ(leader->charaStatus()->GetCharaBattleRecord()->atkDamage(), 9) << "the caster is credited";

    manager.Bleeding();
    EXPECT_EQ(hp.GetHp(), 1) << "at 1 HP a bleed takes nothing";
}

TEST_F(BattleRoad, AttachmentsBreakOneAtATimeAndAllComeBackOnARefresh) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    const Ref<BattleActor> enemy = At(PlayerSide::Second, manager.targetEnemyPosType());
    manager.BreakAttachment(enemy, true);
    EXPECT_EQ(enemy->attachmentBreakIndex, 0) << "a unit without attachments has none to break";

    enemy->UseAttachment = true;
    // The count and the index list are set by hand and have to agree: two attachments, at 0 and 1.
    enemy->attachmentCountMax = 2;
    enemy->attachmentIndexList = {0, 1};
    // The third call finds both attachments broken and leaves the index at 2, so it never passes
    // the count.
    for (int expected : {1, 2, 2}) {
        manager.BreakAttachment(enemy, true);
        EXPECT_EQ(enemy->attachmentBreakIndex, expected);
    }
    manager.RefreshAttachment(enemy);
    EXPECT_EQ(enemy->attachmentBreakIndex, 0);
}

TEST_F(BattleRoad, ATurnWithNothingLeftToDoEndsAtOnceAndTheBackRowRecovers) {
    LogIn("ranked");
    OpenStoryBattle(0);
    BattleManager& manager = battle();
    // AP, SP and the shift gauge must all be empty: each pays for one kind of order, and any one
    // left over could keep the turn open.
    for (const Ref<BattleActor>& unit : manager.charaManager()->GetActors(PlayerSide::First)) {
        unit->charaStatus()->SetAp(0);
        unit->charaStatus()->SetSp(0);
    }
    status().GetPlayerStatus(PlayerSide::First)->SetShiftGauge(0);
    // One frame is enough, and OnEndTurn is not called: the manager ends the turn by itself.
    engine.Step();
    EXPECT_EQ(manager.CurrentState(), State::ChangeTurn);

    // A back-row unit gets its share of its HP back when its side's turn comes.
    BattleDataHub().battleParam->turnRecoverHpRate = 0.1f;
    const Ref<BattleActor> back = manager.charaManager()->GetActors(PlayerSide::First).back();
    // Moved to a back place by hand, so the test does not depend on where the party had put this
    // unit.
    back->SetPosType(SubRight);
    HpNode& hp = back->charaStatus()->hpNode;
    // A maximum that does not divide evenly shows the rounding: a tenth of 1001 is 100.1, which
    // counts as 101, so 1 HP becomes 102.
    hp.SetMaxHp(1001);
    hp.SetHp(1);
    manager.TurnRecover(PlayerSide::First);
    EXPECT_EQ(hp.hp(), 102);
}

} // namespace
} // namespace drevan
