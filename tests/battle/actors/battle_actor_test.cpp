/*
 * Runs battle units through attack chains, skills, deaths, entrances and shifts, and checks the
 * states they pass through as well as the gauges, queues and rules behind them. The fixture puts
 * units on a side and a place, builds commands and steps the battle. A command is queued first,
 * then StartAttack or StartSpecialAttack sets the unit going, and the command leaves the queue as
 * its motions play out. One step is one tick, and a state's frame count grows by half a frame per
 * tick. Loops that wait for a unit have a frame cap, so a unit that hangs fails a check instead of
 * stalling the run.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/commands/damage_result.h"
#include "battle/conditions/condition_fixture.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/flow/battle_info.h"
#include "battle/skills/action_command.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/skills/skill_info.h"

namespace drevan {
namespace {

using BattleUnits = BattleUnitFixture;
using Stat = BattleActor::Stat;
using Type = AttackCommand::CommandType;

TEST_F(BattleUnits, ACreatedUnitStandsIdleAtItsSlotWithFullGauges) {
    // The last argument holds a position and a heading: {1, 0, 2, 90} puts the unit at (1, 0, 2)
    // and turns it 90 about y.
    const auto unit = Add(PlayerSide::First, PartyPosType::SubLeader, {1, 0, 2, 90});
    EXPECT_TRUE(unit->isHelper());
    EXPECT_FALSE(Add(PlayerSide::First, PartyPosType::Leader)->isHelper());
    EXPECT_EQ(unit->charaIndex, 0);
    EXPECT_EQ(unit->stat(), Stat::Idle);
    EXPECT_EQ(unit->position, Vec3(1, 0, 2));
    EXPECT_EQ(unit->homeAngles.y, 90);
    EXPECT_EQ(unit->charaStatus()->ap(), unit->GetMaxAp());
    EXPECT_EQ(unit->charaStatus()->bp(), unit->charaStatus()->bpMax());
    // The entry motion is already playing while the state reads Idle, which agrees with the
    // mapping in StatOfMotion.
    EXPECT_EQ(unit->currentMotion, MotionIndex::Entry);
    EXPECT_EQ(unit->side(), PlayerSide::First);
    // The roster's view follows the unit's place.
    EXPECT_EQ(roster->GetCharaByPosType(PartyPosType::SubLeader, PlayerSide::First), unit);
}

TEST_F(BattleUnits, AMissingModelLeavesNoUnit) {
    const auto unit = Unit(kRowan);
    unit->posType = PartyPosType::Leader;
    const auto status = std::make_shared<CharaStatus>(*unit);
    // The null argument stands where the model would be. The expected text is Japanese for a
    // failed load.
    EXPECT_THAT([&] { roster->Create(sides[0], status, field, {}, nullptr); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("の読込失敗")));
    // The failure must leave nothing half made, neither an actor in the roster nor a child under
    // the field.
    EXPECT_TRUE(roster->GetActors().empty());
    EXPECT_EQ(field->childCount(), 0);
}

TEST_F(BattleUnits, EveryMotionLeadsToItsState) {
    // Several motions share a state, and the transitions differ: SpecialAttackCtoBack still counts
    // as SpecialAttackC, while SpecialAttackBtoC falls to Idle, just as an unknown motion does.
    const std::vector<std::pair<MotionIndex, Stat>> cases{
        {MotionIndex::Entry, Stat::Idle},
        {MotionIndex::Idle, Stat::Idle},
        {MotionIndex::SubAction, Stat::Idle},
        {MotionIndex::Dash, Stat::Dash},
        {MotionIndex::AttackC, Stat::AttackC},
        {MotionIndex::Back, Stat::Back},
        {MotionIndex::Dead, Stat::Dead},
        {MotionIndex::BlowOffDead, Stat::Dead},
        {MotionIndex::BlowOffBack, Stat::BlowOffBack},
        {MotionIndex::SpecialAttackCtoBack, Stat::SpecialAttackC},
        {MotionIndex::ShiftDash, Stat::ShiftDash},
        {MotionIndex::Advent, Stat::Advent},
        {MotionIndex::SpecialAttackBtoC, Stat::Idle},
        {kUnknownMotion, Stat::Idle},
    };
    for (const auto& [motion, stat] : cases) {
        EXPECT_EQ(BattleActor::StatOfMotion(motion), stat) << int(motion);
    }
}

TEST_F(BattleUnits, TimeInAStateCountsInHalvesAndOnlyWhileItHolds) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    // The state follows the motion in the next step and starts there at 0, so the six ticks after
    // it give 6 / 2 = 3.
    unit->PlayMotion(MotionIndex::Win);
    Step();
    ASSERT_EQ(unit->stat(), Stat::Win);
    EXPECT_EQ(unit->statFrame(), 0);
    Step(6);
    EXPECT_EQ(unit->statFrame(), 3);

    // Hidden, the unit's figure stands still but its state goes on.
    unit->isVisible = false;
    const float motionFrame = unit->motionFrame;
    Step(2);
    // Two hidden ticks add one more frame to the 3 counted so far.
    EXPECT_EQ(unit->statFrame(), 4);
    EXPECT_EQ(unit->motionFrame, motionFrame);
}

TEST_F(BattleUnits, ACloseRangeAttackRunsInChainsAndStepsBack) {
    const auto unit = Unit(kRowan);
    // The move type makes this a close range attack, so the unit runs to its target first. The
    // script is edited before the unit is added.
    EditScript(unit, CharaParam::Motion::Attack0).moveType = MotionScript::MoveType::RUN;
    const auto attacker = Add(PlayerSide::First, PartyPosType::Leader, unit, {0, 0, -3, 0});
    const auto target = Add(PlayerSide::Second, PartyPosType::Leader, {0, 0, 3, 180});
    ASSERT_TRUE(attacker->isCloseRangeAttack());
    // Two commands need two attack motions; with fewer, the chain would end before AttackB.
    ASSERT_GE(attacker->attackMotionCount(), 2);
    attacker->EnqueueAttackCommand(Command(attacker, target, Type::Attack));
    attacker->EnqueueAttackCommand(Command(attacker, target, Type::Attack));
    attacker->StartAttack();
    EXPECT_TRUE(attacker->isAttackSequence);

    std::vector<Stat> seen;
    // The attacker is still Idle before its first tick, so Idle ends the loop only once a state
    // has been recorded.
    for (int frame = 0; frame < 600 && (seen.empty() || attacker->stat() != Stat::Idle); ++frame) {
        Step();
        // Only changes of state are recorded, so the list shows the course and not how long each
        // part took.
        if (seen.empty() || seen.back() != attacker->stat()) {
            seen.push_back(attacker->stat());
        }
        if (attacker->stat() == Stat::AttackA) {
            // Short of the target by the attack distance, seen from where it ran.
            EXPECT_NEAR(glm::distance(attacker->position, target->position), 1.45f, 0.05f);
        }
    }
    // The two commands play as AttackA and AttackB in one run, with a single dash before them and
    // a single way back after them.
    EXPECT_THAT(seen, testing::ElementsAre(Stat::Dash, Stat::AttackA, Stat::AttackB, Stat::Back, Stat::Idle));
    EXPECT_FALSE(attacker->HasAttackCommand()) << "each attack motion plays one command";
    EXPECT_FALSE(attacker->isAttackSequence);
}

TEST_F(BattleUnits, AFinishingBlowWithoutItsOwnMotionScriptStillEndsItsCommand) {
    const auto unit = Unit(kRowan);
    // Without this script the finishing motion brings no hit timing of its own. If the hit waited
    // for one, the command would never leave the queue and the loop would run to its cap.
    unit->motionScripts.erase(CharaParam::Motion::FinishAttack);
    const auto attacker = Add(PlayerSide::First, PartyPosType::Leader, unit, {0, 0, -3, 0});
    const auto target = Add(PlayerSide::Second, PartyPosType::Leader, {0, 0, 3, 180});
    const auto blow = Command(attacker, target, Type::Attack);
    // The flag is set before the command is queued, so the attack starts as a finishing blow.
    blow->damageResult->isFinishBlow = true;
    attacker->EnqueueAttackCommand(blow);
    attacker->StartAttack();
    for (int frame = 0; frame < 600 && attacker->HasAttackCommand(); ++frame) {
        Step();
    }
    EXPECT_FALSE(attacker->HasAttackCommand());
    EXPECT_EQ(attacker->attackHitTimingStat, BattleActor::TimingStat::Done) << "its hit is due as the motion ends";
}

TEST_F(BattleUnits, AChainStopsAtTheUnitsLastAttackMotion) {
    const auto unit = Unit(kRowan);
    // Taking out the second attack script leaves a chain of one motion, which the count below
    // confirms.
    unit->motionScripts.erase(CharaParam::Motion::Attack1);
    const auto attacker = Add(PlayerSide::First, PartyPosType::Leader, unit, {0, 0, -3, 0});
    const auto target = Add(PlayerSide::Second, PartyPosType::Leader, {0, 0, 3, 180});
    ASSERT_EQ(attacker->attackMotionCount(), 1);
    attacker->EnqueueAttackCommand(Command(attacker, target, Type::Attack));
    const auto second = Command(attacker, target, Type::Attack);
    attacker->EnqueueAttackCommand(second);
    attacker->StartAttack();
    // The loop ends as soon as the first command has left the queue, and AttackB must not show up
    // on the way.
    for (int frame = 0; frame < 600 && attacker->attackCommandQueue.size() > 1; ++frame) {
        Step();
        ASSERT_NE(attacker->stat(), Stat::AttackB);
    }
    // The second command is neither dropped nor played: it waits at the front of the queue, not
    // yet kicked.
    EXPECT_EQ(attacker->PeekAttackCommand(), second);
    EXPECT_FALSE(second->isKicked);
}

/// Plays a skill of `hits` hits and tells at which stat frames of its last motion they were dealt.
std::vector<float> SkillHitFrames(BattleUnits& test, const Ref<BattleActor>& unit, int hits) {
    const auto command = std::make_shared<SkillActionCommand>(unit, unit, -1, hits, 0);
    const auto skill = std::make_shared<SkillInfo>();
    // The number of hits is also set on the skill itself, which the command carries in its list of
    // used skills.
    skill->hitCount = hits;
    command->usedSkillInfos = {skill};
    unit->EnqueueAttackCommand(command);
    unit->StartSpecialAttack();
    std::vector<float> frames;
    int rest = 0;
    for (int frame = 0; frame < 900 && !unit->isSpecialAttackEnd(); ++frame) {
        test.Step();
        // A drop in the rest count since the last tick means that hits were dealt. The first rise,
        // when the skill sets its count, is not recorded, and several hits dealt in one tick make
        // a single entry.
        if (unit->skillHitRestCount < rest) {
            // The tick that dealt the hit has already added its half frame, so a hit timed at 4 is
            // read at 4.5 and noted as 4.
            frames.push_back(unit->statFrame() - 0.5f);
        }
        rest = unit->skillHitRestCount;
    }
    return frames;
}

TEST_F(BattleUnits, SkillHitsComeAtTheirIntervalAndAllComeBeforeTheSkillEnds) {
    const auto param = Unit(kRowan);
    // Hits belong to the last motion of the skill, which is Skill2 if the unit has that script and
    // Skill0 if not.
    MotionScript& last = EditScript(param, CharaParam::Motion::Skill0 +
                                               (param->motionScripts.contains(CharaParam::Motion::Skill2) ? 2 : 0));
    last.hitTiming = 4;
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, param);
    // The interval is set in ticks and the frames are counted in halves, so an interval of 6 would
    // put the hits 3 frames apart.
    const float interval = float(Tuning().skillHitInterval) / 2;
    const std::vector<float> frames = SkillHitFrames(*this, unit, 3);
    // The checks below read the first entry, so an empty list has to end the test here.
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 4);
    for (size_t index = 1; index < frames.size(); ++index) {
        EXPECT_EQ(frames[index] - frames[index - 1], interval);
    }
    EXPECT_TRUE(unit->isSpecialAttackEnd());
    EXPECT_EQ(unit->skillHitRestCount, 0);
}

TEST_F(BattleUnits, ASkillWithoutAHitTimingStillEnds) {
    const auto param = Unit(kRowan);
    // Each skill motion the unit has loses its timing, so no motion can deal the hits on its way.
    for (const auto motion : {CharaParam::Motion::Skill0, CharaParam::Motion::Skill1, CharaParam::Motion::Skill2}) {
        if (param->motionScripts.contains(motion)) {
            EditScript(param, motion).hitTiming = -1;
        }
    }
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, param);
    // Every hit is dealt when the last motion ends.
    EXPECT_EQ(SkillHitFrames(*this, unit, 2).size(), 1u);
    EXPECT_TRUE(unit->isSpecialAttackEnd());
    EXPECT_EQ(unit->skillHitRestCount, 0);
    // The queue is emptied so that the last loop, which waits for it to run dry, is about the
    // hitless command alone.
    unit->ClearAttackCommand();

    // With nothing to hit, the command leaves the queue when the motion ends.
    const auto hitless = std::make_shared<SkillActionCommand>(unit, unit, -1, 1, 0);
    const auto noHits = std::make_shared<SkillInfo>();
    // The skill's own count of 0 is what leaves nothing to hit.
    noHits->hitCount = 0;
    hitless->usedSkillInfos = {noHits};
    unit->EnqueueAttackCommand(hitless);
    unit->StartSpecialAttack();
    // This loop waits for the queue rather than for the end of the skill, because a command that
    // kept waiting for a hit would stay queued.
    for (int frame = 0; frame < 900 && unit->HasAttackCommand(); ++frame) {
        Step();
    }
    EXPECT_FALSE(unit->HasAttackCommand());
    EXPECT_TRUE(unit->isSpecialAttackEnd());
}

TEST_F(BattleUnits, AShownDeathSinksTheUnitAndHidesIt) {
    for (const auto reaction : {BattleActor::DamageType::Small, BattleActor::DamageType::BlowOff}) {
        SCOPED_TRACE(EnumName(reaction));
        const auto unit = Add(PlayerSide::Second, PartyPosType::Leader);
        unit->SetHp(0);
        // The death has to show in the displayed gauge too before the reaction starts, since it is
        // a shown death that is being followed.
        ASSERT_TRUE(unit->charaStatus()->isDeadDisp());
        unit->StartDamage(reaction);
        std::vector<std::string> seen;
        // Starts at ground level and keeps the deepest point, so the check below limits the
        // sinking to half a unit.
        float lowest = 0;
        for (int frame = 0; frame < 900 && unit->isVisible; ++frame) {
            Step();
            lowest = std::min(lowest, unit->position.y);
            // States are kept by name, which makes a wrong course readable in the failure message.
            if (seen.empty() || seen.back() != EnumName(unit->stat())) {
                seen.push_back(EnumName(unit->stat()));
            }
        }
        // A unit that is blown off goes straight into Dead, while a small hit plays out and passes
        // through Idle before the unit falls.
        const std::vector<std::string> course = reaction == BattleActor::DamageType::BlowOff
                                                    ? std::vector<std::string>{"BlowOff", "Dead", "Vanished"}
                                                    : std::vector<std::string>{"Damage", "Idle", "Dead", "Vanished"};
        EXPECT_EQ(seen, course);
        EXPECT_FALSE(unit->isVisible);
        EXPECT_GE(lowest, -0.5f);
        EXPECT_TRUE(unit->isDeadStat());
    }
    // Away from the fallen, which the front row still keeps at a distance.
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, {5, 0, 0, 0});
    unit->SetHp(0);
    unit->StartDamage(BattleActor::DamageType::Small);
    for (int frame = 0; frame < 900 && unit->isVisible; ++frame) {
        Step();
    }
    ASSERT_FALSE(unit->isVisible);

    // A revival has to undo all that the death did: the state, the sinking below the ground and
    // the faded shadow. The three ticks let the unit leave its death state.
    unit->Revive(0.5f, 1);
    Step(3);
    EXPECT_EQ(unit->charaStatus()->GetHp(), unit->charaStatus()->GetHpMax() / 2);
    EXPECT_FALSE(unit->isDeadStat());
    EXPECT_EQ(unit->position, unit->homePosition);
    EXPECT_EQ(unit->shadowAlpha, 1);
}

TEST_F(BattleUnits, ARaidBossLingersInDeathForItsOwnTime) {
    // The kind of battle is held outside the unit, so it is set for the whole battle here and put
    // back to story at the end.
    CurrentBattle().ToRaidBattle();
    const auto param = Unit(kRowan);
    // The rank is set on the parameters before the unit is added, so it already joins the battle
    // as a boss.
    param->enemyRank = EnemyRank::Boss;
    const auto boss = Add(PlayerSide::Second, PartyPosType::Leader, param);
    boss->SetHp(0);
    boss->StartDamage(BattleActor::DamageType::Small);
    int deadTicks = 0;
    for (int frame = 0; frame < 900 && boss->stat() != Stat::Vanished; ++frame) {
        Step();
        // The comparison adds 1 for each tick that ends in Dead.
        deadTicks += boss->stat() == Stat::Dead;
    }
    ASSERT_EQ(boss->stat(), Stat::Vanished);
    // Stat frames count in halves; the tick that reaches the wait leaves.
    EXPECT_NEAR(deadTicks, 2 * Tuning().raidBossDeadVanishFrame, 2);
    CurrentBattle().ToStoryBattle();
}

TEST_F(BattleUnits, AHeldEntranceStartsOnceItsDelayHasRun) {
    const auto boss = Add(PlayerSide::Second, PartyPosType::Leader);
    boss->PlayMotion(MotionIndex::Advent);
    // Passing false holds the entrance: the motion is chosen, but the animator's entrance speed
    // stays at 0 until the delay has run.
    boss->PlayAdventMotion(false);
    // The delay comes in the frame the unit is made, before its animator has brought it into the entrance.
    boss->SetAdventStartDelay(4);
    Step();
    ASSERT_EQ(boss->stat(), Stat::Advent);
    EXPECT_TRUE(boss->isMotionUpdateDisabled);
    // After three ticks in all, the delay of 4 is still running. After five it is over, so the
    // speed is 1, motion updates are on again and the delay reads 0.
    Step(2);
    EXPECT_EQ(boss->animator()->GetFloat(BaseActor::AdventSpeedHash), 0) << "still held";
    Step(2);
    EXPECT_EQ(boss->animator()->GetFloat(BaseActor::AdventSpeedHash), 1);
    EXPECT_FALSE(boss->isMotionUpdateDisabled);
    EXPECT_EQ(boss->adventStartDelay, 0);
}

TEST_F(BattleUnits, AShiftWaitsHiddenThenRunsHomeAndEndsItsCommand) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, {0, 0, -3, 0});
    // Home stays at z = -3, where the unit was added, so it has 3 units to run when the wait ends.
    unit->position = {0, 0, -6};
    const auto shift = Command(unit, nullptr, Type::Shift);
    shift->shiftType = AttackCommand::ShiftType::StayDead;
    unit->EnqueueAttackCommand(shift);
    unit->StartAttack();
    Step();
    ASSERT_EQ(unit->stat(), Stat::ShiftDash);
    // Taken after the first tick, once the shift has begun, so any movement during the wait would
    // show.
    const Vec3 waiting = unit->position;
    Step(5);
    // The tick that entered the state took nothing off the wait; the five after it took one each.
    EXPECT_EQ(unit->shiftDashWait, Tuning().shiftDashWaitFrame - 5);
    EXPECT_FALSE(unit->isGameVisible()) << "it waits out of sight for the fallen one's death";
    EXPECT_EQ(unit->position, waiting);
    for (int frame = 0; frame < 600 && unit->HasAttackCommand(); ++frame) {
        Step();
    }
    EXPECT_FALSE(unit->HasAttackCommand());
    EXPECT_EQ(unit->stat(), Stat::Idle);
    EXPECT_NEAR(glm::distance(unit->position, unit->homePosition), 0, 0.01f);

    // A unit that leaves walks off from its place once its delay has run, and ends its command with it.
    unit->EnqueueAttackCommand(Command(unit, nullptr, Type::Leave));
    // The unit gets a movement of 0.1 along x and a delay of 3. After three ticks x is still 0,
    // and by the end it must be past 0.5, so it really walked before the command ended.
    unit->StartLeave({0.1f, 0, 0}, 3);
    Step(3);
    EXPECT_EQ(unit->position.x, 0) << "still waiting";
    for (int frame = 0; frame < 600 && unit->HasAttackCommand(); ++frame) {
        Step();
    }
    EXPECT_FALSE(unit->HasAttackCommand());
    EXPECT_FALSE(unit->isLeave);
    EXPECT_GT(unit->position.x, 0.5f);
}

TEST_F(BattleUnits, HitsLowerTheGaugesAndReviveGivesAtLeastOnePoint) {
    const auto unit = Add(PlayerSide::Second, PartyPosType::Leader);
    HpNode& hp = unit->charaStatus()->hpNode;
    hp.hpMax = 999;
    // Fills both the real and the displayed gauge, so each starts from 999.
    hp.SetFull();
    // Damage takes points from the real gauge at once, 999 - 300 = 699. DamageDisp later takes the
    // same amount from the displayed one, so a hit needs both calls.
    unit->Damage(300, -1);
    EXPECT_EQ(hp.hp(), 699);
    EXPECT_EQ(hp.hpDisp(), 999) << "shown later";
    unit->DamageDisp(nullptr, 300, -1);
    EXPECT_EQ(hp.hpDisp(), 699);
    // Damage beyond what is left stops at 0.
    unit->Damage(5000, -1);
    EXPECT_EQ(hp.hp(), 0);
    unit->AddHp(100, true, true);
    EXPECT_EQ(hp.hp(), 0) << "only a revival brings it back";

    // Half of 999 is 499.5 and is cut down to 499. A rate of 0 would give no points, so the floor
    // of 1 applies and the unit does not come back dead.
    const struct {
        float rate;
        int64_t hp;
    } revivals[] = {{0, 1}, {0.5f, 499}, {1, 999}};
    for (const auto& revival : revivals) {
        unit->SetHp(0);
        unit->Revive(revival.rate, 0);
        EXPECT_EQ(hp.hp(), revival.hp);
        EXPECT_FALSE(hp.isKilled);
        EXPECT_EQ(unit->charaStatus()->sp(), 0);
    }

    // The result tells whether there was anything to take: false for 0 points, true for 1.
    EXPECT_FALSE(unit->DamageBpDisp(0, -1, 0));
    const int bp = unit->charaStatus()->bpDisp;
    EXPECT_TRUE(unit->DamageBpDisp(1, -1, 0));
    EXPECT_EQ(unit->charaStatus()->bpDisp, bp - 1);
}

TEST_F(BattleUnits, SkillPointsAndBreakGauge) {
    const auto unit = Add(PlayerSide::Second, PartyPosType::Leader);
    CharaStatus& status = *unit->charaStatus();
    unit->SetZeroSp(false);
    // A unit without skill points has a maximum of 0 and counts as full, so there is no division
    // by zero.
    EXPECT_EQ(unit->GetSkillPointRatio(), status.spMax() == 0 ? 1 : 0);
    // Adding twice the maximum must stop at the maximum.
    unit->AddSp(status.spMax() * 2, true);
    EXPECT_EQ(status.sp(), status.spMax());
    EXPECT_TRUE(unit->IsSpEnough());
    EXPECT_TRUE(unit->IsValidSkillStatus()) << "the second side needs no switch";
    EXPECT_EQ(unit->GetSkillPointRatio(), 1);

    unit->SetZeroBp(true);
    EXPECT_TRUE(status.isBreak());
    // So small a recovery would come to nothing without the floor.
    unit->RecoverBp(0.0001f, false);
    EXPECT_EQ(status.bp(), 1) << "at least one point";
    unit->SetFullBp(true);
    EXPECT_EQ(status.bp(), status.bpMax());
}

TEST_F(BattleUnits, WeakPointsDecideWhoMayBreakAUnit) {
    const auto attacker = Add(PlayerSide::First, PartyPosType::Leader);
    const auto plain = Add(PlayerSide::Second, PartyPosType::Leader);
    const auto command = Command(attacker, plain, Type::Attack);
    EXPECT_TRUE(plain->allowBreakDamage(*command)) << "no weak points: anything breaks it";

    const auto param = Unit(kRowan);
    using Weak = EnemyUnitInfo::Weak;
    const int own = int(attacker->ActorAttribute());
    // Gives another attribute in the range 1 to 5: 1 becomes 2, and 5 wraps round to 1.
    const int other = own % 5 + 1;
    // The two points that match the attacker stand at indexes 1 and 2, behind one that does not,
    // so the check has to go through the whole list.
    param->weak = {Weak{EnemyUnitInfo::WeakType::Attribute, other}, Weak{EnemyUnitInfo::WeakType::Attribute, own},
                   Weak{EnemyUnitInfo::WeakType::Attribute, own}};
    const auto weak = Add(PlayerSide::Second, PartyPosType::Left, param);
    // As a snapshot of a unit that had fewer weak points leaves it.
    weak->charaStatus()->dispWeakFlg = {false};
    const auto first = Command(attacker, weak, Type::Attack);
    EXPECT_TRUE(weak->allowBreakDamage(*first));
    // The list of flags has grown from one entry to three, and the point that did not match stays
    // hidden.
    EXPECT_EQ(weak->charaStatus()->dispWeakFlg, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(first->HasCallback()) << "both matching points are revealed";
    const auto again = Command(attacker, weak, Type::Attack);
    EXPECT_TRUE(weak->allowBreakDamage(*again));
    EXPECT_FALSE(again->HasCallback()) << "nothing is revealed twice";

    const auto conditionOnly = Unit(kRowan);
    conditionOnly->weak = {Weak{EnemyUnitInfo::WeakType::Condition, int(ConditionKind::Bleed)}};
    const auto bleeder = Add(PlayerSide::Second, PartyPosType::Right, conditionOnly);
    // A unit that has weak points can be broken only through one that matches, and an attack's
    // attribute does not match a condition.
    EXPECT_FALSE(bleeder->allowBreakDamage(*Command(attacker, bleeder, Type::Attack)));
}

TEST_F(BattleUnits, ASkillBreaksWithItsOwnAttributeOrElseTheCasters) {
    const auto attacker = Add(PlayerSide::First, PartyPosType::Leader);
    const int own = int(attacker->ActorAttribute());
    const int other = own % 5 + 1;
    const auto param = Unit(kRowan);
    param->weak = {EnemyUnitInfo::Weak{EnemyUnitInfo::WeakType::Attribute, other}};
    const auto weak = Add(PlayerSide::Second, PartyPosType::Leader, param);
    // Each row gives the skill's attribute, the weak point and the answer. In the second row the
    // weak point matches the caster, but the skill's own attribute takes its place, so the blow is
    // refused.
    const struct {
        int skillAttr, weakPoint;
        bool allowed;
    } cases[] = {
        {other, other, true},
        {other, own, false},
        {SkillInfo::kOwnAttribute, own, true},
        {SkillInfo::kOwnAttribute, other, false},
        // The table's 0 names no attribute: the skill strikes with its caster's, as for -1.
        {0, own, true},
        {0, other, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.skillAttr << " at " << test.weakPoint);
        auto skill = std::make_shared<SkillInfo>();
        skill->attr = test.skillAttr;
        const auto command = Command(attacker, weak, Type::Skill);
        command->usedSkillInfos = {skill};
        // Picks the first used skill as the one whose attribute counts.
        command->skillIndex = 0;
        EXPECT_EQ(weak->allowBreakDamageAttribute(*command, test.weakPoint), test.allowed);
    }
}

TEST_F(BattleUnits, KindWeakPointsSetTheMonstrousKindAgainstTheRest) {
    const auto a = Add(PlayerSide::First, PartyPosType::Leader);
    const auto b = Add(PlayerSide::Second, PartyPosType::Leader);
    // For point 0, the pairs allowed here have exactly one Drevan in them. For other points the
    // number decides: Kestrin on Drevan passes for 3 and fails for 2.
    const struct {
        UnitKind attacker, defender;
        int point;
        bool allowed;
    } cases[] = {
        {UnitKind::Drevan, UnitKind::Investigator, 0, true}, {UnitKind::Investigator, UnitKind::Kestrin, 0, false},
        {UnitKind::Drevan, UnitKind::Drevan, 0, false},      {UnitKind::Other, UnitKind::Drevan, 0, true},
        {UnitKind::Kestrin, UnitKind::Drevan, 3, true},      {UnitKind::Kestrin, UnitKind::Drevan, 2, false},
    };
    for (const auto& test : cases) {
        // The row is copied and the pointer replaced, so the master row, which other units may
        // share, keeps its kind.
        auto attackerRow = std::make_shared<MasterUnitInfo>(*a->charaParam->masterInfo);
        attackerRow->kind = test.attacker;
        a->charaParam->masterInfo = attackerRow;
        auto defenderRow = std::make_shared<MasterUnitInfo>(*b->charaParam->masterInfo);
        defenderRow->kind = test.defender;
        b->charaParam->masterInfo = defenderRow;
        EXPECT_EQ(b->allowBreakDamageAffiliation(*a, test.point), test.allowed)
            << int(test.attacker) << " on " << int(test.defender) << " for " << test.point;
    }
}

TEST_F(BattleUnits, HitSoundsFollowTheCommandAndItsHitType) {
    // Each row lists the sounds that may come up. -1 stands for no sound. The last row shows that
    // a finishing blow has its own sound even where the same shift would be silent.
    const struct {
        Type type;
        HitType hit;
        bool finish;
        std::vector<int> sounds;
    } cases[] = {
        {Type::Attack, HitType(50), false, {30}},    {Type::Attack, HitType(110), false, {24}},
        {Type::Attack, HitType(190), false, {28}},   {Type::Shift, HitType(0), false, {-1}},
        {Type::Shift, HitType(20), false, {31, 32}}, {Type::Skill, HitType(120), false, {37, 38}},
        {Type::Leave, HitType(10), false, {-1}},     {Type::Shift, HitType(0), true, {85}},
    };
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    for (const auto& test : cases) {
        auto resource = std::make_shared<MasterUnitResourceInfo>(*unit->charaParam->resourceInfo);
        resource->hitType = test.hit;
        unit->charaParam->resourceInfo = resource;
        AttackCommand command;
        command.attacker = unit;
        command.attackCommandType = test.type;
        // A command made by hand has no damage result yet, so one is created to carry the flag.
        command.damageResult.emplace().isFinishBlow = test.finish;
        // Where a row lists two sounds the choice is drawn, so it is asked for several times. Each
        // draw must be in the list, but not every listed sound has to come up.
        for (int draw = 0; draw < 8; ++draw) {
            EXPECT_THAT(test.sounds, testing::Contains(int(BattleActor::GetHitSeId(command))))
                << int(test.type) << " " << int(test.hit);
        }
    }
}

TEST_F(BattleUnits, TheCommandQueueAndPendingShifts) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Left);
    EXPECT_EQ(unit->PeekAttackCommand(), nullptr);
    EXPECT_TRUE(unit->GetAttackCommands().empty());
    const auto first = Command(unit, nullptr, Type::Attack);
    const auto second = Command(unit, nullptr, Type::Shift);
    unit->EnqueueAttackCommand(first);
    unit->EnqueueAttackCommand(second);
    EXPECT_EQ(unit->GetAttackCommands(), (std::vector{first, second}));
    // Looks at the command behind the front one, which itself is an attack.
    EXPECT_FALSE(unit->IsAttackCommandNext()) << "the second is a shift";
    unit->DequeueAttackCommand();
    EXPECT_EQ(unit->PeekAttackCommand(), second);

    // Taken before any exchange, to be compared once the unit has moved.
    const int abilityIds = unit->GetUnitIntData(false, true);
    // Exchanges wait in a queue. exchangedPosType tells where the unit ends up after all of them,
    // here Left, while posType changes by one entry with each dequeue: Left, then SubLeft, then
    // Left again.
    unit->EnqueueExchangePosType(PartyPosType::SubLeft);
    unit->EnqueueExchangePosType(PartyPosType::Left);
    EXPECT_EQ(unit->exchangedPosType(), PartyPosType::Left);
    EXPECT_EQ(unit->posType(), PartyPosType::Left);
    unit->DequeueExchangePosType();
    EXPECT_EQ(unit->posType(), PartyPosType::SubLeft);
    EXPECT_FALSE(unit->isFront());
    // The ids of its abilities keep the place it started from, so that a break after a shift finds them.
    EXPECT_EQ(unit->GetUnitIntData(false, true), abilityIds);
    unit->DequeueExchangePosType();
    EXPECT_EQ(unit->posType(), PartyPosType::Left);
    // With no exchange pending, both answers are the same.
    EXPECT_EQ(unit->exchangedPosType(), unit->posType());
    EXPECT_EQ(unit->BasePosType(), PartyPosType::Left);

    // ToBack sends a front place to the sub place behind it, and leaves a unit that is already in
    // the back, or has no place, where it is.
    const std::pair<PartyPosType, PartyPosType> backs[] = {{PartyPosType::Leader, PartyPosType::SubLeader},
                                                           {PartyPosType::Right, PartyPosType::SubRight},
                                                           {PartyPosType::SubLeft, PartyPosType::SubLeft},
                                                           {PartyPosType::None, PartyPosType::None}};
    for (const auto& [from, to] : backs) {
        unit->SetPosType(from);
        unit->ToBack();
        EXPECT_EQ(unit->posType(), to);
    }
}

TEST_F(BattleUnits, UnitsRunOnlyAtFoesInTheFrontRow) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, {0, 0, -3, 0});
    const auto friendly = Add(PlayerSide::First, PartyPosType::Left, {2, 0, -3, 0});
    const auto front = Add(PlayerSide::Second, PartyPosType::Leader, {0, 0, 3, 180});
    const auto back = Add(PlayerSide::Second, PartyPosType::SubLeader, {0, 0, 5, 180});
    // One friendly unit among the targets is enough to give no centre, even with a foe in the
    // front row.
    EXPECT_FALSE(unit->GetTargetsCenter({front, friendly}));
    EXPECT_FALSE(unit->GetTargetsCenter({back}));
    const auto center = unit->GetTargetsCenter({front, back});
    ASSERT_TRUE(center);
    // Only the front foe counts. With the one behind it the centre would lie at (3 + 5) / 2 = 4.
    EXPECT_NEAR(center->z, 3, 0.02f);
}

TEST_F(BattleUnits, ValuesComeFromTheParametersWithFloors) {
    const auto param = Unit(kRowan);
    param->SetAtk(0);
    param->SetBrk(0);
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader, param);
    // Attack has a floor of 1, while break power may stay at 0.
    EXPECT_EQ(unit->GetAtk(), 1);
    EXPECT_EQ(unit->GetAtkInt(), 1);
    EXPECT_EQ(unit->GetBrk(), 0);
    EXPECT_EQ(unit->GetDefRatio(), 1);
    EXPECT_EQ(unit->GetMaxHp(), param->hp());
    EXPECT_EQ(unit->GetRegist(ConditionKind::AttackUp), 0);
    // The two paralysis kinds share one resistance value.
    EXPECT_EQ(unit->GetRegist(ConditionKind::NewParalysed), unit->GetRegist(ConditionKind::Paralysed));
    EXPECT_FALSE(unit->CheckResist(ConditionKind::Bleed)) << "no resistance never resists";
    EXPECT_EQ(unit->baseAddSp(), 1);
    // The time allowed between hits shrinks as the combo grows, from 120 frames at the start to 60
    // at 20 hits.
    EXPECT_EQ(BattleActor::ComboCount::GetComboFrame(0), 120);
    EXPECT_EQ(BattleActor::ComboCount::GetComboFrame(20), 60);
}

TEST_F(BattleUnits, TheDefenceRatioComparesTheRaisedDefenceWithTheBase) {
    struct Case {
        int base;
        float added; // 0: no condition
        float ratio;
    };
    // The ratio is the raised defence over the base: (50 + 25) / 50 = 1.5. 50 - 60 would be
    // negative and is held at 0. A base of 0 divides as 1, so 5 added gives 5, and with nothing
    // added the ratio is plainly 1.
    for (const Case c : {Case{50, 25, 1.5f}, Case{50, -60, 0}, Case{50, 0, 1}, Case{0, 0, 1}, Case{0, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.base << " + " << c.added);
        const auto param = Unit(kRowan);
        param->SetDef(c.base);
        const auto unit = Add(PlayerSide::First, PartyPosType::Leader, param);
        if (c.added != 0) {
            // The sign picks the kind of condition, and the value keeps its sign. The condition
            // row is put in before the ability that refers to it by its id.
            ConditionRows::PutCondition(95001, c.added > 0 ? ConditionKind::DefUp : ConditionKind::DefDown, 5001, 1,
                                        c.added);
            unit->battleActorCondition().RegisterConditionInfo(nullptr, ConditionRows::PutBuffAbility(95011, 95001, 3),
                                                               0, false, 0, 1);
        }
        EXPECT_FLOAT_EQ(unit->GetDefRatio(), c.ratio);
    }
}

// An area's effect reaches units by the side that holds the area: "players" are that side's, "enemies" the other's.
TEST_F(BattleUnits, AnAreaEffectReachesUnitsByTheSideThatHoldsItsAreaAndByItsCondition) {
    const Ref<BattleActor> own = Add(PlayerSide::First, PartyPosType::Leader);
    const Ref<BattleActor> foe = Add(PlayerSide::Second, PartyPosType::Leader);
    const int attribute = int(own->ActorAttribute());
    // Strength, unless that is the units' own attribute; then Speed. Either way it differs from
    // theirs.
    const int otherAttribute =
        attribute == int(UnitAttribute::Strength) ? int(UnitAttribute::Speed) : int(UnitAttribute::Strength);
    ASSERT_EQ(int(foe->ActorAttribute()), attribute) << "both are the same unit";
    // The first target number picks the group: 0 both sides, 1 the players, 2 the enemies, and 3
    // reaches nobody. The second is the condition: 0 asks for nothing, 4 asks for one of the
    // attributes listed after it, and 9 is not met by anyone.
    struct Case {
        std::vector<int> targets;
        bool playersArea;
        bool reachesOwn;
        bool reachesFoe;
    };
    const Case cases[] = {
        {{0, 0}, true, true, true},
        {{0, 0}, false, true, true},
        {{1, 0}, true, true, false},
        {{1, 0}, false, false, true},
        {{2, 0}, true, false, true},
        {{2, 0}, false, true, false},
        {{3, 0}, true, false, false},
        {{0, 4, otherAttribute, attribute}, true, true, true},
        {{0, 4, otherAttribute}, true, false, false},
        {{1, 4, attribute}, false, false, true},
        {{0, 9, attribute}, true, false, false},
    };
    for (const Case& each : cases) {
        PvPAreaEffectInfo effect;
        effect.effect_targets = each.targets;
        // Both units are asked with the same flag, which tells whose area it is and not which side
        // the asked unit is on. For {1, 4, attribute} in the opponent's area the players are the
        // second side, so the foe is reached and the own unit is not.
        EXPECT_EQ(own->IsApplyPvPAreaEffect(effect, each.playersArea), each.reachesOwn)
            << testing::PrintToString(each.targets) << " in the " << (each.playersArea ? "player's" : "opponent's");
        EXPECT_EQ(foe->IsApplyPvPAreaEffect(effect, each.playersArea), each.reachesFoe)
            << testing::PrintToString(each.targets) << " in the " << (each.playersArea ? "player's" : "opponent's");
    }
}

} // namespace
} // namespace drevan
