/*
 * Checks mixing at two levels: the experience rules as plain functions, against the tables in
 * buildup_cases, and then the requests that spend units and items, sent to the sandbox server. The
 * request tests share one order: pick units from the holdings, send through Ok or Code, and call
 * Refresh before looking at what the request did to the holdings. Code compares the error number
 * of a refusal.
 */
#include "party/growth/buildup_cases.h"
#include "sandbox/mix/mix_rules.h"
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

TEST(MixRules, TheServerAppliesTheClientsTable) {
    for (const auto& c : buildup_cases::kMaterials) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MaterialExperience(c.worth, c.baseIsDrevan, c.sameAttribute, {c.drevanRate, c.attributeRate}),
                  c.expected);
    }
    for (const auto& c : buildup_cases::kClimbs) {
        SCOPED_TRACE(c.what);
        int level = c.level, experience = c.exp;
        // Level and experience are passed by reference and carry over from one gain to the next,
        // so a case checks the running result of all its gains.
        for (const int gain : c.gains) {
            AddExperience({buildup_cases::Need, buildup_cases::kLevelMax}, level, experience, gain);
        }
        EXPECT_EQ(level, c.expectedLevel);
        // At the cap the server keeps nothing, where the client's preview shows the rest.
        EXPECT_EQ(experience, level == buildup_cases::kLevelMax ? 0 : c.expectedExp);
    }
}

class UnitMixTest : public HoldingsTest {
protected:
    /// A unit of that master id in no deck, other than `besides`.
    std::int64_t Spare(int unitId, std::int64_t besides = 0) const {
        for (const Json& unit : units) {
            const std::int64_t no = unit.at("no");
            if (unit.at("unitId") == unitId && no != besides && !InDeck(no)) {
                return no;
            }
        }
        // Zero stands for no unit found; the test that consumes units asserts against it before it
        // sends anything.
        return 0;
    }
    // The materials travel as JSON text inside a string field: 5 and 7 become "[5,7]", and no
    // materials still send "[]".
    Json PowerUp(std::int64_t base, const std::vector<std::int64_t>& materials) {
        return {{"baseUnitNo", std::to_string(base)}, {"materialUnitsNoJson", Json(materials).dump()}};
    }
};

TEST_F(UnitMixTest, MaterialsAreConsumedAndACopyAddsResonance) {
    const std::int64_t base = deck.at("position1");
    const int unitId = UnitOf(base)->at("unitId");
    const std::int64_t copy = Spare(unitId, base);
    const std::int64_t other = Spare(401);
    ASSERT_NE(copy, 0);
    ASSERT_NE(other, 0);
    const int levelBefore = UnitOf(base)->at("level");
    server.Command("mixbonus 1");
    const Json answer = Ok("mix/powerup", PowerUp(base, {copy, other}));
    EXPECT_EQ(answer.at("mixBonus"), 1);
    EXPECT_GT(answer.at("addExperience").get<int>(), 0);
    Refresh();
    EXPECT_FALSE(UnitOf(copy));
    EXPECT_FALSE(UnitOf(other));
    EXPECT_EQ(UnitOf(base)->at("resonanceCount"), 2000);
    // A feed may be too small to raise the level, so only a drop fails here; the gain itself shows
    // in addExperience.
    EXPECT_GE(UnitOf(base)->at("level").get<int>(), levelBefore);
    EXPECT_EQ(answer.at("units"), units) << "the whole list";
}

TEST_F(UnitMixTest, MaterialsThatThePageNeverOffersAreRefused) {
    const std::int64_t base = Spare(401);
    const std::int64_t spare = Spare(402);
    const std::int64_t inDeck = deck.at("position3");
    const struct {
        const char* what;
        std::vector<std::int64_t> materials;
        int code;
    } cases[] = {
        {"one in a deck", {spare, inDeck}, 801},
        {"one not owned", {999'999}, 802},
        {"the base itself", {base}, 802},
        {"the same twice", {spare, spare}, 802},
        {"none", {}, 5},
        {"eleven", std::vector<std::int64_t>(11, spare), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Code("mix/powerup", PowerUp(base, c.materials)), c.code);
    }
    Refresh();
    EXPECT_TRUE(UnitOf(spare)) << "nothing was consumed";
}

TEST_F(UnitMixTest, ItemsAreSpentForExperienceAndResonance) {
    const std::int64_t base = Spare(6);
    const int levelBefore = UnitOf(base)->at("level");
    server.Command("mixbonus 2");
    const Json fed = Ok("mix/powerup/spendmaterial",
                        {{"baseUnitNo", std::to_string(base)}, {"materialsJson", R"([{"itemId":6002,"amount":3}])"}});
    EXPECT_EQ(fed.at("mixBonus"), 2);
    Refresh();
    // Three spent leave 47 of 50, so the 48 asked for next are one more than is held.
    EXPECT_EQ(Held(6002), 47);
    EXPECT_GT(UnitOf(base)->at("level").get<int>(), levelBefore);
    EXPECT_EQ(Code("mix/powerup/spendmaterial",
                   {{"baseUnitNo", std::to_string(base)}, {"materialsJson", R"([{"itemId":6002,"amount":48}])"}}),
              809);

    const auto resonate = [&](int amount) {
        return Json{{"baseUnitNo", std::to_string(base)},
                    {"itemId", "4001"},
                    {"itemCategory", "14"},
                    {"amount", std::to_string(amount)}};
    };
    Ok("mix/resonance", resonate(3));
    Refresh();
    EXPECT_EQ(Held(4001), 47);
    EXPECT_EQ(UnitOf(base)->at("resonanceCount"), 3000) << "unit 6 resonates 1000 an item";
    // Unclamped, 3000 and 40 times 1000 would make 43000. The 40 are within the 47 still held, so
    // it is the full count that limits the result, and after it even a single item is refused.
    Ok("mix/resonance", resonate(40));
    Refresh();
    EXPECT_EQ(UnitOf(base)->at("resonanceCount"), 10000) << "clamped at full";
    EXPECT_EQ(Code("mix/resonance", resonate(1)), 810);
}

} // namespace
} // namespace drevan::sandbox
