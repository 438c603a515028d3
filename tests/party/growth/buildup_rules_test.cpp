/*
 * Checks the growth arithmetic apart from the pages that use it. The plain tests pass numbers in
 * and compare counts, levels and rests, two of them walking the shared case tables; the fixture
 * tests build units on master data for the rules that look at a unit's id, level or resonance. The
 * preview test gets its expected value by chaining the same climb function that the table test
 * checks directly.
 */
#include "party/growth/buildup_rules.h"

#include "party/growth/buildup_cases.h"
#include "shell/player/game_params.h"
#include "support/master_data_fixture.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using namespace BuildupRules;

TEST(BuildupRules, AMaterialIsWorthItsValueTimesBothMultipliersRoundedDown) {
    for (const auto& c : buildup_cases::kMaterials) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MaterialExp(c.worth, c.baseIsDrevan, c.sameAttribute, {c.drevanRate, c.attributeRate}), c.expected);
    }
    // Each is rounded on its own: three worth 1.5 make 3, not 4.
    const MixParams rates{1, 1.5f};
    EXPECT_EQ(MaterialExp(1, false, true, rates) * 3, 3);
}

TEST(BuildupRules, LevelsAreReachedFirstThenExceeded) {
    for (const auto& c : buildup_cases::kClimbs) {
        SCOPED_TRACE(c.what);
        LevelExp at{c.level, c.exp};
        for (const int gain : c.gains) {
            at = Climb(at, gain, buildup_cases::kLevelMax, buildup_cases::Need);
        }
        EXPECT_EQ(at, (LevelExp{c.expectedLevel, c.expectedExp}));
    }
}

TEST(BuildupRules, ALevelThatTakesNothingEndsTheClimb) {
    // Levels 1 and 2 take 100 and level 3 takes nothing. 1000 from level 1 thus stops at level 3
    // with 800 kept; going on would never shrink the rest.
    const auto free = [](int level) { return level < 3 ? 100 : 0; };
    EXPECT_EQ(Climb({1, 0}, 1000, 99, free), (LevelExp{3, 800}));
    EXPECT_EQ(Climb({3, 0}, 1000, 99, free), (LevelExp{3, 1000}));
}

TEST(BuildupRules, ACopyWarnsWhenItWouldAddNoResonance) {
    // A copy counts for 2000 here. From 8000 the first one fills the weapon and the second adds
    // nothing, while from 8001 a single copy still adds part of its share.
    EXPECT_TRUE(WastesResonance(8000, 2));
    EXPECT_FALSE(WastesResonance(8001, 1));
    EXPECT_FALSE(WastesResonance(0, 5));
    EXPECT_TRUE(WastesResonance(0, 6));
}

TEST(BuildupRules, AutomaticItemsCoverTheNeedGreedilyThenTopUpWithTheLastInStock) {
    // The greedy counts for 2550 are 2, 1 and 2, which leaves 50. The 100s are used up by then, so
    // one more 300 closes the gap.
    EXPECT_EQ(AutoSelectItems({{1000, 3}, {300, 5}, {100, 2}}, 2550), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(AutoSelectItems({{100, 9}, {100, 9}}, 40), (std::vector<int>{0, 1}));
    EXPECT_EQ(AutoSelectItems({{1000, 1}}, 5000), (std::vector<int>{1})) << "no more than held";
    EXPECT_EQ(AutoSelectItems({{0, 4}, {100, 2}}, 150), (std::vector<int>{0, 2})) << "an item worth nothing is passed";
}

TEST(BuildupRules, CountsCoverTheNeedAndWrapAtBothEnds) {
    EXPECT_EQ(CountToCover(250, {100, 9}), 3);
    EXPECT_EQ(CountToCover(250, {100, 2}), 2);
    EXPECT_EQ(CountToCover(0, {100, 9}), 0);
    EXPECT_EQ(CountToCover(250, {0, 9}), 0);

    // The missing resonance is divided by what one item adds, rounded up and capped by the stock:
    // 7000 / 250 is 28, and the 50 missing from 9950 still take one item of 100.
    EXPECT_EQ(MaxResonanceItemNum(3000, 250, 200), 28);
    EXPECT_EQ(MaxResonanceItemNum(9950, 100, 5), 1);
    EXPECT_EQ(MaxResonanceItemNum(0, 100, 500), 100);
    EXPECT_EQ(MaxResonanceItemNum(0, 100, 0), 0);
    EXPECT_EQ(MaxResonanceItemNum(0, 0, 5), 0) << "an item that adds nothing is never worth choosing";

    EXPECT_EQ(NextCount(0, 1, true), 1);
    EXPECT_EQ(NextCount(1, 1, true), 0);
    EXPECT_EQ(NextCount(0, 1, false), 1);
    EXPECT_EQ(NextCount(0, 0, true), 0);
}

class BuildupUnits : public MasterDataFixture {
protected:
    std::shared_ptr<CharaParam> Unit(int64_t no, int unitId, int level = 1, int resonance = 0) {
        auto owned = std::make_shared<PlayerUnitInfo>(no, unitId, level);
        owned->resonanceCount = resonance;
        return std::make_shared<CharaParam>(owned);
    }
};

TEST_F(BuildupUnits, AutomaticResonanceTakesTheLowestUntilFullAndSparesWhatIsInUse) {
    const auto base = Unit(1, 6);
    std::vector<std::shared_ptr<CharaParam>> candidates = {base, Unit(2, 10)};
    for (int64_t no = 10; no < 16; ++no) {
        candidates.push_back(Unit(no, 6, 1, int(16 - no)));
    }
    auto inParty = Unit(20, 6);
    inParty->unitInfo->posInParty[0] = 1;
    candidates.push_back(std::make_shared<CharaParam>(inParty->unitInfo));
    candidates.push_back(Unit(21, 6));

    // Serials 20 and 21 hold no resonance and would be picked first, but one stands in a party and
    // the other is named by the last argument. Four picks give 2001 + 2002 + 2003 + 2004 = 8010,
    // so a fifth is needed to fill the weapon.
    const auto picks = AutoResonance(*base, candidates, 21);
    std::vector<int64_t> serials;
    for (const auto& unit : picks) {
        serials.push_back(unit->id);
    }
    EXPECT_EQ(serials, (std::vector<int64_t>{15, 14, 13, 12, 11}));
}

TEST_F(BuildupUnits, ThePreviewClimbsFromTheBaseAndTheCounterStopsAddingOncePastTheMaximum) {
    const auto base = Unit(1, 6, 1, 7000);
    const BuildupRules::Units copies = {Unit(2, 6, 1, 1500), Unit(3, 6), Unit(4, 10)};
    // 7000 + 2000 + 1500 is 10500, already past 10000, so the second copy of unit 6 is not added.
    EXPECT_EQ(ResonanceCounter(*base, copies), 10500);
    EXPECT_EQ(ResonanceIncrement(*base, copies), 3500);
    EXPECT_EQ(ResonanceIncrement(*Unit(5, 6, 1, 9999), {Unit(6, 6, 1, 9000)}), 10000) << "the increment is clamped";

    const MixParams rates{1, 1};
    const auto preview = PreviewLevel(*base, copies, rates);
    ASSERT_TRUE(preview);
    LevelExp expected{base->level, base->exp};
    for (const auto& unit : copies) {
        expected = Climb(expected, unit->expMaterial, base->maxLevel, [&](int l) { return NeedOf(*base, l); });
    }
    EXPECT_EQ((LevelExp{preview->level, preview->exp}), expected);
    EXPECT_GT(preview->level, 1);
    EXPECT_FALSE(PreviewLevel(*Unit(7, 6, 50), copies, rates)) << "nothing is previewed at the maximum level";
}

TEST_F(BuildupUnits, TheRestRunsToTheMaximumLevel) {
    const auto unit = Unit(1, 6, 48);
    // Level 50 is the maximum, so from 48 the rest of this level and the whole need of 49 remain.
    EXPECT_EQ(GetRestExp(*unit), unit->nextLevelExp + NeedOf(*unit, 49));
    const auto last = Unit(2, 6, 49, 0);
    EXPECT_EQ(GetRestExp(*last), last->nextLevelExp) << "one level short";
}

} // namespace
} // namespace drevan
