/*
 * Checks how one attack command is settled into an outcome, HP damage, break damage and a chain
 * flag, with conditions and chance replaced by plain tables. A test sets fields on two Unit
 * objects and the fixture, then hands Calc a list of draws; Calc installs them as the random
 * source, fills a command and runs the calculation. Draws are consumed in the order the
 * calculation asks for them, so the lists also pin which rolls a command makes. The tuning table
 * is static state, set before each fixture test and cleared afterwards. The last two tests need
 * neither units nor draws.
 */
#include <gtest/gtest.h>

#include "battle/commands/combo_bp_param_list.h"
#include "battle/commands/damage_calculation.h"
#include "battle/rules/damage_calc_param.h"
#include "engine/core/random.h"

#include <deque>
#include <map>

namespace drevan {
namespace {

using Type = AttackCommand::CommandType;
using Action = DamageActionType;
using P = ConditionParam;

/// A unit whose conditions are a table: an amount is added in a fixed pass, a rate multiplies in a rate pass.
struct Unit final : DamageCalculation::Combatant {
    bool firstSide = true;
    float critical = 0, avoid = 0, guard = 0, def = 1;
    std::map<int, float> partDefs;
    bool confused = false;
    UnitAttribute attribute = UnitAttribute::Strength;
    std::map<P, float> sideValues;
    std::map<std::pair<P, bool>, float> anti, guards;
    float weakening = 1;
    bool styleKiller = false;
    bool allowBreak = true;
    std::vector<AbilityTriggerKind> applied;
    std::vector<Action> marks;

    // A missing key hands the value back unchanged, so a test lists just the modifiers it cares
    // about. With {Atk, true} set to 10, the fixed pass turns 100 into 110, while the rate pass
    // for Atk returns its input.
    static float Pass(const std::map<std::pair<P, bool>, float>& table, P p, float value, bool isFixed) {
        const auto found = table.find({p, isFixed});
        return found == table.end() ? value : isFixed ? value + found->second : value * found->second;
    }

    bool IsFirstSide() const override { return firstSide; }
    float GetCritical() const override { return critical; }
    float GetAvoidRate() const override { return avoid; }
    float GetGuardRate() const override { return guard; }
    float GetDef() const override { return def; }
    // An unlisted part gives an empty optional and not 0, so the calculation itself has to cope
    // with a part that has no defence value.
    std::optional<float> GetBodyPartDef(int index) const override {
        const auto found = partDefs.find(index);
        return found == partDefs.end() ? std::nullopt : std::optional(found->second);
    }
    bool IsConfused() const override { return confused; }
    UnitAttribute ActorAttribute() const override { return attribute; }
    UnitAttribute AttackAttribute(const AttackCommand&) const override { return attribute; }
    // A listed value replaces the base outright, unlike the anti and guard tables, which modify
    // it.
    float GetSideValue(P p, float base) const override { return sideValues.contains(p) ? sideValues.at(p) : base; }
    float GetValueAgainst(P p, float base, const Combatant&) const override {
        return p == P::Weakening ? base * weakening : base;
    }
    float GetAntiValue(P p, float base, bool isFixed, const Combatant&) const override {
        return Pass(anti, p, base, isFixed);
    }
    float GetGuardValue(P p, float base, bool isFixed, const Combatant&) const override {
        return Pass(guards, p, base, isFixed);
    }
    void ApplySleepBuffContents(AbilityTriggerKind kind) override { applied.push_back(kind); }
    // Logged as Max, so that setting and disabling the mark land in one sequence whose order a
    // test can read back.
    void DisableDamagedAction() override { marks.push_back(Action::Max); }
    void SetDamagedActionType(Action type) override { marks.push_back(type); }
    bool IsStyleKiller() const override { return styleKiller; }
    bool AllowBreakDamage(AttackCommand&) override { return allowBreak; }
};

/// Plays the named draws in order (the masks of the result's numbers draw none of them); integer draws of [0, 100) are
/// given as the number drawn.
class Draws {
public:
    explicit Draws(std::vector<float> draws) : _draws(draws.begin(), draws.end()) {}

    float Next() {
        if (_draws.empty()) {
            // ADD_FAILURE records the error without stopping, so a number must still be returned
            // for the calculation to finish.
            ADD_FAILURE() << "an unexpected draw";
            return 0;
        }
        const float draw = _draws.front();
        _draws.pop_front();
        return draw;
    }
    bool used() const { return _draws.empty(); }

private:
    std::deque<float> _draws;
};

// The half step puts the draw in the middle of its bucket: 9 becomes 0.095, which scales back to 9
// however the float rounds. A bare 0.09 could land just below 9 and count as 8.
constexpr float Percent(int drawn) {
    return (float(drawn) + 0.5f) / 100;
}

class DamageCalc : public testing::Test {
protected:
    void SetUp() override {
        auto param = std::make_shared<DamageCalcParam>();
        // Each row starts with a hit count. The tests rely on the first row: its 1.1 multiplies
        // damage at a chain of 10, and its closing 3 is the break damage added at exactly 10 hits.
        param->_damageInfo = {{10, 1.1f, 2, 3}, {20, 1.2f, 0, 5}, {30, 1.3f, 4, 0}};
        param->shieldRate = 0.4f;
        param->criticalRate = 1.5f;
        param->minRandom = 0.9f;
        param->maxRandom = 1.1f;
        param->randomSampleCount = 3;
        // Every pairing starts neutral, so attributes matter just where a test picks an unequal
        // pair. Rows belong to the attacking attribute and columns to the defender's: Strength
        // against Speed reads row 0, column 1, which is 1.5.
        for (auto& row : param->attributeMatrix) {
            row.vector = {1, 1, 1, 1, 1};
        }
        param->attributeMatrix[0].vector[1] = 1.5f;
        param->attributeMatrix[1].vector[0] = 0.5f;
        DamageCalculation::SetDamageParam(param);
    }
    // The table outlives the fixture object, so it is cleared here to keep one test's tuning out
    // of the next.
    void TearDown() override { DamageCalculation::SetDamageParam(nullptr); }

    /// Settles a command of that type. Without random factor, confusion, critical, avoid or guard draws given, the
    /// draws are those of a plain hit.
    DamageResult Calc(Type type, std::vector<float> draws, float baseAtk = 100, float baseBrk = 10, int chain = 0,
                      int part = -1) {
        Draws script(std::move(draws));
        // The lambda refers to script, which therefore has to be declared first: locals are
        // destroyed in reverse order, so the source goes before the list it reads.
        const Random::Script scripted([&script] { return script.Next(); });
        AttackCommand ac;
        ac.attackCommandType = type;
        ac.defenderBodyPartIndex = part;
        ac.isFixed = isFixed;
        ac.fixedType = fixedType;
        ac.damageHpRate = hpRate;
        ac.damageBpRate = bpRate;
        // The calculation takes this by reference and may clear it, so it is reset on each call;
        // otherwise a wasted attack would leave false behind for the next check.
        isAddChain = true;
        DamageResult result =
            DamageCalculation::DamageCalc(ac, attacker, defender, rules, chain, baseAtk, baseBrk, isAddChain);
        // A leftover draw means a roll the test expected was not made, which the damage numbers
        // alone might not reveal.
        EXPECT_TRUE(script.used()) << "draws left over";
        return result;
    }

    Unit attacker, defender;
    // Tutorial mode keeps the random factor from drawing, which makes damage exact. A test that
    // turns it off must supply randomSampleCount more draws.
    DamageCalculation::Rules rules{.isTutorial = true};
    bool isFixed = false;
    SkillParam::FixedType fixedType = SkillParam::FixedType::Normal;
    float hpRate = 1, bpRate = 1;
    bool isAddChain = true;
};

// The draws of a plain normal attack: confusion (1 = not wasted), critical, avoid, guard.
const std::vector<float> kPlainAttack = {0.9f, Percent(99), Percent(99), Percent(99)};

TEST_F(DamageCalc, OutcomesChangeTheBaseAsTheTuningSays) {
    defender.def = 80;
    attacker.critical = 10;
    defender.avoid = 10;
    defender.guard = 10;
    struct Case {
        std::vector<float> draws;
        Action outcome;
        int damage;
    };
    // With attack 100 and defence 80, a normal hit deals 20, a shielded one 20 * 0.4 = 8 and a
    // critical one 100 * 1.5 = 150. A roll succeeds when it is below the chance, so 9 passes a
    // chance of 10 and 10 does not. The first success ends the rolling, hence the shorter lists.
    // The confusion draw is taken even though this attacker is not confused.
    const Case cases[] = {
        {kPlainAttack, Action::Normal, 20},
        // A critical hit ignores defence and takes the critical factor.
        {{0.9f, Percent(9)}, Action::Critical, 150},
        {{0.9f, Percent(10), Percent(9)}, Action::Avoid, 0},
        {{0.9f, Percent(10), Percent(10), Percent(9)}, Action::Shield, 8},
        {{0.9f, Percent(10), Percent(10), Percent(10)}, Action::Normal, 20},
    };
    for (const Case& c : cases) {
        const DamageResult result = Calc(Type::Attack, c.draws);
        EXPECT_EQ(result.damageActionType, c.outcome);
        EXPECT_EQ(result.damage(), c.damage);
        EXPECT_EQ(result.damageDisp, c.damage);
    }
    // The avoided hit neither breaks nor stops the chain.
    EXPECT_EQ(Calc(Type::Attack, cases[2].draws).damageBp(), 0);
    EXPECT_TRUE(isAddChain);
}

TEST_F(DamageCalc, SkillsAreNeverAvoidedAndPartsAreNeverAvoidedOrShielded) {
    defender.avoid = 100;
    defender.guard = 100;
    defender.partDefs[0] = 30;
    // No confusion draw and no avoid draw for a skill.
    EXPECT_EQ(Calc(Type::Skill, {Percent(99), Percent(50)}).damageActionType, Action::Shield);
    // The single draw is the critical one: aiming at a part skips the guard roll as well, despite
    // a guard rate of 100. The part's own defence of 30 replaces the unit's, giving 100 - 30 = 70.
    const DamageResult part = Calc(Type::Skill, {Percent(99)}, 100, 10, 0, 0);
    EXPECT_EQ(part.damageActionType, Action::Normal);
    EXPECT_EQ(part.damage(), 70);
    // A missing part has no defence; a critical hit on a part is still critical.
    EXPECT_EQ(Calc(Type::Attack, {0.9f, Percent(99)}, 100, 10, 0, 3).damage(), 100);
    attacker.critical = 100;
    EXPECT_EQ(Calc(Type::Attack, {0.9f, Percent(99)}, 100, 10, 0, 0).damageActionType, Action::Critical);
    // Shifts, leaves and sub-actions draw nothing and land plainly.
    EXPECT_EQ(Calc(Type::Shift, {}).damageActionType, Action::Normal);
}

TEST_F(DamageCalc, TheCriticalChanceRoundsHalvesToEven) {
    attacker.critical = 10;
    defender.sideValues[P::BrkCrtRate] = 2.9f; // truncated to 2
    AttackCommand ac;
    ac.criticalUpRate = 0.5f; // 12.5 rounds to 12
    for (const auto& [draw, outcome] : {std::pair{11, Action::Critical}, {12, Action::Normal}}) {
        // Each roll gets the same number here, and the count of rolls is not checked. Avoid and
        // guard are 0, so only the critical roll can succeed. The chance is 10 + 2 + 0.5; rounding
        // up to 13, or keeping the 2.9, would make a draw of 12 critical.
        const Random::Script scripted([chance = Percent(draw)] { return chance < 0.5f ? chance : 0.99f; });
        EXPECT_EQ(DamageCalculation::DecideDamageAction(ac, attacker, defender), outcome) << draw;
    }
}

TEST_F(DamageCalc, WastedAndEmptyAttacksDealNothing) {
    attacker.confused = true;
    const DamageResult wasted = Calc(Type::Attack, {0.1f});
    EXPECT_TRUE(wasted.isConfuse);
    EXPECT_EQ(wasted.damage(), 0);
    EXPECT_FALSE(isAddChain);
    // Only a draw of 0 wastes the attack.
    EXPECT_FALSE(Calc(Type::Attack, kPlainAttack).isConfuse);

    // The attacker is still confused, so the confusion draw is made; none follows, because an
    // attack without a hit has no outcome to roll. Unlike a wasted attack it leaves the chain flag
    // set.
    const DamageResult noHit = Calc(Type::AttackNoHit, {0.9f});
    EXPECT_EQ(noHit.damage(), 0);
    EXPECT_EQ(noHit.damageActionType, Action::Normal);
    EXPECT_TRUE(isAddChain);
}

TEST_F(DamageCalc, SmallDamageIsAtLeastOneUnlessThereIsNoAttack) {
    defender.def = 1;
    hpRate = 0.004f;
    // 99 * 0.004 is about 0.4, which would floor to 0 and is raised to 1. With a base attack of 0
    // the minimum does not apply.
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack).damage(), 1);
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 0).damage(), 0);
    hpRate = 0.5f;
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 100.4f).damage(), 49); // floor(99.4 * 0.5)
}

TEST_F(DamageCalc, ComboAttributeAndRandomFactorsMultiply) {
    defender.def = 1;
    defender.attribute = UnitAttribute::Speed;
    // Strength against Speed is 1.5; chain 10 gives 1.1 and fires the combo abilities.
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101, 10, 10).damage(), FloorToInt(100 * 1.1f * 1.5f));
    EXPECT_EQ(attacker.applied, std::vector{AbilityTriggerKind::Combo});
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101, 10, 1).attributeRate, 1.5f);
    // The log grows across calls on the same unit, so a size still at 1 shows that the later call
    // added nothing.
    EXPECT_EQ(attacker.applied.size(), 1u) << "a chain of 1 is no combo";

    rules.isTutorial = false;
    defender.attribute = UnitAttribute::Strength;
    auto withRandom = [&](float draw) {
        std::vector<float> draws = kPlainAttack;
        // Three equal draws match randomSampleCount. They map 0 to the lower factor 0.9 and 1 to
        // the upper 1.1, so the base of 100 gives 90 and 110.
        draws.insert(draws.end(), 3, draw);
        return Calc(Type::Attack, draws, 101).damage();
    };
    EXPECT_EQ(withRandom(0), 90);
    EXPECT_EQ(withRandom(1), 110);
    EXPECT_EQ(withRandom(0.5f), 100);
}

TEST_F(DamageCalc, ModifiersApplyInTheWrittenOrder) {
    defender.def = 1;
    attacker.anti[{P::Atk, true}] = 10;
    attacker.anti[{P::NormalAtk, false}] = 2;
    defender.guards[{P::Atk, true}] = -20;
    defender.guards[{P::DamageCutAtk, false}] = 0.5f;
    // The order shows in the result: cutting by half before subtracting 20 would give (220 * 0.5 -
    // 20) * 1.5 = 135 instead of 150.
    defender.weakening = 1.5f;
    // ((100 + 10) * 2 - 20) * 0.5 * 1.5
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101).damage(), 150);
    // A skill is guarded by the skill parameter and not by the normal attack's.
    defender.guards[{P::SkillGuardAtk, false}] = 0.1f;
    EXPECT_EQ(Calc(Type::Skill, {Percent(99), Percent(99)}, 101).damage(),
              FloorToInt(float(110 - 20) * 0.1f * 0.5f * 1.5f));
}

TEST_F(DamageCalc, FixedDamageKeepsOnlyTheCutsTheRateWeakeningAndTheRaid) {
    defender.def = 50;
    attacker.anti[{P::Atk, false}] = 3;
    defender.guards[{P::DamageCutAtk, false}] = 0.5f;
    defender.weakening = 2;
    rules.isRaid = true;
    rules.raidDamageRate = 0.5f;
    // From here defence and the attacker's tripled Atk play no part. CompFixed goes further and
    // also drops the damage cut and the HP rate, leaving weakening and the raid rate.
    isFixed = true;
    hpRate = 0.8f;
    EXPECT_EQ(Calc(Type::Skill, {Percent(99), Percent(99)}, 500).damage(), 200); // 500 * 0.5 * 0.8 * 2 * 0.5
    fixedType = SkillParam::FixedType::CompFixed;
    EXPECT_EQ(Calc(Type::Skill, {Percent(99), Percent(99)}, 500).damage(), 500); // 500 * 2 * 0.5
    // The raid rate is for the player's side only.
    attacker.firstSide = false;
    EXPECT_EQ(Calc(Type::Skill, {Percent(99), Percent(99)}, 500).damage(), 1000);
}

TEST_F(DamageCalc, BreakDamageTakesTheExactComboBonusAndNeedsAWeakPoint) {
    attacker.anti[{P::Brk, false}] = 2;
    defender.guards[{P::DamageCutBrd, true}] = -0.5f;
    bpRate = 0.5f;
    // ((1 * 2) * 0.5 - 0.5) * 10 = 5, plus 3 at exactly 10 hits.
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 100, 10, 10).damageBp(), 8);
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 100, 10, 11).damageBp(), 5);
    // A draw of 0 is below the chance of 1, so this hit is critical, yet it breaks for the same 8
    // as the plain one.
    attacker.critical = 1;
    EXPECT_EQ(Calc(Type::Attack, {0.9f, Percent(0)}, 100, 10, 10).damageBp(), 8) << "criticals do not break more";
    defender.allowBreak = false;
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 100, 10, 10).damageBp(), 0);
}

TEST_F(DamageCalc, AStyleKillerLandsWhatWouldBeGuardedOrAvoided) {
    defender.def = 1;
    defender.avoid = 100;
    defender.styleKiller = true;
    // The avoid roll succeeds and is then overruled. It still ends the rolling, so no guard draw
    // is listed. In the second call the guard roll of 99 is below 100, yet damage stays 100 and
    // not 40.
    const DamageResult result = Calc(Type::Attack, {0.9f, Percent(99), Percent(0)}, 101);
    EXPECT_EQ(result.damageActionType, Action::Normal);
    EXPECT_EQ(result.damage(), 100);
    defender.avoid = 0;
    defender.guard = 100;
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101).damage(), 100);
}

TEST_F(DamageCalc, TutorialSwitchesFixTheOutcomeWhileTheAbilitiesRun) {
    defender.def = 1;
    rules.isDefenceOnly = true;
    // All four draws are still consumed, though none of them decides the outcome; the forced
    // shield gives 100 * 0.4 = 40.
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101).damage(), 40);
    // The mark is there for the passes only.
    EXPECT_EQ(defender.marks.back(), Action::Max);
    EXPECT_EQ(defender.marks[defender.marks.size() - 2], Action::Shield);
    // Both switches are now on, and the one for hits wins.
    rules.isAttackHitOnly = true;
    EXPECT_EQ(Calc(Type::Attack, kPlainAttack, 101).damageActionType, Action::Normal);
}

TEST(ConditionParams, EachCommandTypeHasItsOwn) {
    EXPECT_EQ(DamageCalculation::getConditionParam(Type::Attack, true, false), P::NormalBrd);
    EXPECT_EQ(DamageCalculation::getConditionParam(Type::Shift, false, true), P::ShiftAttack);
    EXPECT_EQ(DamageCalculation::getConditionParam(Type::Skill, true, true), P::None);
    EXPECT_EQ(DamageCalculation::getConditionParam(Type::Skill, false, false), P::SkillGuardBrd);
    EXPECT_EQ(DamageCalculation::getConditionParam(Type::Leave, false, true), P::None);
}

TEST(ComboBpParamList, BonusesComeAtTheirCountsThenRepeat) {
    ComboBpParamList list;
    list.m_ComboSetting = {{5, 10}, {10, 20}};
    list.m_Repeated = {5, 30};
    // Up to the last listed count just the exact counts pay. Beyond 10 the repeated pair pays 30
    // at every fifth hit, so 15 and 20 match while 17 gives 0.
    for (const auto& [count, bp] : {std::pair{5, 10}, {7, 0}, {10, 20}, {15, 30}, {17, 0}, {20, 30}, {3, 0}}) {
        EXPECT_EQ(list.GetBp(count), bp) << count;
    }
    EXPECT_EQ(ComboBpParamList().Repeat(), 1);
}

} // namespace
} // namespace drevan
