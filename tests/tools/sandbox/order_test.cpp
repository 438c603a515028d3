/*
 * Drives a single order from the choice of helper through preview and start, with its price, time,
 * success rate and refusals. A preview turns ward, units, helper and bought steps into figures and
 * a token; the start takes the token alone and has to charge and schedule what the preview showed.
 * `SetUp` fetches the helpers first, because `Preview` and `PreviewCode` both send the first of
 * them along. The last cases cover who is offered as a helper and the tutorial's own pair of
 * requests.
 */
#include "sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kWardBusy = 1700, kUnitUnusable = 1701, kShortOfCredit = 1703, kTokenDisabled = 1705, kNotOpen = 1707,
              kTooManyUnits = 1714;

/// A ranked player who has asked for the helpers once, with the serials of units that no deck holds.
class OrderTest : public HoldingsTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case reaches
    // `helpers.at(0)` with an empty list.
    void SetUp() override {
        HoldingsTest::SetUp();
        helpers = Ok("order/helpers", {{"useCache", 1}}).at("helpers");
        ASSERT_FALSE(helpers.empty());
    }

    // The helper is passed as Json so that it can be an id taken straight from an answer, or 0 for
    // none. `steps` is the number of success points to buy.
    static Json Fields(int ward, const std::vector<std::int64_t>& units, const Json& helper, int steps) {
        Json fields = OrderForm(ward, units);
        fields.update({{"helperId", helper}, {"returnMinutes", 0}, {"additionalCostCreditNum", steps}});
        return fields;
    }
    Json Preview(int ward, const std::vector<std::int64_t>& units, int steps = 0) {
        return Ok("order/start/single/preview", Fields(ward, units, helpers.at(0).at("userId"), steps));
    }
    // For previews that should be refused: it answers the code, where `Preview` expects success
    // and answers the figures. It buys no steps.
    int PreviewCode(int ward, const std::vector<std::int64_t>& units) {
        return Code("order/start/single/preview", Fields(ward, units, helpers.at(0).at("userId"), 0));
    }

    Json helpers;
};

TEST_F(OrderTest, EveryWardHasAnOrderWithItsDifficultyWhileNothingRuns) {
    const Json invasion = Ok("invasion/info/get").at("invasionInfo");
    ASSERT_EQ(invasion.at("orders").size(), 23u);
    // An end time of 0 marks a ward where no order runs, and the entry is there all the same.
    for (const Json& order : invasion.at("orders")) {
        EXPECT_EQ(order.at("endUtcTime"), 0);
        EXPECT_GE(order.at("difficulty").at("order").get<int>(), 1);
    }
}

TEST_F(OrderTest, APreviewsTokenStartsOneOrderAndChargesOnce) {
    const auto units = Spares(2);
    const Json preview = Preview(1, units, 3);
    const int cost = preview.at("costCredit");
    const Json start = Ok("order/start/single", {{"orderStartToken", preview.at("orderStartToken")}});
    // `coin` still holds the amount from before the start, since `Refresh` is called only further
    // down.
    EXPECT_EQ(start.at("player").at("coin"), coin - cost);
    const Json& order = WardOrder(start, 1);
    // The preview gives minutes and the order an end in seconds: 30 minutes put the end 1800
    // seconds after the answer's server time.
    EXPECT_EQ(order.at("endUtcTime"),
              start.at("serverUtcTime").get<int>() + preview.at("returnMinutes").get<int>() * 60);
    EXPECT_EQ(order.at("unitList").size(), 2u);
    EXPECT_EQ(order.at("successRate"), preview.at("successRate"));

    // The same start again, whatever the client resends, finds its token spent and charges nothing.
    EXPECT_EQ(Code("order/start/single", {{"orderStartToken", preview.at("orderStartToken")}}), kTokenDisabled);
    // `coin` has to be read anew here; without it the next check would compare the amount from
    // before the start.
    Refresh();
    EXPECT_EQ(coin, start.at("player").at("coin").get<int>());
    // The ward is busy now, and its units are away for every other ward.
    EXPECT_EQ(PreviewCode(1, Spares(4)), kWardBusy);
    EXPECT_EQ(PreviewCode(2, units), kUnitUnusable);
}

TEST_F(OrderTest, BoughtPointsAreAddedToTheFiguresUpToACertainSuccess) {
    const auto units = Spares(1);
    const Json plain = Preview(23, units);
    const Json bought = Preview(23, units, 3);
    // Each step adds one point to the rate, while its price rises: three steps add 3 points and 50
    // + 60 + 70 = 180 credit.
    EXPECT_EQ(bought.at("successRate").get<int>(), plain.at("successRate").get<int>() + 3);
    // The first three steps of the table.
    EXPECT_EQ(bought.at("costCredit").get<int>(), plain.at("costCredit").get<int>() + 50 + 60 + 70);
    EXPECT_EQ(bought.at("returnMinutes"), plain.at("returnMinutes"));
    // A hundred steps on top of the plain rate would pass 100, so the rate has to stop there.
    const Json all = Preview(23, units, 100);
    EXPECT_EQ(all.at("successRate"), 100);
    // A newer preview replaces the older one's token.
    EXPECT_EQ(Code("order/start/single", {{"orderStartToken", plain.at("orderStartToken")}}), kTokenDisabled);
}

TEST_F(OrderTest, APreviewIsRefusedForUnitsItCannotTake) {
    const auto units = Spares(9);
    struct Case {
        const char* what;
        std::vector<std::int64_t> units;
        int code;
    };
    // The five units of the last case are distinct and free, so only their number can be the
    // reason, and it has a code of its own. The other three cases share one code.
    const Case cases[] = {
        {"none", {}, kUnitUnusable},
        {"one not owned", {units[0], 987654321}, kUnitUnusable},
        {"one twice", {units[0], units[0]}, kUnitUnusable},
        {"more than the ward takes", {units.begin(), units.begin() + 5}, kTooManyUnits},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PreviewCode(1, each.units), each.code) << each.what;
    }
    // Only a helper that was offered comes along.
    EXPECT_EQ(Code("order/start/single/preview", Fields(1, Spares(1), identity.at("userId"), 0)), kUnitUnusable);
}

TEST_F(OrderTest, AStartIsRefusedWithoutTheCreditAndWhileTheEventIsPrepared) {
    const Json preview = Preview(1, Spares(2));
    // One credit less than the price is the closest amount that must fail. The start checks the
    // credit again, although the preview was granted while there was enough.
    server.Command("set coin " + std::to_string(preview.at("costCredit").get<int>() - 1));
    EXPECT_EQ(Code("order/start/single", {{"orderStartToken", preview.at("orderStartToken")}}), kShortOfCredit);
    EXPECT_EQ(PreviewCode(1, Spares(2)), kShortOfCredit);
    // The credit is restored first, or the preview below could be refused for the coin instead of
    // the closed event.
    server.Command("set coin 100000");
    server.Command("invasion preparation");
    EXPECT_EQ(PreviewCode(1, Spares(2)), kNotOpen);
}

TEST_F(OrderTest, AWardsModifiersAndTheHelpersAbilityChangeTheFigures) {
    const auto units = Spares(2);
    // Ward 4 takes 80 % of the credit of ward 1, of the same difficulty.
    const Json ward1 = Preview(1, units);
    const Json ward4 = Preview(4, units);
    // The product is taken in float and cut off, not rounded: 97 gives 77.6 and so 77. Rounding
    // here would miss the server's figure by one for such prices.
    EXPECT_EQ(ward4.at("costCredit").get<int>(), int(ward1.at("costCredit").get<float>() * 0.8f));
    EXPECT_EQ(ward4.at("successRate"), ward1.at("successRate"));
    // Without a helper the friend ability does not shorten the way.
    const Json alone = Ok("order/start/single/preview", Fields(23, units, 0, 0));
    // Ward, units and steps are the same in both previews, so the difference in time is the
    // helper's doing.
    EXPECT_GT(alone.at("returnMinutes").get<int>(), Preview(23, units).at("returnMinutes").get<int>());
}

TEST_F(OrderTest, TheHelpersComeFromTheCacheUnlessAskedAfresh) {
    const Json again = Ok("order/helpers", {{"useCache", 1}}).at("helpers");
    EXPECT_EQ(again, helpers);
    // Only the number is compared for a fresh list, while the cached one above must be equal in
    // full.
    EXPECT_EQ(Ok("order/helpers", {{"useCache", 0}}).at("helpers").size(), helpers.size());
}

// This case signs its players in itself, so it stands on the plain fixture and not on `OrderTest`,
// whose `SetUp` has already asked for helpers.
TEST_F(SandboxTest, ANewPlayerWithNoFriendIsOfferedThePlayersOfTheCity) {
    const std::string first = SignIn("new").userId;
    const Json helpers = Ok("order/helpers", {{"useCache", 1}}).at("helpers");
    ASSERT_EQ(helpers.size(), 3u);
    for (const Json& helper : helpers) {
        EXPECT_EQ(helper.at("isFriend"), 0);
        EXPECT_FALSE(helper.at("leaderUnit").is_null());
    }
    // A second new player meets the first, and then the same players of the city: they are made once.
    SignIn("new");
    const Json second = Ok("order/helpers", {{"useCache", 0}}).at("helpers");
    // The list holds the first new player and the three of the city, 1 + 3 = 4.
    ASSERT_EQ(second.size(), 4u);
    // The helper's id is a number and the one from the sign-in a string, hence the conversion.
    EXPECT_EQ(std::to_string(second.at(0).at("userId").get<std::int64_t>()), first);
    // The first new player stands at index 0, so the city's players are found one place further on
    // than in the first list.
    for (std::size_t i = 0; i < helpers.size(); ++i) {
        EXPECT_EQ(second.at(i + 1).at("userId"), helpers.at(i).at("userId"));
    }
}

TEST_F(OrderTest, APlayerWithFriendsMeetsNoHelperOfTheCity) {
    for (const Json& helper : helpers) {
        EXPECT_EQ(std::ranges::count(std::vector<std::string>{"Ansel Brae", "Corva Lind", "Idris Vale"},
                                     helper.at("name").get<std::string>()),
                  0);
    }
}

TEST_F(OrderTest, TheTutorialsStartNamesTheGuidesSeen) {
    // The ids go out as text in a form field and come back from the start as an array of numbers.
    // They are sent before the start, whose answer has to name them.
    Ok("invasion/tutorial/finish", {{"descriptionIdsJson", "[3,5]"}});
    const Json preview = Ok("order/start/single/preview/tutorial", Fields(2, Spares(1), 0, 0));
    const Json start = Ok("order/start/single/start/tutorial", {{"orderStartToken", preview.at("orderStartToken")}});
    EXPECT_EQ(start.at("descriptionIds"), Json::array({3, 5}));
    EXPECT_GT(WardOrder(start, 2).at("endUtcTime").get<int>(), 0);
}

} // namespace
} // namespace drevan::sandbox
