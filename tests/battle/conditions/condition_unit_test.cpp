/*
 * Puts made-up rows into the master data, hangs the resulting skills and abilities on real battle
 * units, and reads back the values, spans and flags that come out. Most tests run in three steps:
 * rows first, then contents added to a unit's `battleActorCondition()`, then questions to it, with
 * `OnEndTurn` moving time forward. Some build a content directly, to ask it without a holder's
 * list in between. The dormant abilities go through an `AbilityManager` that knows the roster. The
 * second fixture adds a canvas, a camera and loaded effects, which the looping effects need.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/ability_manager.h"
#include "battle/presentation/effects_fixture.h"
#include "battle/rules/battle_master_tables.h"
#include "condition_fixture.h"
#include "units/master/master_unit_info.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;
using Param = ConditionParam;

/// Conditions on real battle units.
class ConditionsOnUnits : public BattleUnitFixture, protected ConditionRows {
protected:
    /// A unit whose master row has round awakening numbers.
    Ref<BattleActor> AddAwakable(PlayerSide side, PartyPosType pos) {
        // The master row is const and may be shared, so the numbers go into a copy that replaces
        // it on this unit before the actor is added.
        const auto unit = Unit(kRowan);
        MasterUnitInfo row = *unit->masterInfo;
        row.awakeAttack = 1.5f;
        row.awakeBreak = 2;
        row.awakeBreakDefense = 1.25f;
        row.awakeDefenseMultiply = 2;
        row.awakeDefenseAdd = 10;
        row.awakeAddSkillPoint = 3;
        unit->masterInfo = std::make_shared<const MasterUnitInfo>(row);
        return Add(side, pos, unit);
    }

    // `Initialize` has to run before `Put`, because what `Put` hands out is const. The second
    // argument is the span in turns.
    static std::shared_ptr<const SkillInfo> PutAwakening(int id, int turns) {
        auto row = FromJson<SkillInfo>(fmt::format(R"({{"id": {}, "kind": 10, "paramArgs": ["1", "{}"]}})", id, turns));
        row.Initialize();
        return MasterData().skillInfos.Put(row);
    }
};

// Bleeding takes 5 percent of current HP, cut to a whole number and held within 1 and 300: 10000
// HP gives 500 and so 300, while 10 HP gives 0.5, cut to 0 and raised to 1. Regeneration takes 10
// percent of maximum HP and rounds up, so a maximum of 1234 gives 124.
TEST_F(ConditionsOnUnits, BleedingAndRegenerationFollowTheHoldersHp) {
    const auto caster = Add(PlayerSide::Second, PartyPosType::Leader);
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    PutCondition(90101, ConditionKind::Bleed, 101, 2, 5, 300);
    PutCondition(90102, ConditionKind::Regenerate, 102, 2, 10);
    PutBuffSkill(91101, 90101, 2);
    PutBuffSkill(91102, 90102, 2);
    auto& condition = unit->battleActorCondition();
    EXPECT_TRUE(condition.GetBleedingDamage().empty());
    EXPECT_EQ(condition.GetTrunRecovery(), 0);

    // Built by hand because `SkillContentOf` passes no caster, and the owner's id is checked here.
    // The 0 for turns leaves the span to the skill, which says 2.
    const auto bleed = std::make_shared<BattleActorCondition::SkillContent>(MasterData().GetSkillInfo(91101), 0,
                                                                            caster.get(), ConditionKind::Bleed);
    EXPECT_EQ(bleed->ownerID(), caster->charaParam->id);
    condition.AddSkillInfo(bleed, false);
    condition.AddSkillInfo(SkillContentOf(91102), false);
    const int64_t hp = unit->charaStatus()->GetHp();
    const auto hits = condition.GetBleedingDamage();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].damage, std::clamp<int64_t>(int64_t(float(hp) * 5 / 100), 1, 300));
    EXPECT_EQ(hits[0].receiver, unit);
    EXPECT_TRUE(condition.isInvested(ConditionKind::Bleed));
    EXPECT_TRUE(condition.isDebuff());
    EXPECT_EQ(condition.GetTrunRecovery(), int64_t(std::ceil(float(unit->charaStatus()->GetHpMax()) * 10 / 100)));

    // Both conditions last two turns, so the second turn end uses them up; the debuff flag must
    // fall with the bleeding.
    condition.OnEndTurn(unit.get());
    condition.OnEndTurn(unit.get());
    EXPECT_TRUE(condition.GetBleedingDamage().empty());
    EXPECT_FALSE(condition.isDebuff());
}

TEST_F(ConditionsOnUnits, AnAwakeningChangesSixValuesAndSurvivesTheSnapshot) {
    const auto unit = AddAwakable(PlayerSide::First, PartyPosType::Leader);
    auto& condition = unit->battleActorCondition();
    condition.AddAwakeSkillInfo(MasterData().GetSkillInfo(91101), 0);
    EXPECT_FALSE(condition.isAwaking());

    const auto awakening = PutAwakening(91111, 3);
    condition.AddAwakeSkillInfo(awakening, 0);
    // One content for each of the six numbers that `AddAwakable` sets.
    ASSERT_EQ(condition.GetAwakeContents().size(), 6u);
    EXPECT_TRUE(condition.isInvested(ConditionKind::Awake));
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 150);
    EXPECT_EQ(condition.GetValue(Param::Brk, 100), 200);
    EXPECT_EQ(condition.GetValue(Param::Brd, 100), 125);
    // The flat 10 is added before the doubling: (100 + 10) * 2 = 220. The other order would give
    // 210.
    EXPECT_EQ(condition.GetValue(Param::Def, 100), 220);
    // The 3 is not added on top of the given value, as 1 + 3 would make 4.
    EXPECT_EQ(condition.GetValue(Param::Sp, 1), 3);
    EXPECT_EQ(condition.GetAwakeRemainingTurn(), 3);

    condition.OnEndTurn(unit.get());
    // The exported line holds the skill's id and the turns left, 3 - 1 = 2. The six numbers are
    // not in it, so the importing unit is an awakable one too.
    EXPECT_EQ(condition.ExportAwaking(), "91111/2");
    const auto other = AddAwakable(PlayerSide::First, PartyPosType::Left);
    other->battleActorCondition().ImportAwakeSkill(condition.ExportAwaking());
    EXPECT_EQ(other->battleActorCondition().GetAwakeContents().size(), 6u);
    EXPECT_EQ(other->battleActorCondition().GetAwakeRemainingTurn(), 2);

    // A reset leaves an awakening in place; it ends when its turns do. Two are left after the
    // first turn end, so two more bring it to 0 and attack falls back to 100.
    condition.Reset(false);
    EXPECT_TRUE(condition.isAwaking());
    condition.OnEndTurn(unit.get());
    condition.OnEndTurn(unit.get());
    EXPECT_FALSE(condition.isAwaking());
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);
}

TEST_F(ConditionsOnUnits, TypeMatchesLookAtTheTargetUnit) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    const auto target = Add(PlayerSide::Second, PartyPosType::Leader);
    const auto& condition = unit->battleActorCondition();
    using K = AbilityTargetKind;
    // The ids come from the target itself, so the cases hold whichever unit the fixture supplies,
    // and `group + 1` is sure to differ.
    const int group = target->CharacterGroup();
    const int attribute = int(target->ActorAttribute());
    const int breed = int(target->Kind());
    struct Case {
        K kind;
        std::vector<int> ids;
        bool matches;
    };
    // One fitting id in the list is enough, as `{99, breed}` shows. `All` still needs the id 0:
    // with an empty list it matches nobody. `Style` fails here even with the target's own action
    // type.
    for (const Case& c :
         {Case{K::All, {}, false}, Case{K::All, {0}, true}, Case{K::Character, {group}, true},
          Case{K::Character, {group + 1}, false}, Case{K::Attribute, {attribute}, true},
          Case{K::Breed, {99, breed}, true}, Case{K::Group, {0}, false},
          Case{K::Style, {int(target->damagedActionType)}, false}, Case{K::Boss, {0, 1}, false},
          Case{K::WeaponAttribute, {0, 1}, false}, Case{K::Condition, {int(ConditionKind::Bleed)}, false}}) {
        EXPECT_EQ(condition.CheckTypeMatch(c.kind, c.ids, target.get()), c.matches) << EnumName(c.kind);
    }
    // Without a target there is no match, not even for `All` with its 0.
    EXPECT_FALSE(condition.CheckTypeMatch(K::All, std::vector{0}, nullptr));
}

TEST_F(ConditionsOnUnits, CountedSupportsAndVersusAbilitiesWeighTheirTargets) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    const auto foe = Add(PlayerSide::Second, PartyPosType::Leader);
    const auto second = Add(PlayerSide::Second, PartyPosType::Left);
    // The masks carry the targets that a content is weighed against: one foe alone, or two foes to
    // be counted.
    const ActorMask one(foe);
    const ActorMask both(std::make_shared<const CharaManager::Actors>(CharaManager::Actors{foe, second}));

    const auto counted =
        PutAbility(92101, Kind::Support, Trigger::Support, "10", {int(AbilityDivision::Attack), 2, 0, 0}, {1, 2, 3});
    const BattleActorCondition::AbilityContent support(nullptr, counted, AbilityDivision::Attack, false);
    // Per unit and id `All` counts once, so two matching units give one step.
    EXPECT_FLOAT_EQ(support.GetValue(unit.get(), Param::Atk, 100, both), 110);
    // Counted by character group, each of the two foes gives a step, and steps multiply: 100 * 1.1
    // * 1.1 = 121, where adding them up would give 120.
    const auto byGroup = PutAbility(
        92102, Kind::Support, Trigger::Support, "10",
        {int(AbilityDivision::Attack), 2, int(AbilityTargetKind::Character), foe->CharacterGroup()}, {1, 2, 3});
    const BattleActorCondition::AbilityContent grouped(nullptr, byGroup, AbilityDivision::Attack, false);
    EXPECT_FLOAT_EQ(grouped.GetValue(unit.get(), Param::Atk, 100, both), 121);

    // One ability serves two parameters: the 120 scales normal attack and the 150 among the
    // arguments scales normal break defence, both as percentages. Plain attack stays at 100, and
    // so does normal attack when the mask holds no target.
    const auto anti =
        PutAbility(92103, Kind::Anti, Trigger::Always, "120", {2, 0, 0, 0, 150, int(AbilityDivision::NormalAttack)});
    const BattleActorCondition::AbilityContent versus(nullptr, anti, -1, false, 0, 1);
    EXPECT_FLOAT_EQ(versus.GetValue(unit.get(), Param::NormalAtk, 100, one), 120);
    EXPECT_FLOAT_EQ(versus.GetValue(unit.get(), Param::NormalBrd, 100, one), 150);
    EXPECT_EQ(versus.GetValue(unit.get(), Param::Atk, 100, one), 100);
    EXPECT_EQ(versus.GetValue(unit.get(), Param::NormalAtk, 100, ActorMask::Null), 100);

    const int attribute = int(foe->ActorAttribute());
    const auto picky = PutAbility(92104, Kind::Anti, Trigger::Always, "120",
                                  {2, int(AbilityTargetKind::Attribute), attribute, 0, -1, 2});
    const BattleActorCondition::AbilityContent filtered(nullptr, picky, -1, false, 0, 1);
    EXPECT_TRUE(filtered.IsAttr(unit.get(), one));
    // The remainder step picks a different attribute whatever the foe has: 2 becomes 3, and 5
    // wraps round to 1.
    const auto other = PutAbility(92105, Kind::Anti, Trigger::Always, "120",
                                  {2, int(AbilityTargetKind::Attribute), attribute % 5 + 1, 0, -1, 2});
    EXPECT_FALSE(BattleActorCondition::AbilityContent(nullptr, other, -1, false, 0, 1).IsAttr(unit.get(), one));
}

TEST_F(ConditionsOnUnits, ACastersTurnExtensionsLengthenWhatItInflicts) {
    const auto caster = Add(PlayerSide::First, PartyPosType::Leader);
    const auto extend = PutAbility(
        92111, Kind::Support, Trigger::Always, "1",
        {int(AbilityDivision::TurnExtend), 1, int(AbilityTargetKind::Condition), int(ConditionKind::Paralysed)});
    // The amount is 0 because this test looks at nothing but the span.
    PutCondition(90111, ConditionKind::Paralysed, 111, 1, 0);
    PutBuffSkill(91121, 90111, 2);
    // Each call builds a new content with the caster given, so it meets the supports that the
    // caster holds at that moment.
    const auto turns = [&] {
        return BattleActorCondition::SkillContent(MasterData().GetSkillInfo(91121), 0, caster.get(),
                                                  ConditionKind::Paralysed)
            .GetRemainingTurn();
    };
    EXPECT_EQ(turns(), 2);
    caster->battleActorCondition().AddSupportInfo(nullptr, extend, false);
    // The same ability added twice counts twice: 2 + 1 + 1 = 4.
    caster->battleActorCondition().AddSupportInfo(nullptr, extend, false);
    EXPECT_EQ(turns(), 4);
    // A rate extension scales what came before it in the list, so alone it adds nothing.
    const auto rate = PutAbility(
        92112, Kind::Support, Trigger::Always, "50",
        {int(AbilityDivision::TurnExtend), 2, int(AbilityTargetKind::Condition), int(ConditionKind::Paralysed)});
    // The two flat extensions have gathered 2 turns, which 50 percent more makes 3, so the span is
    // 2 + 3 = 5. The skill's own 2 turns are not scaled, or the answer would be 6.
    caster->battleActorCondition().AddSupportInfo(nullptr, rate, false);
    EXPECT_EQ(turns(), 5);
    // The reset drops the supports, so the rate now stands first in the list with 0 gathered turns
    // to scale.
    caster->battleActorCondition().Reset(false);
    caster->battleActorCondition().AddSupportInfo(nullptr, rate, false);
    EXPECT_EQ(turns(), 2);
}

TEST_F(ConditionsOnUnits, AnApLinkedGuardGrowsWithTheCastersPointsAndIsNothingWithout) {
    const auto caster = Add(PlayerSide::First, PartyPosType::Leader);
    // Filled in by hand because `PutCondition` has no argument for `option`.
    ConditionInfo linked;
    linked.id = 90121;
    linked.kind = ConditionKind::DefUp;
    linked.group = 121;
    linked.calcType = BaseInfo::CalcType::Ratio;
    linked.amount = 1.1f;
    linked.option = ConditionInfo::OPTION_KIND::AP_LINKAGE;
    MasterData().Part<BattleMasterTables>().conditionInfos.Put(linked);
    PutBuffSkill(91131, 90121, 2);
    const auto skill = MasterData().GetSkillInfo(91131);

    const BattleActorCondition::SkillContent charged(skill, 0, caster.get(), ConditionKind::DefUp);
    // The rate is the caster's defence times its points: a defence of 200 with 3 points gives 600.
    // The tolerance is relative, since a float's rounding error grows with the value.
    const float points = caster->GetDef() * float(caster->charaStatus()->ap());
    EXPECT_NEAR(charged.optionRate, points, points * 1e-5f);
    caster->charaStatus()->SetAp(0);
    // With no points the product is 0, and the content then drops out: 100 stays 100, neither
    // wiped out by the 0 nor raised to 110 by the row's 1.1. It also stops answering to defence,
    // although its kind is `DefUp`.
    const BattleActorCondition::SkillContent empty(skill, 0, caster.get(), ConditionKind::DefUp);
    EXPECT_EQ(empty.GetValue(caster.get(), Param::Def, 100, ActorMask::Null), 100);
    EXPECT_FALSE(empty.IsMatchParam(Param::Def));
}

TEST_F(ConditionsOnUnits, ABrokenUnitShowsItsDefenceDown) {
    const auto unit = Add(PlayerSide::Second, PartyPosType::Leader);
    auto& condition = unit->battleActorCondition();
    EXPECT_FALSE(condition.isInvested(ConditionKind::DefDownInBreaked));
    unit->charaStatus()->SetBp(0);
    EXPECT_TRUE(condition.isInvested(ConditionKind::DefDownInBreaked));
    // Nothing was added to the unit: `isInvested` also looks at the break state, while
    // `IsInvestedCondition` does not report it.
    EXPECT_FALSE(condition.IsInvestedCondition(ConditionKind::DefDownInBreaked));
}

TEST_F(ConditionsOnUnits, ADormantAbilityGivesItsRangeWhatItsDivisionSays) {
    const auto holder = Add(PlayerSide::Second, PartyPosType::Leader);
    const auto ally = Add(PlayerSide::Second, PartyPosType::Left);
    const auto fallen = Add(PlayerSide::Second, PartyPosType::Right);
    fallen->charaStatus()->hpNode.SetHp(0);
    // The manager is given the fixture's roster because a range can reach units beyond the holder.
    AbilityManager manager(nullptr);
    manager.SetCharaManager(roster);
    // Adds a dormant content to the holder and returns it, so that a test can apply that one
    // directly without waiting for its turn-end trigger.
    const auto dormant = [&](int id, AbilityDivision division, int calc, const char* gain) {
        const auto info =
            PutAbility(id, Kind::Sleep, Trigger::TrunEnd, gain, {int(division), calc, int(AbilityRange::FriendAll), 0});
        return holder->battleActorCondition().AddSleepContent(nullptr, info, false);
    };
    const auto hp = [](const Ref<BattleActor>& unit) { return unit->charaStatus()->GetHp(); };

    // Starting from 1 HP leaves room for the heal, so the maximum cannot hide part of it.
    for (const auto& unit : {holder, ally}) {
        unit->charaStatus()->hpNode.SetHp(1);
    }
    const int64_t heal = int64_t(std::ceil(float(holder->GetMaxHp()) * 10 / 100));
    manager.Apply(dormant(92301, AbilityDivision::HP, 2, "10"), holder);
    EXPECT_EQ(hp(holder), 1 + heal);
    // The row names the whole friendly side, yet a heal of this division reaches the holder alone.
    EXPECT_EQ(hp(ally), 1);
    EXPECT_FALSE(holder->breakEffectAction.empty());

    const int sp = holder->charaStatus()->sp();
    manager.Apply(dormant(92302, AbilityDivision::SkillGauge, 1, "3"), holder);
    manager.Apply(dormant(92303, AbilityDivision::SkillGauge, 2, "250"), holder);
    // The flat gain gives 3 and the rate of 250 counts for 2 more. The maximum still holds: from 8
    // points with a maximum of 10, the result is 10.
    EXPECT_EQ(holder->charaStatus()->sp(), std::min(sp + 5, holder->charaStatus()->spMax()));

    // Setting HP brings back nobody who has fallen.
    manager.Apply(dormant(92304, AbilityDivision::HpChange, 1, "1"), holder);
    EXPECT_EQ(std::tuple(hp(holder), hp(ally), hp(fallen)), std::tuple(1, 1, 0));

    const auto off = dormant(92305, AbilityDivision::HpChange, 1, "7");
    // Switched off, the content must do nothing. Its 7 differs from the present 1 HP, and the
    // action is cleared first, so either effect would show.
    off->ChengeIsActive(false);
    holder->breakEffectAction.clear();
    manager.Apply(off, holder);
    EXPECT_EQ(hp(holder), 1);
    EXPECT_TRUE(holder->breakEffectAction.empty());
}

/// The same, with the battle's effects loaded, so that conditions can be seen.
class ConditionsShown : public ConditionsOnUnits {
protected:
    // The battle, with its canvas and camera, must exist before the effect manager is initialized
    // with it. The load is then run to its end, so the effects are there when a test body starts.
    ConditionsShown() {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<UiRect>();
        canvas->AddComponent<Canvas>();
        battle = canvas->AddComponent<EmptyBattle>();
        battle->cameraUI = SceneObject::Create("Camera")->AddComponent<Camera>();
        EffectManager::Instance().Initialize(battle);
        RunToEnd(engine, EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::Battle));
    }

    Ref<EmptyBattle> battle;
};

TEST_F(ConditionsShown, ALoopingConditionKeepsItsEffectForAsLongAsItLasts) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    auto& condition = unit->battleActorCondition();
    PutCondition(90131, ConditionKind::Bleed, 131, 2, 5, 300);
    PutBuffSkill(91141, 90131, 1);
    condition.AddSkillInfo(SkillContentOf(91141), false);
    // Effects are asked for by the condition's group, 131, and not by its id. Adding the condition
    // only queues the effect; the updates of the status queue below bring it up.
    EXPECT_FALSE(condition.HasVFX(131));
    for (int tick = 0; tick < 3; ++tick) {
        unit->statusEffectQueue.UpdateStatusEffect();
    }
    EXPECT_TRUE(condition.HasVFX(131));
    // The condition lasts one turn, so this turn end removes it, and its loop has to go too.
    condition.OnEndTurn(unit.get());
    EXPECT_FALSE(condition.HasVFX(131));

    // A resumed battle shows the loop at once, and nothing is queued.
    const auto resumed = Add(PlayerSide::First, PartyPosType::Left);
    resumed->battleActorCondition().ImportSkillActive("91141/1/0/1");
    EXPECT_TRUE(resumed->battleActorCondition().HasVFX(131));
    // Releasing by kind ends the loop as well, without any turn passing.
    resumed->battleActorCondition().Release(ConditionKind::Bleed);
    EXPECT_FALSE(resumed->battleActorCondition().HasVFX(131));
}

} // namespace
} // namespace drevan
