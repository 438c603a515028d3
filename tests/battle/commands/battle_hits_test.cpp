/*
 * Plays attacks, skills, shifts and sub-actions in a story battle and checks what they do to
 * units, gauges and statistics. An order is settled first, which changes the real HP and fills a
 * damage result, and is shown later, when the displayed values, kills and breaks catch up. Some
 * tests give orders through the battle manager and step frames until the units are calm. Others
 * call the command or skill manager directly, with fixed amounts and scripted random draws, to
 * check a single rule.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/commands/attack_command.h"
#include "battle/commands/attack_command_manager.h"
#include "battle/commands/chain_count.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/conditions/condition_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/battle_master_tables.h"
#include "battle/rules/battle_param.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "battle/skills/action_command.h"
#include "battle/skills/skill_manager.h"
#include "battle/story_battle_fixture.h"
#include "engine/core/random.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using enum PartyPosType;
using State = BattleManager::State;

/// Hits settled and shown in a story battle against the sandbox.
class BattleHits : public StoryBattleFixture {
protected:
    // Runs before each test, so every test has its own battle and may change HP, gauges and body
    // parts freely.
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
    }

    // The result can be empty, so callers assert it before use. Once a shift is ordered the lookup
    // goes by the new places, so a test that shifts must fetch its units beforehand.
    static Ref<BattleActor> At(PlayerSide side, PartyPosType pos) {
        return battle().charaManager()->GetCharaByPosType(pos, side);
    }
    void StepUntilCalm() {
        StepUntil([] {
            const auto& units = battle().charaManager()->GetActors();
            return std::ranges::all_of(units, [](const Ref<BattleActor>& unit) {
                // Empty places are skipped. An idle unit may still have a command waiting, so the
                // queue and the pose must both be checked.
                return !unit || (!unit->HasAttackCommand() && (unit->isIdleStat() || unit->isDeadStat()));
            });
        });
    }
};

TEST_F(BattleHits, AnAttackIsSettledWhenOrderedAndShownAtItsHit) {
    ASSERT_EQ(battle().CurrentState(), State::PlayerControl);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(target);
    // HP must be read before the order, because the order itself already takes the damage.
    const int64_t before = target->charaStatus()->GetHp();

    const auto command = battle().OnAttack(Leader, battle().targetEnemyPosType(), -1);
    ASSERT_TRUE(command && command->damageResult);
    // A reference, not a copy: `isHit` is checked through it after the hit is shown. `command`
    // keeps the result alive until then.
    const DamageResult& result = *command->damageResult;
    EXPECT_GT(result.damage(), 0) << "the story battle has no dodge or guard";
    // The damage may exceed the HP that was left, so the expected value stops at 0.
    EXPECT_EQ(target->charaStatus()->GetHp(), std::max<int64_t>(0, before - result.damage()));
    EXPECT_EQ(target->charaStatus()->GetHpDisp(), before) << "nothing shows before the hit";
    EXPECT_EQ(battle().chainCount()->chainCount, 1);
    EXPECT_EQ(battle().chainCount()->chainCountDisp, 0);

    AttackCommandManager& commands = *battle().attackCommandManager();
    EXPECT_FALSE(commands.UpdateIsAttackSequence());
    StepUntil([&] { return command->attacker->isAttackSequence; });
    // Each call compares with the one before and returns true once, when running sequences have
    // ended. This call, made while one runs, is what lets the next report the end; waiting for the
    // sequence to start is therefore necessary.
    EXPECT_FALSE(commands.UpdateIsAttackSequence());
    StepUntilCalm();
    EXPECT_TRUE(commands.UpdateIsAttackSequence()) << "the sequences have just ended";
    EXPECT_FALSE(commands.UpdateIsAttackSequence());
    EXPECT_TRUE(result.isHit);
    EXPECT_EQ(target->charaStatus()->GetHpDisp(), target->charaStatus()->GetHp());
    EXPECT_EQ(battle().chainCount()->chainCountDisp, 1);
}

TEST_F(BattleHits, ASkillEmptiesTheGaugeAndHitsAtItsTimings) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    ASSERT_TRUE(leader && leader->GetMainSkillInfo());
    leader->SetFullSp(false);
    const PartyPosType aim = battle().targetEnemyPosType();
    // The HP of all enemies is summed, so the check holds whichever of them the skill strikes. It
    // must be taken before the skill is ordered.
    const int64_t enemyHp = [] {
        int64_t sum = 0;
        for (const Ref<BattleActor>& enemy : battle().charaManager()->Enemies()) {
            sum += enemy->charaStatus()->GetHp();
        }
        return sum;
    }();
    ASSERT_TRUE(battle().OnSkill(Leader, aim, -1));
    // The battle is already in PlayerControl when the skill is ordered, so waiting for that state
    // alone would end at once. Waiting for PlayerSkill first makes sure that the skill has begun.
    StepUntil([] { return battle().CurrentState() == State::PlayerSkill; });
    StepUntil([] { return battle().CurrentState() == State::PlayerControl; });
    StepUntilCalm();
    EXPECT_EQ(leader->charaStatus()->sp(), 0);
    EXPECT_EQ(leader->SkillUseCount(), 1);
    EXPECT_FALSE(leader->HasAttackCommand());
    int64_t after = 0;
    for (const Ref<BattleActor>& enemy : battle().charaManager()->Enemies()) {
        after += enemy->charaStatus()->GetHp();
    }
    // The check below means something only if the leader's skill is one that does damage.
    ASSERT_TRUE(leader->GetMainSkillInfo()->IsAttackCharaSkill());
    EXPECT_LT(after, enemyHp);
}

TEST_F(BattleHits, ASkillThatRestoresGaugeKeepsWhatItsFinalHitGave) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    ASSERT_TRUE(leader && leader->GetMainSkillInfo());
    auto restore = std::make_shared<SkillInfo>();
    restore->kind = SkillInfo::Kind::SpRecover;
    restore->target = SkillInfo::Target::Own;
    restore->paramArgs = {"99", "3", "3"};
    restore->Initialize();
    leader->SetFullSp(false);
    ASSERT_TRUE(battle().OnSkill(Leader, battle().targetEnemyPosType(), -1));
    const auto command = leader->PeekAttackCommand();
    ASSERT_TRUE(command);
    // The skills are exchanged while the command is still queued, after the order and before its
    // hits. The restoring skill comes after the main one.
    command->usedSkillInfos = {leader->GetMainSkillInfo(), restore};
    StepUntil([] { return battle().CurrentState() == State::PlayerSkill; });
    StepUntil([] { return battle().CurrentState() == State::PlayerControl; });
    StepUntilCalm();
    // If the gauge were emptied after the last hit, the SP restored by that hit would be lost and
    // this would be 0.
    EXPECT_GT(leader->charaStatus()->sp(), 0);
    EXPECT_EQ(leader->SkillUseCount(), 1);
}

TEST_F(BattleHits, AShiftBringsTheBackUnitForwardAndSendsTheFrontOneBack) {
    const Ref<BattleActor> front = At(PlayerSide::First, Leader);
    const Ref<BattleActor> back = At(PlayerSide::First, SubLeader);
    ASSERT_TRUE(front && back);
    // A refused shift says nothing about the rule, so the test is skipped and does not fail.
    if (!battle().OnShift(Leader, battle().targetEnemyPosType(), -1)) {
        GTEST_SKIP() << "the side may not shift yet";
    }
    // Until the shift is shown, the battle finds units where they will stand.
    EXPECT_EQ(back->exchangedPosType(), Leader);
    EXPECT_EQ(front->exchangedPosType(), SubLeader);
    // `posType` keeps the place where the unit is still seen, and changes only when the shift is
    // shown.
    EXPECT_EQ(front->posType(), Leader);
    StepUntilCalm();
    EXPECT_EQ(At(PlayerSide::First, Leader), back);
    EXPECT_EQ(At(PlayerSide::First, SubLeader), front);
    // The unit that went back has its action points full again.
    EXPECT_EQ(front->charaStatus()->ap(), front->charaStatus()->apMax());
    EXPECT_EQ(battle().statisticsData().ShiftCount, 1);
}

TEST_F(BattleHits, OnlyTheFinalHitOfTheSkillThatReachesAUnitLastMayKillIt) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(leader && target);
    auto skill = std::make_shared<SkillInfo>();
    skill->kind = SkillInfo::Kind::Attack;
    skill->target = SkillInfo::Target::Enemy;
    skill->hitCount = 3;
    skill->paramArgs = {"0", "100", "100"};
    skill->Initialize();
    AttackCommandManager& commands = *battle().attackCommandManager();
    // Hit numbers count down: with three hits, 3 is the first and 1 the final one. The result is
    // returned as a copy because the command ends with this call.
    const auto hit = [&](int hitIndex) {
        SkillActionCommand command(leader, target, -1, hitIndex, 0);
        command.usedSkillInfos = {skill};
        commands.ProcessAttackCommand(command, 100000, 0, SkillParam::VariationType::Default, 1, 1);
        return *command.damageResult;
    };

    target->SetHp(10);
    // The final hit would do 100000, but it stops one short of the 10 HP.
    EXPECT_EQ(hit(1).damage(), 9) << "a unit the skill's map does not name cannot die of it";
    // Index 0 is the skill's place in `usedSkillInfos`. From here on this skill is the last to
    // reach the target, so its final hit may kill.
    leader->lastHitSkillIndices.Set(target, 0);
    const DamageResult first = hit(3);
    EXPECT_EQ(target->charaStatus()->GetHp(), 1);
    EXPECT_FALSE(first.isKill);
    // Overkill is judged by the displayed damage, so it can be true even though the unit keeps 1
    // HP and is not killed.
    EXPECT_EQ(first.isOverKill, first.damageDisp >= target->charaParam->overkillHp);
    const DamageResult last = hit(1);
    EXPECT_TRUE(last.isKill);
    EXPECT_EQ(target->charaStatus()->GetHp(), 0);
}

TEST_F(BattleHits, AKillShowsOnTheLastQueuedAttackOnTheSameTarget) {
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(target);
    AttackCommandManager& commands = *battle().attackCommandManager();
    // High draws: no confusion, no dodge, no guard.
    const Random::Script high([] { return 0.99f; });
    // With a million HP the queued attack cannot kill when it is settled. HP is then set to 1, so
    // that the next attack does.
    target->SetHp(1000000);
    const auto queued =
        commands.InvokeAttackCommand(At(PlayerSide::First, Left), target, -1, AttackCommand::CommandType::Attack);
    target->SetHp(1);
    // This command is settled and shown by hand and joins no queue, so the queued attack is still
    // waiting when the kill is shown.
    AttackCommand killing(At(PlayerSide::First, Leader), target, AttackCommand::CommandType::Attack, -1, 1, 0);
    commands.ProcessAttackCommand(killing, 1000, 0);
    // Settling puts the kill on this hit; `AttackChara` below is the step that hands it over.
    ASSERT_TRUE(killing.damageResult->isKill);
    commands.AttackChara(killing);
    EXPECT_FALSE(killing.damageResult->isKill) << "the earlier hit shows as a plain one";
    EXPECT_TRUE(queued->damageResult->isKill) << "the death waits for the queued attack";
    EXPECT_FALSE(target->charaStatus()->isKilled());
}

TEST_F(BattleHits, AConfusedQueuedAttackDoesNotTakeTheKillOver) {
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(target);
    AttackCommandManager& commands = *battle().attackCommandManager();
    const Random::Script high([] { return 0.99f; });
    target->SetHp(1000000);
    const auto confused =
        commands.InvokeAttackCommand(At(PlayerSide::First, Left), target, -1, AttackCommand::CommandType::Attack);
    // A confused attack strikes its own side and never shows on this target.
    confused->damageResult->isConfuse = true;
    target->SetHp(1);
    AttackCommand killing(At(PlayerSide::First, Leader), target, AttackCommand::CommandType::Attack, -1, 1, 0);
    commands.ProcessAttackCommand(killing, 1000, 0);
    commands.AttackChara(killing);
    EXPECT_TRUE(killing.damageResult->isKill) << "the hit that lands shows the death";
    EXPECT_FALSE(confused->damageResult->isKill);
}

TEST_F(BattleHits, ASkillOfManyTargetsHitsTheBodyThenSpreadsOverTheLivingParts) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(leader && target);
    for (int i = 0; i < 3; ++i) {
        BodyPart& part = target->bodyParts.emplace_back();
        // The displayed values start equal to the real ones, as on a part that has not been hit.
        part.hpMax = part.hp = part.hpDisp = 100000;
        part.bpMax = part.bp = part.bpDisp = 1000;
    }
    // The third part is destroyed before the skill, so it must be passed over when the damage
    // spreads.
    target->bodyParts[2].SetHp(0);
    target->SetHp(1000000);
    const auto skill = [](SkillInfo::Target aim) {
        auto info = std::make_shared<SkillInfo>();
        info->kind = SkillInfo::Kind::Attack;
        info->target = aim;
        info->paramArgs = {"99", "1000", "1000"};
        info->Initialize();
        return info;
    };
    // Measures from the starting 100000, so it gives the loss of the first skill only until the
    // second is applied.
    const auto lost = [&](int index) { return 100000 - target->bodyParts[size_t(index)].hp; };

    // No dodge, guard, critical or spread of the damage.
    const Random::Script high([] { return 0.99f; });
    SkillManager& skills = *battle().skillManager();
    // The 1 after the target aims at the second part, so the first part and the body are struck
    // without being aimed at.
    skills.Apply(leader, target, 1, skill(SkillInfo::Target::EnemyRoll).get(), -1);
    EXPECT_LT(target->charaStatus()->GetHp(), 1000000) << "the body is hit";
    EXPECT_GT(lost(1), lost(0)) << "the aimed part at full rate, the other at the spread rate";
    // The rate is applied to the aimed part's loss and rounded down: a loss of 1000 at a rate of
    // 0.5 would give 500.
    EXPECT_EQ(lost(0), FloorToInt(float(lost(1)) * CharaActor::battleParam().skillAttackBodyPartDamageHpRate));
    EXPECT_EQ(target->bodyParts[2].hp, 0) << "a destroyed part is left alone";

    // A skill of one target hits the aimed part alone.
    const int64_t body = target->charaStatus()->GetHp();
    const int64_t part0 = target->bodyParts[0].hp;
    const int64_t part1 = target->bodyParts[1].hp;
    skills.Apply(leader, target, 1, skill(SkillInfo::Target::Enemy).get(), -1);
    EXPECT_EQ(target->charaStatus()->GetHp(), body);
    EXPECT_EQ(target->bodyParts[0].hp, part0);
    // The fixed damage reaches the aimed part in full, while the body and the first part do not
    // change.
    EXPECT_EQ(target->bodyParts[1].hp, part1 - 1000);
}

TEST_F(BattleHits, AnAntiSkillHitsHarderWhereItsTargetMatches) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(leader && target);
    // The target needs a real condition for the last two kinds of case: the rows are made first,
    // then the buff skill that refers to them is put on the target.
    ConditionRows::PutCondition(90301, ConditionKind::Bleed, 301, 1, 1);
    ConditionRows::PutBuffSkill(91301, 90301, 3);
    target->battleActorCondition().AddSkillInfo(ConditionRows::SkillContentOf(91301), false);
    ASSERT_TRUE(target->battleActorCondition().isInvested(ConditionKind::Bleed));

    using Kind = SkillInfo::Kind;
    // The matching values come from the target itself, so the cases hold for whichever enemy the
    // battle provides; adding 1 gives a value that cannot match.
    const int attribute = int(target->ActorAttribute());
    const int kind = int(target->Kind());
    const struct {
        Kind kind;
        int match;
        bool matches;
    } cases[] = {
        {Kind::AntiTypeAttack, attribute, true},
        {Kind::AntiTypeAttack, attribute + 1, false},
        {Kind::AntiKindAttack, kind, true},
        {Kind::AntiKindAttack, kind + 1, false},
        {Kind::AntiConditionAttack, int(ConditionKind::Bleed), true},
        {Kind::AntiConditionAttack, int(ConditionKind::Paralysed), false},
    };
    const Random::Script high([] { return 0.99f; });
    SkillManager& skills = *battle().skillManager();
    for (const auto& [skillKind, match, matches] : cases) {
        // Fixed damage: 10 on any target, 70 on one that matches.
        auto skill = std::make_shared<SkillInfo>();
        skill->kind = skillKind;
        skill->target = SkillInfo::Target::Enemy;
        // The fourth argument is what the target must match. It chooses between the 10 before it
        // and the 70 after it.
        skill->paramArgs = {"99", "10", "0", std::to_string(match), "70", "0"};
        skill->Initialize();
        const int64_t full = target->charaStatus()->GetHpMax();
        // HP is refilled for each case, so the loss measured below belongs to one skill alone.
        target->SetHp(full);
        skills.Apply(leader, target, 1, skill.get(), -1);
        EXPECT_EQ(full - target->charaStatus()->GetHp(), matches ? 70 : 10) << EnumName(skillKind) << " " << match;
    }
}

TEST_F(BattleHits, ASubActionSpendsTheWholeGaugeAndLeavesTheQueue) {
    const Ref<BattleActor> right = At(PlayerSide::First, Right);
    ASSERT_TRUE(right && right->IsSubAction());
    // A sub-action is paid from the SP gauge, which is filled here and must be empty at the end.
    right->SetFullSp(false);
    ASSERT_TRUE(battle().OnSubAction(Right, battle().targetEnemyPosType()));
    const auto command = right->PeekAttackCommand();
    ASSERT_TRUE(ActionCommand::IsSubAction(command.get()));
    EXPECT_TRUE(command->IsCommand(AttackCommand::CommandType::Skill)) << "a sub-action counts as a skill";
    // The command carries the unit's sub-action skills, not its main skill.
    EXPECT_EQ(command->usedSkillInfos, right->GetSubActionSkillInfos());
    StepUntil([] { return battle().CurrentState() == State::PlayerSkill; });
    StepUntil([] { return battle().CurrentState() == State::PlayerControl; });
    StepUntilCalm();
    EXPECT_EQ(right->charaStatus()->sp(), 0);
    EXPECT_EQ(right->SkillUseCount(), 1);
    // The command must be gone from the queue, or the unit would still count as busy in
    // `StepUntilCalm`.
    EXPECT_FALSE(right->HasAttackCommand());
}

TEST_F(BattleHits, ABreakRefillsTheSidesActionPointsAndPutsTheBreakConditionsOn) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> left = At(PlayerSide::First, Left);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(leader && left && target);
    // Emptied so that the refill shows on a unit that takes no part in the attack.
    left->charaStatus()->SetAp(0);
    target->SetHp(1000000);
    // One point is left, so the 50 points of break damage below are sure to break the target.
    target->charaStatus()->SetBp(1);
    const int spBefore = leader->charaStatus()->sp();

    const Random::Script high([] { return 0.99f; });
    AttackCommandManager& commands = *battle().attackCommandManager();
    AttackCommand hit(leader, target, AttackCommand::CommandType::Attack, -1, 1, 0);
    commands.ProcessAttackCommand(hit, 1000, 50);
    ASSERT_TRUE(hit.damageResult->isBreak);
    EXPECT_TRUE(hit.damageResult->isFinishBlow);
    EXPECT_TRUE(target->charaStatus()->isBreak());
    EXPECT_GT(leader->charaStatus()->sp(), spBefore) << "a break gives SP";
    // The flag spans the two steps: settling the break raises it, and showing the hit clears it.
    EXPECT_TRUE(battle().isBreakAttacking);

    commands.AttackChara(hit);
    EXPECT_FALSE(battle().isBreakAttacking);
    // The refill, the count and the broken unit are checked only after the hit has been shown,
    // unlike the SP, which came when it was settled.
    EXPECT_EQ(left->charaStatus()->ap(), left->charaStatus()->apMax());
    EXPECT_EQ(battle().statisticsData().BreakCount, 1);
    EXPECT_EQ(battle().breakChara, target);
    // The tuning's break skills put their conditions on the broken unit.
    for (const int id : CharaActor::battleParam().breakSkillIds) {
        // The way to the condition runs from the skill's id to its `buffID` and from there to a
        // condition row, whose kind is what the unit must now have.
        const auto skill = MasterDataHub().masterDataHolder->GetSkillInfo(id);
        ASSERT_TRUE(skill);
        const auto condition = MasterDataHub().masterDataHolder->Part<BattleMasterTables>().GetConditionInfo(
            skill->parameters.buff()->buffID);
        ASSERT_TRUE(condition);
        EXPECT_TRUE(target->battleActorCondition().IsInvestedCondition(condition->kind)) << id;
    }
}

TEST_F(BattleHits, AnApAttackSpendsTheGaugeAtItsFirstHitAndEveryHitCountsWhatItHeld) {
    const Ref<BattleActor> leader = At(PlayerSide::First, Leader);
    const Ref<BattleActor> target = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(leader && target);
    target->SetHp(1000000);
    leader->charaStatus()->SetAp(4);
    // Fixed: a base of 100, half of it again for each point of AP held at the first hit.
    auto skill = std::make_shared<SkillInfo>();
    skill->kind = SkillInfo::Kind::ApAttack;
    skill->target = SkillInfo::Target::Enemy;
    skill->hitCount = 3;
    skill->paramArgs = {"99", "100", "100", "0.5"};
    skill->Initialize();
    // The command is created with hit number 3, the first of the three, since hits count down to
    // 1.
    SkillActionCommand command(leader, target, -1, 3, 0);
    command.usedSkillInfos = {skill};

    const Random::Script high([] { return 0.99f; });
    SkillManager& skills = *battle().skillManager();
    // Every hit does 100 + 100 * 0.5 * 4 = 300. AP is 0 from the first hit on, so without the 4
    // kept in `first_ap` the later hits would do only 100.
    for (const int hit : {3, 2, 1}) {
        // HP is read again for each hit, because the loss is checked hit by hit and not as a
        // total.
        const int64_t before = target->charaStatus()->GetHp();
        skills.OnInvoke(command, command.usedSkillInfos, leader, target, -1, hit);
        EXPECT_EQ(leader->charaStatus()->ap(), 0) << hit;
        EXPECT_EQ(skills.first_ap, 4) << hit;
        EXPECT_EQ(before - target->charaStatus()->GetHp(), 300) << hit;
    }
}

TEST_F(BattleHits, RecoveriesReachWhomTheirKindSays) {
    const auto recovery = [](SkillInfo::Kind kind, SkillInfo::Target aim) {
        auto info = std::make_shared<SkillInfo>();
        info->kind = kind;
        info->target = aim;
        info->paramArgs = {"99", "500", "500", "0", "0", "0"};
        info->Initialize();
        return info;
    };
    // Leaves half the HP, one break point and no SP, so there is room for each kind of recovery to
    // show.
    const auto wound = [](const Ref<BattleActor>& unit) {
        unit->SetHp(unit->charaStatus()->GetHpMax() / 2);
        unit->charaStatus()->SetBp(1);
        unit->charaStatus()->SetSp(0);
    };
    const auto healed = [](const Ref<BattleActor>& unit) {
        // Uses the same whole-number half as `wound`, so an odd maximum causes no error: half of
        // 101 is 50 in both places.
        return unit->charaStatus()->GetHp() - unit->charaStatus()->GetHpMax() / 2;
    };
    SkillManager& skills = *battle().skillManager();
    const Ref<BattleActor> friends[] = {At(PlayerSide::First, Leader), At(PlayerSide::First, Left),
                                        At(PlayerSide::First, Right)};
    // All three are wounded before the skill is applied, so a unit that was not healed reads 0.
    for (const auto& unit : friends) {
        ASSERT_TRUE(unit);
        wound(unit);
    }
    // A great recovery heals the first of a side but gives every one its whole break gauge back.
    skills.Apply(friends[0], friends[0], -1,
                 recovery(SkillInfo::Kind::SuperRecover, SkillInfo::Target::FriendAll).get(), -1);
    EXPECT_EQ(healed(friends[0]), 500);
    for (const auto& unit : friends) {
        EXPECT_EQ(unit->charaStatus()->bp(), unit->charaStatus()->bpMax());
    }
    EXPECT_EQ(healed(friends[1]), 0);
    EXPECT_EQ(healed(friends[2]), 0);

    // Outside a match of two players an enemy's SP recovery restores HP to its side instead.
    const Ref<BattleActor> enemy = At(PlayerSide::Second, battle().targetEnemyPosType());
    ASSERT_TRUE(enemy);
    // Wounding sets SP to 0, so any SP the enemy gained by mistake would show below.
    wound(enemy);
    skills.Apply(enemy, enemy, -1, recovery(SkillInfo::Kind::SpRecover, SkillInfo::Target::FriendAll).get(), -1);
    EXPECT_EQ(healed(enemy), 500);
    EXPECT_EQ(enemy->charaStatus()->sp(), 0);
    // The player's side gains SP.
    wound(friends[0]);
    // The second wounding takes back the 500 HP and the full break gauge from the great recovery,
    // so HP must now read as not healed.
    skills.Apply(friends[0], friends[0], -1, recovery(SkillInfo::Kind::SpRecover, SkillInfo::Target::Own).get(), -1);
    EXPECT_EQ(healed(friends[0]), 0);
    // The gain stops at the gauge's maximum: with an `spMax` of 100, a recovery of 500 gives 100.
    EXPECT_EQ(friends[0]->charaStatus()->sp(), std::min(500, friends[0]->charaStatus()->spMax()));
}

} // namespace
} // namespace drevan
