/*
 * Checks how units held in a ward come free: by a rescue, by a forced rescue paid in stones, or by
 * escaping in time. The setup sends out an order that fails, so each test begins with two held
 * units and two free ones. A rescue takes two calls, a preview that gives a token and a start that
 * spends it, and the start's answer already carries the outcome.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kWard = 3;
constexpr int kNoCaptive = 1704, kTokenDisabled = 1705;

/// A ranked player whose order of two spare units failed in ward 3, so that both are held there.
class RescueTest : public HoldingsTest {
protected:
    void SetUp() override {
        HoldingsTest::SetUp();
        // The first two go out and are held, and the other two stay free as rescuers. The counts
        // of 2 and 4 in the tests come from this split.
        const auto spares = Spares(4);
        held = Json(std::vector<std::int64_t>(spares.begin(), spares.begin() + 2));
        rescuers = Json(std::vector<std::int64_t>(spares.begin() + 2, spares.end()));
        const Json preview = Ok("order/start/single/preview", Form(held));
        Ok("order/start/single", {{"orderStartToken", preview.at("orderStartToken")}});
        // The outcome is set before the order is due and its result is fetched, so that it comes
        // back failed.
        server.Command("order-outcome failed");
        server.Command("clock +1d");
        Ok("order/result/single", {{"areaNumber", kWard}});
    }

    // This hides SandboxTest::Form within these tests, while Post goes on using that one, since
    // neither is virtual.
    static Json Form(const Json& units) { return OrderForm(kWard, units); }

    static std::size_t HeldIn(const Json& answer) { return WardOrder(answer, kWard).at("jailedUnitList").size(); }

    Json held, rescuers;
};

TEST_F(RescueTest, ARescueIsSettledAsItStartsAndFreesTheWardOnce) {
    const Json preview = Ok("order/start/rescue/preview", Form(rescuers));
    // The coins are read before the start, because its one answer includes both the cost and the
    // gain of the rescue.
    const int coin = Ok("player/getdata").at("player").at("coin");
    server.Command("order-outcome success");
    const Json answer = Ok("order/start/rescue", {{"orderStartToken", preview.at("orderStartToken")}});
    const Json& result = answer.at("orderResult");
    EXPECT_EQ(result.at("result"), 1);
    EXPECT_EQ(result.at("rescueUnitList").size(), 2u);
    EXPECT_EQ(result.at("unitBonusResult").size(), 2u) << "the rescuers gain experience";
    EXPECT_EQ(HeldIn(answer), 0u);
    EXPECT_EQ(answer.at("player").at("coin").get<int>(),
              coin - preview.at("costCredit").get<int>() + result.at("gainCoin").get<int>());
    // The token is spent, and the ward holds nobody to rescue any more.
    EXPECT_EQ(Code("order/start/rescue", {{"orderStartToken", preview.at("orderStartToken")}}), kTokenDisabled);
    EXPECT_EQ(Code("order/start/rescue/preview", Form(rescuers)), kNoCaptive);
}

TEST_F(RescueTest, AFailedRescueHoldsTheRescuersBesideTheOthers) {
    const Json preview = Ok("order/start/rescue/preview", Form(rescuers));
    server.Command("order-outcome failed");
    const Json answer = Ok("order/start/rescue", {{"orderStartToken", preview.at("orderStartToken")}});
    EXPECT_EQ(answer.at("orderResult").at("rescueUnitList").size(), 0u);
    // The two units from the setup and the two failed rescuers make four.
    EXPECT_EQ(HeldIn(answer), 4u);
}

TEST_F(RescueTest, ARescueTakesNeitherHeldUnitsNorADispatchsToken) {
    EXPECT_NE(Code("order/start/rescue/preview", Form(held)), 0) << "a held unit cannot go";
    // A dispatch's preview elsewhere gives no token that starts a rescue.
    Json form = Form(rescuers);
    // The same free units are previewed as a plain order for ward 1, so the token is a real one
    // but made for another kind of call.
    form["areaNumber"] = 1;
    const Json dispatch = Ok("order/start/single/preview", form);
    EXPECT_EQ(Code("order/start/rescue", {{"orderStartToken", dispatch.at("orderStartToken")}}), kTokenDisabled);
}

TEST_F(RescueTest, TheHeldUnitsEscapeAtTheirTime) {
    server.Command("clock +4h");
    EXPECT_EQ(Code("order/start/rescue/preview", Form(rescuers)), kNoCaptive);
    EXPECT_EQ(Code("order/force/rescue", {{"areaNumber", kWard}}), kNoCaptive);
    // The escaped units can go out again.
    Ok("order/start/single/preview", Form(held));
}

TEST_F(RescueTest, AForcedRescueCostsTheSpecialBoostsPriceOnce) {
    const int stones = Ok("player/getdata").at("player").at("jewel");
    const Json answer = Ok("order/force/rescue", {{"areaNumber", kWard}});
    EXPECT_EQ(answer.at("orderResult").at("rescueUnitList").size(), 2u);
    EXPECT_EQ(answer.at("player").at("jewel").get<int>(), stones - 5);
    EXPECT_EQ(HeldIn(answer), 0u);
    EXPECT_EQ(Code("order/force/rescue", {{"areaNumber", kWard}}), kNoCaptive);
}

} // namespace
} // namespace drevan::sandbox
