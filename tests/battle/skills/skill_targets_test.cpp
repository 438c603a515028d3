/*
 * Checks which units a skill reaches and what it does to them, with two friends against three
 * enemies. The fixture seats the five units and hands their roster to a SkillManager; MakeSkill
 * builds skills in memory, so most tests need no master row. Target rules are tested first, then
 * the decisions built on them, such as which hit may kill and where the user looks. Value
 * calculation, awakening, nested skills and the skills set off by a destroyed part follow.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/skills/dying_skill_command.h"
#include "battle/skills/skill_manager.h"
#include "engine/core/random.h"
#include "shell/shared_objects_master_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using Pos = PartyPosType;
using Target = SkillInfo::Target;
using Kind = SkillInfo::Kind;

std::shared_ptr<const SkillInfo> MakeSkill(Target target, int hitCount = 1, Kind kind = Kind::Attack) {
    auto skill = std::make_shared<SkillInfo>();
    skill->kind = kind;
    skill->target = target;
    skill->hitCount = hitCount;
    // The arguments must be in place before Initialize, which builds the parameter block from
    // them. A buff lays its numbers out differently from an attack, hence the two lists.
    skill->paramArgs =
        kind == Kind::Buff ? std::vector<std::string>{"1", "100", "1"} : std::vector<std::string>{"0", "100", "100"};
    skill->Initialize();
    return skill;
}

class SkillTargets : public BattleUnitFixture {
protected:
    SkillManager::Actors Targets(Target target, Ref<BattleActor> caster, Ref<BattleActor> aim) {
        return skills.GetSkillTargetCharas(caster, *MakeSkill(target), aim);
    }

    // Members are built in the order written, which is also the roster order that the expected
    // lists rely on. Leader and Left stand at the front, SubLeader at the back.
    Ref<BattleActor> leader = Add(PlayerSide::First, Pos::Leader);
    Ref<BattleActor> helper = Add(PlayerSide::First, Pos::SubLeader);
    Ref<BattleActor> enemyLeft = Add(PlayerSide::Second, Pos::Left);
    Ref<BattleActor> enemyLeader = Add(PlayerSide::Second, Pos::Leader);
    Ref<BattleActor> enemyBack = Add(PlayerSide::Second, Pos::SubLeader);
    SkillManager skills{nullptr, roster};
};

TEST_F(SkillTargets, EachRulePicksItsUnitsInRosterOrder) {
    using Actors = SkillManager::Actors;
    struct Case {
        Target target;
        Actors expected;
    };
    // The caster is the leader and the aim is the enemy leader. The last two rules yield nobody in
    // this line-up, which gives an empty list and not an error.
    const Case cases[] = {
        {Target::Own, {leader}},
        {Target::FriendVanguard, {leader}},
        {Target::FriendRearGuard, {helper}},
        {Target::FriendAll, {leader, helper}},
        {Target::Enemy, {enemyLeader}},
        {Target::EnemyRoll, {enemyLeader}},
        {Target::EnemyVanguard, {enemyLeft, enemyLeader}},
        {Target::EnemyRearGuard, {enemyBack}},
        {Target::EnemyAll, {enemyLeft, enemyLeader, enemyBack}},
        {Target::Vanguard, {leader, enemyLeft, enemyLeader}},
        {Target::RearGuard, {helper, enemyBack}},
        {Target::All, {leader, helper, enemyLeft, enemyLeader, enemyBack}},
        {Target::Friend, {}},
        {Target::EnemyUnit3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Targets(c.target, leader, enemyLeader), c.expected) << EnumName(c.target);
    }
}

TEST_F(SkillTargets, TheDeadAreLeftOutAndAnEnemySkillFallsBackOnTheLiving) {
    enemyLeader->SetHp(0);
    // A dead aim gives way to the first living front enemy.
    EXPECT_EQ(Targets(Target::Enemy, leader, enemyLeader), SkillManager::Actors{enemyLeft});
    // EnemyRoll has no such fallback: a dead aim leaves it without a target although enemyLeft is
    // still alive.
    EXPECT_TRUE(Targets(Target::EnemyRoll, leader, enemyLeader).empty());
    enemyLeft->SetHp(0);
    // With only the back row left, both enemy rules take its first unit.
    EXPECT_EQ(Targets(Target::Enemy, leader, enemyLeader), SkillManager::Actors{enemyBack});
    EXPECT_EQ(Targets(Target::EnemyVanguard, leader, enemyLeader), SkillManager::Actors{enemyBack});
    enemyBack->SetHp(0);
    EXPECT_TRUE(Targets(Target::EnemyRearGuard, leader, enemyLeader).empty());
    leader->SetHp(0);
    // Even the caster is filtered out once dead, so a rule aimed at oneself can come back empty.
    EXPECT_TRUE(Targets(Target::Own, leader, enemyLeader).empty());
}

// The answer depends on the rule alone, not on how many units it would find. EnemyRoll picked one
// unit above and is still not single, while Friend picked nobody and is.
TEST_F(SkillTargets, SingleTargetSkillsAreThoseOfOneUnit) {
    for (const Target target : {Target::Own, Target::Friend, Target::FriendRearGuard, Target::Enemy,
                                Target::EnemyRearGuard, Target::EnemyRoll3, Target(19), Target::FriendUnits}) {
        EXPECT_TRUE(SkillManager::IsSingleTargetSkill(*MakeSkill(target))) << int(target);
    }
    for (const Target target : {Target::FriendRoll, Target::FriendAll, Target::EnemyRoll, Target::EnemyVanguard,
                                Target::EnemyAll, Target::Simple, Target::Roll, Target::Vanguard, Target::All}) {
        EXPECT_FALSE(SkillManager::IsSingleTargetSkill(*MakeSkill(target))) << int(target);
    }
}

TEST_F(SkillTargets, TheLongestDamageSkillToReachAUnitMayKillIt) {
    // The 3-hit skill reaches every enemy, the later 3-hit one only the aim, and the buff reaches the aim last.
    const SkillManager::SkillInfos list = {MakeSkill(Target::EnemyAll, 3), MakeSkill(Target::Enemy, 1),
                                           MakeSkill(Target::Enemy, 3), MakeSkill(Target::Enemy, 4, Kind::Buff)};
    const LastHitSkillIndices map = skills.GetLastHitSkillIndices(leader, nullptr, list, enemyLeader);
    // Skills 0 and 2 both hit this unit three times, and the later one wins the tie. The buff has
    // four hits but deals no damage, so it is passed over.
    EXPECT_EQ(map.Find(enemyLeader), 2);
    EXPECT_EQ(map.Find(enemyLeft), 0);
    EXPECT_EQ(map.Find(enemyBack), 0);
    // A unit that no damage skill reaches has no entry, which differs from index 0, the first
    // skill.
    EXPECT_EQ(map.Find(leader), std::nullopt);
    EXPECT_TRUE(skills.GetLastHitSkillIndices(leader, nullptr, {}, enemyLeader).empty());
}

TEST_F(SkillTargets, TheUserTurnsToTheEnemiesFirst) {
    const SkillManager::SkillInfos list = {MakeSkill(Target::FriendAll), MakeSkill(Target::EnemyRearGuard)};
    // The skill being used is for friends, but a later one in the list aims at an enemy, and that
    // enemy is looked at.
    EXPECT_EQ(skills.GetSkillLookAtTargetCharas(leader, list[0].get(), list, enemyLeader),
              SkillManager::Actors{enemyBack});
    enemyBack->SetHp(0);
    // With the back row dead the enemy skill finds nobody, so the look falls back on the targets
    // of the skill in use.
    EXPECT_EQ(skills.GetSkillLookAtTargetCharas(leader, list[0].get(), list, enemyLeader),
              (SkillManager::Actors{leader, helper}));
}

TEST_F(SkillTargets, PercentagesComeFromTheBaseAndRangesAreAddedToIt) {
    // The five texts are the type, the minimum and maximum, and then the break minimum and
    // maximum. The three blocks differ in type: 0 leaves it to the caller, 99 is fixed and 5 uses
    // the level.
    const SkillParamRushAttack rush({"0", "100", "100", "10", "20"});
    const SkillParamRushAttack fixed({"99", "500", "500", "10", "20"});
    const SkillParamRushAttack level({"5", "100", "100", "10", "20"});
    for (const float draw : {0.0f, 1.0f}) {
        // The script replaces the random draw while it is in scope, so 0 and 1 give the two ends
        // of each range.
        const Random::Script scripted([draw] { return draw; });
        // A part's break of 300 gives 10 to 20 percent of it.
        EXPECT_EQ(SkillManager::GetValue(300, rush, 10.0f, 20.0f), draw == 0 ? 30 : 60);
        // A unit's range is added to its base, here its level.
        EXPECT_EQ(
            SkillManager::GetValue(*leader, level, rush.breakMin, rush.breakMax, SkillParam::VariationType::Break),
            leader->charaParam->level + (draw == 0 ? 10 : 20));
        // A fixed block is its first number, whatever the base.
        EXPECT_EQ(
            SkillManager::GetValue(*leader, fixed, fixed.minValue, fixed.maxValue, SkillParam::VariationType::Attack),
            500);
        // The minimum passed by the caller is used, not the block's own 500, and the draw makes no
        // difference.
        EXPECT_EQ(SkillManager::GetValue(*leader, fixed, 7, 9, SkillParam::VariationType::Attack), 7);
    }
    // The block's own type wins over the one passed in: Attack is asked for, but the level is
    // returned.
    EXPECT_EQ(SkillManager::GetBaseValue(*leader, level, SkillParam::VariationType::Attack),
              float(leader->charaParam->level));
    EXPECT_EQ(SkillManager::GetBaseValue(*leader, rush, SkillParam::VariationType::AllMaxHp),
              float(leader->charaStatus()->GetHpMax()))
        << "the default type stands in for `Default`";
}

TEST_F(SkillTargets, AnAwakeningSkillTurnsItsUserAwake) {
    // Unit 9 has an awake form, and the skills 10090 to 10092.
    const Ref<BattleActor> awakening = Add(PlayerSide::First, Pos::Left, {0, 0, 0, 0}, 9);
    ASSERT_TRUE(awakening->charaParam->isAbleToAwake());
    const auto skill = MasterDataHub().masterDataHolder->GetSkillInfo(10090);
    ASSERT_TRUE(skill && skill->kind == Kind::Awakening);
    EXPECT_FALSE(awakening->isAwaking());
    // The enemy is passed as the aim, yet it is the caster that changes.
    skills.Apply(awakening, enemyLeader, -1, skill.get(), -1);
    EXPECT_TRUE(awakening->isAwaking());
    // The attribute has to switch along with the form, since the awake form has a master row of
    // its own.
    EXPECT_EQ(awakening->ActorAttribute(), awakening->charaParam->awakeMasterInfo->attribute);
}

TEST_F(SkillTargets, AManifoldSkillThatListsItselfRunsItsOtherSkillsOnce) {
    // 19061 raises the defence of the user's front row.
    SkillInfo row;
    row.id = 99601;
    row.kind = Kind::Multiple;
    row.target = Target::Own;
    row.hitCount = 1;
    // The first id is the skill's own, which would recurse without end if it were followed. The
    // closing 0 names no skill.
    row.paramArgs = {"99601", "19061", "0"};
    row.Initialize();
    // Nested skills are looked up by id, so the row has to be in the master data before its own id
    // can lead back to it.
    const auto manifold = MasterData().skillInfos.Put(std::move(row));
    // Makes sure the later check can only pass because of the nested skill.
    ASSERT_FALSE(leader->battleActorCondition().isInvested(ConditionKind::DefUp));
    skills.Apply(leader, enemyLeader, -1, manifold.get(), -1);
    EXPECT_TRUE(leader->battleActorCondition().isInvested(ConditionKind::DefUp));
}

TEST_F(SkillTargets, ADyingSkillAimsAtThePartsBreakerOnlyWhenItTargetsOneEnemy) {
    // The leader's hit destroyed part 2 of the enemy leader.
    const struct {
        Target target;
        Ref<BattleActor> aim;
    } cases[] = {
        {Target::Enemy, leader},          {Target::EnemyRoll, leader},
        {Target::EnemyAll, enemyLeader},  {Target::EnemyVanguard, enemyLeader},
        {Target::FriendAll, enemyLeader}, {Target::Own, enemyLeader},
    };
    for (const auto& [target, aim] : cases) {
        DyingSkillCommand dying;
        dying.SetInit(leader, enemyLeader, 2, MakeSkill(target));
        EXPECT_EQ(dying.attacker(), aim) << EnumName(target);
        // The owner and the part stay the same whatever the rule; only the aim varies.
        EXPECT_EQ(dying.partOwner(), enemyLeader);
        EXPECT_EQ(dying.bodyPartIndex(), 2);
    }
}

} // namespace
} // namespace drevan
