/*
 * Checks single contents on their own, without a container around them: skill conditions,
 * abilities, the awake form and area effects, plus the free functions for turn damage and
 * recovery. Contents are built directly or from a skill, fed triggers and turn ends, and then
 * asked whether they apply and what they make of a base value. The holder passed in is null
 * throughout, so the results rest on the content's own data and state. That state carries over
 * from call to call, which makes the order of steps part of each expectation.
 */
#include "battle/conditions/ability_content.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "condition_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;
using Param = ConditionParam;

class ConditionContents : public ConditionFixture {};

// Builds the row in memory without storing it in master data, which is enough because the
// functions tested with it take the row itself.
ConditionInfo ConditionOf(ConditionKind kind, int calc, float amount, int cap = 0) {
    ConditionInfo row;
    row.kind = kind;
    row.calcType = BaseInfo::CalcType(calc);
    row.amount = amount;
    row.cap = cap;
    return row;
}

TEST_F(ConditionContents, BleedingTakesAPercentageWithinOneAndTheCapAndRoundsFixedAmountsToEven) {
    struct Case {
        int calc;
        float amount;
        int cap;
        int64_t hp;
        int64_t damage;
    };
    // Five percent of 10 is 0.5, lifted to 1; of 100000 it is 5000, cut to 300; of 2000 it is 100.
    // A cap of 0 wins over the minimum of 1 and gives 0. Fixed amounts ignore the cap, and halves
    // go to the even neighbour: 2.5 to 2, 3.5 to 4.
    for (const Case& c : {Case{2, 5, 300, 10, 1}, Case{2, 5, 300, 100000, 300}, Case{2, 5, 300, 2000, 100},
                          Case{2, 5, 0, 2000, 0}, Case{1, 2.5f, 0, 50, 2}, Case{1, 3.5f, 0, 50, 4}}) {
        EXPECT_EQ(BleedDamage(ConditionOf(ConditionKind::Bleed, c.calc, c.amount, c.cap), c.hp), c.damage)
            << c.amount << " of " << c.hp;
    }
    // Recovery by percentage rounds differently from a fixed amount: 100.5 becomes 101, while 4.5
    // becomes 4. The cap is 0 in both rows and doesn't hold recovery down.
    EXPECT_EQ(TurnRecovery(ConditionOf(ConditionKind::Regenerate, 2, 10), 1005), 101);
    EXPECT_EQ(TurnRecovery(ConditionOf(ConditionKind::Regenerate, 1, 4.5f), 1005), 4);
}

TEST_F(ConditionContents, ASkillConditionCountsDownAndScalesItsAmountByItsRate) {
    PutCondition(90001, ConditionKind::AttackUp, 1, 2, 1.5f);
    PutBuffSkill(91001, 90001, 3);
    auto content = SkillContentOf(91001);
    EXPECT_FALSE(content->IsFixed());
    EXPECT_EQ(content->GetValue(nullptr, Param::Atk, 100, ActorMask::Null), 150);
    EXPECT_EQ(content->GetValue(nullptr, Param::Def, 100, ActorMask::Null), 100);
    // The rate multiplies the whole factor, 1.5 * 2 = 3, and not just the part above 1, which
    // would give 200.
    content->optionRate = 2;
    EXPECT_EQ(content->GetValue(nullptr, Param::Atk, 100, ActorMask::Null), 300);
    // The condition must still apply during its last turn, so it is asked before each countdown.
    // After the third it is finished.
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_TRUE(content->IsApply(nullptr));
        content->OnEndTurn();
    }
    EXPECT_TRUE(content->IsFinish());
    EXPECT_FALSE(content->IsApply(nullptr));

    // The explicit -1 overrides the skill's 3 turns, and the countdown leaves it at -1 instead of
    // moving further below zero.
    auto endless = SkillContentOf(91001, -1);
    for (int turn = 0; turn < 5; ++turn) {
        endless->OnEndTurn();
    }
    EXPECT_EQ(endless->GetRemainingTurn(), -1);
    EXPECT_FALSE(endless->IsFinish());

    PutCondition(90002, ConditionKind::DefUp, 2, 1, 30);
    PutBuffSkill(91002, 90002, 2);
    // With calculation 1 the amount is added, 100 + 30, and the content reports itself as fixed.
    // That tells the container to apply it before the rates.
    auto fixed = SkillContentOf(91002);
    fixed->RestoreOwnerID(123);
    EXPECT_TRUE(fixed->IsFixed());
    EXPECT_EQ(fixed->GetValue(nullptr, Param::Def, 100, ActorMask::Null), 130);
    EXPECT_EQ(fixed->Export(), "91002/2/123/1");
}

TEST_F(ConditionContents, TheAwakeFormAndAreaEffectsChangeOnlyTheirParameter) {
    const Condition::AwakeContent spirit(5, Param::Sp, 2, 4);
    // Spirit is set to 2 whatever the base is, 1 or 7, while the strength form below multiplies
    // its base: 100 * 1.25 is 125.
    EXPECT_EQ(spirit.GetValue(nullptr, Param::Sp, 1, ActorMask::Null), 2);
    EXPECT_EQ(spirit.GetValue(nullptr, Param::Sp, 7, ActorMask::Null), 2);
    EXPECT_EQ(spirit.GetValue(nullptr, Param::Atk, 7, ActorMask::Null), 7);
    const Condition::AwakeContent strength(5, Param::Atk, 1.25f, 4);
    EXPECT_EQ(strength.GetValue(nullptr, Param::Atk, 100, ActorMask::Null), 125);
    EXPECT_EQ(strength.Export(), "5/4");

    auto gauge = std::make_shared<PvPAreaEffectInfo>();
    gauge->effect_kind = PvPAreaEffectInfo::Kind::SkillGauge;
    const Condition::PvPAreaContent area(gauge, true, 3);
    // The gauge effect answers to `SpBoost` and leaves `Sp` alone. It exports as empty text, so a
    // snapshot can't carry it.
    EXPECT_EQ(area.GetValue(nullptr, Param::SpBoost, 1, ActorMask::Null), 3);
    EXPECT_EQ(area.GetValue(nullptr, Param::Sp, 1, ActorMask::Null), 1);
    EXPECT_TRUE(area.IsFixed());
    EXPECT_EQ(area.Export(), "");

    auto status = std::make_shared<PvPAreaEffectInfo>();
    status->effect_kind = PvPAreaEffectInfo::Kind::Status;
    status->effect_param.baseParam = PvPAreaEffectParamStatus{
        .type = PvPAreaEffectParamStatus::Type::Defence, .calcType = BaseInfo::CalcType::Ratio, .value = 1.5f};
    const Condition::PvPAreaContent guard(status, false, 0);
    EXPECT_FALSE(guard.IsFixed());
    // A defence status effect works through the guard rate, 20 * 1.5 = 30, and leaves the defence
    // parameter itself unchanged.
    EXPECT_EQ(guard.GetValue(nullptr, Param::GuardRate, 20, ActorMask::Null), 30);
    EXPECT_EQ(guard.GetValue(nullptr, Param::Def, 20, ActorMask::Null), 20);
}

TEST_F(ConditionContents, TriggersFireAndHoldByTheirThresholds) {
    // `fires` is what `OnTrigger` returns for this event, and `applies` is what `IsApply` says
    // right afterwards. They can differ: a content may go on applying without firing again.
    struct Step {
        std::vector<int> param;
        bool fires;
        bool applies;
    };
    struct Case {
        const char* name;
        Trigger trigger;
        std::vector<int> values;
        std::vector<Step> steps;
    };
    // Laps 3, 6, 9 fire at 7 because 6 was passed since the last count. A threshold of 0 applies
    // from the start but doesn't fire at 1. For the health ratio the pair is the new value and the
    // previous one: 60 to 70 keeps applying silently, 45 ends it, and rising to 55 fires again.
    const std::vector<Case> cases = {
        {"laps 3, 6, 9", Trigger::SkillCount, {3, 6, 9}, {{{2}, false, false}, {{3}, true, true}, {{7}, true, true}}},
        {"laps 0, 4", Trigger::SkillCount, {0, 4}, {{{1}, false, true}, {{4}, true, true}}},
        {"pinch at 30", Trigger::Pinch, {30}, {{{31}, false, false}, {{30}, true, true}, {{50}, false, false}}},
        {"above half",
         Trigger::HpRatio,
         {50},
         {{{60, 100}, true, true}, {{70, 60}, false, true}, {{45, 70}, false, false}, {{55, 45}, true, true}}},
        {"turns 2", Trigger::TurnPassing, {2}, {{{1}, false, false}, {{2}, true, true}}},
        {"gauge of exactly 2", Trigger::ShiftGauge, {1, 2, -1, -1}, {{{3}, false, false}, {{2}, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ability = PutAbility(92000, Kind::Support, c.trigger, "10", {2, 2, 0}, c.values);
        // One content serves all steps of a case, since later results depend on what earlier
        // events left in it. A new one per case keeps the cases apart.
        Condition::AbilityContent content(nullptr, ability, AbilityDivision::Attack, false);
        for (const Step& step : c.steps) {
            EXPECT_EQ(content.OnTrigger(nullptr, c.trigger, step.param), step.fires) << step.param[0];
            EXPECT_EQ(content.IsApply(nullptr), step.applies) << step.param[0];
        }
        // An event of another kind must not fire it, even with a number above the thresholds.
        EXPECT_FALSE(content.OnTrigger(nullptr, Trigger::TrunEnd, std::vector{99}));
    }
}

TEST_F(ConditionContents, AStartUpBuffFiresOnlyWithinItsSpanAndASwitchedOffContentDoesNothing) {
    PutCondition(90003, ConditionKind::DefUp, 3, 1, 50);
    const auto ability = PutBuffAbility(92001, 90003, 2, Trigger::StartUp);
    Condition::AbilityContent content(nullptr, ability, 2, false, 0, 1);
    // With 2 turns the buff may fire at 0 and 1, and by 2 its span is over. The refused event
    // doesn't take back the mark that it has triggered.
    EXPECT_TRUE(content.OnTrigger(nullptr, Trigger::StartUp, std::vector{0}));
    EXPECT_TRUE(content.OnTrigger(nullptr, Trigger::StartUp, std::vector{1}));
    EXPECT_FALSE(content.OnTrigger(nullptr, Trigger::StartUp, std::vector{2}));
    EXPECT_TRUE(content.isTriggered);

    EXPECT_EQ(content.GetValue(nullptr, Param::Def, 200, ActorMask::Null), 250);
    content.optionRate = 2;
    // The rate scales the finished sum, (200 + 50) * 2 = 500. Doubling only the added 50 would
    // give 300.
    EXPECT_EQ(content.GetValue(nullptr, Param::Def, 200, ActorMask::Null), 500);
    // Switching off blocks firing, applying and the value, but the content can still be exported
    // with its state.
    content.ChengeIsActive(false);
    EXPECT_FALSE(content.OnTrigger(nullptr, Trigger::StartUp, std::vector{0}));
    EXPECT_FALSE(content.IsApply(nullptr));
    EXPECT_EQ(content.GetValue(nullptr, Param::Def, 200, ActorMask::Null), 200);
    EXPECT_EQ(content.Export(), "92001/2/True/2/-1/2");
}

TEST_F(ConditionContents, SlotsGiveTheirContentsDistinctIdentities) {
    const auto ability = PutBuffAbility(92002, 90003, -1);
    const auto identity = [&](PlayerSide side, int slot, PartyPosType pos, int part, int type) {
        // A new content on each call, so bits set for one slot can't mix into the next identity.
        Condition::AbilityContent content(nullptr, ability, -1, false, 0, 1);
        content.SetActorSide(side);
        content.SetAbilityIndex(slot);
        content.SetBasePosType(pos);
        content.SetBodyPartIndex(part);
        content.SetAbilityTypeIndex(type);
        return content.uniqueBit;
    };
    // The parts add up to 0x12921 without overlapping, with the slot index in the lowest digit.
    // The container releases and switches contents by this number, so two slots with the same one
    // would be treated as one.
    EXPECT_EQ(identity(PlayerSide::First, 1, PartyPosType::Left, 0, 2), 0x10000 + 1 + 0x2000 + 0x900 + 0x20);
    EXPECT_NE(identity(PlayerSide::First, 1, PartyPosType::Left, 0, 2),
              identity(PlayerSide::First, 2, PartyPosType::Left, 0, 2));
    EXPECT_NE(identity(PlayerSide::First, 1, PartyPosType::SubLeft, 0, 2),
              identity(PlayerSide::First, 1, PartyPosType::SubRight, 0, 2));
}

TEST_F(ConditionContents, SupportsRepeatAndSplitTheirGainsByParameter) {
    // The text holds one gain per parameter: Hp takes the first, 100 + 10, and Brd the fourth, 100
    // + 40. Sp has no share and stays at 100.
    const auto all =
        PutAbility(92003, Kind::Support, Trigger::Always, "10:20:30:40", {int(AbilityDivision::StatusALL), 1, 0});
    const Condition::AbilityContent status(nullptr, all, AbilityDivision::StatusALL, false);
    EXPECT_TRUE(status.IsFixed());
    EXPECT_EQ(status.GetValue(nullptr, Param::Hp, 100, ActorMask::Null), 110);
    EXPECT_EQ(status.GetValue(nullptr, Param::Brd, 100, ActorMask::Null), 140);
    EXPECT_EQ(status.GetValue(nullptr, Param::Sp, 100, ActorMask::Null), 100);

    const auto damage = PutAbility(92004, Kind::Support, Trigger::Always, "10", {int(AbilityDivision::Damage), 2, 0});
    const Condition::AbilityContent critical(nullptr, damage, AbilityDivision::Damage, false);
    // A damage support raises the critical parameter by its 10 percent and leaves the damage
    // parameter as it was.
    EXPECT_FLOAT_EQ(critical.GetValue(nullptr, Param::Critical, 100, ActorMask::Null), 110);
    EXPECT_EQ(critical.GetValue(nullptr, Param::Damage, 100, ActorMask::Null), 100);

    // With no units to count, a support that counts them gives nothing.
    const auto counted =
        PutAbility(92005, Kind::Support, Trigger::Support, "10", {int(AbilityDivision::Attack), 2, 0}, {1, 2, 3});
    const Condition::AbilityContent none(nullptr, counted, AbilityDivision::Attack, false);
    EXPECT_EQ(none.GetValue(nullptr, Param::Atk, 100, ActorMask::Null), 100);

    const auto anti =
        PutAbility(92006, Kind::Anti, Trigger::Always, "120", {2, 0, 0, 0, 150, int(AbilityDivision::NormalAttack)});
    const Condition::AbilityContent versus(nullptr, anti, -1, false, 0, 1);
    EXPECT_EQ(versus.GetValue(nullptr, Param::NormalAtk, 100, ActorMask::Null), 100);
    // Matching goes by the division's group of parameters and needs no holder: a normal-attack
    // division covers `NormalBrd` but not plain `Atk`.
    EXPECT_TRUE(versus.IsMatchParam(Param::NormalBrd));
    EXPECT_FALSE(versus.IsMatchParam(Param::Atk));
}

TEST_F(ConditionContents, WithoutAHolderAnAttributeFilterMatchesNothing) {
    const auto support = PutAbility(92007, Kind::Support, Trigger::Always, "10",
                                    {int(AbilityDivision::Attack), 2, int(AbilityTargetKind::Attribute), 2});
    const Condition::AbilityContent content(nullptr, support, AbilityDivision::Attack, false);
    // A null holder has no attribute to compare, so a filtered support is refused, while one with
    // 0 as its target kind has nothing to check and is accepted.
    EXPECT_FALSE(content.IsAttr(nullptr, ActorMask::Null));
    const auto open = PutAbility(92008, Kind::Support, Trigger::Always, "10", {int(AbilityDivision::Attack), 2, 0});
    EXPECT_TRUE(
        Condition::AbilityContent(nullptr, open, AbilityDivision::Attack, false).IsAttr(nullptr, ActorMask::Null));
    // An anti ability keeps its filter one place earlier in the list than a support does, as its
    // second and third values, and must refuse a null holder in the same way.
    const auto anti = PutAbility(92009, Kind::Anti, Trigger::Always, "120",
                                 {2, int(AbilityTargetKind::Attribute), 2, 0, -1, int(AbilityDivision::Attack)});
    EXPECT_FALSE(Condition::AbilityContent(nullptr, anti, -1, false, 0, 1).IsAttr(nullptr, ActorMask::Null));
}

} // namespace
} // namespace drevan
