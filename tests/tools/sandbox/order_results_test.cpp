/*
 * Settles, cancels and cuts short an order that `SetUp` has already started in ward 3. The cases
 * steer the server by commands, which fix the outcome and move the clock, and then ask for the
 * result. Once an order is settled or called off, a further request for it has to answer that
 * there is none.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kWard = 3;
constexpr int kNotOver = 1708, kOver = 1709, kNoOrder = 1713;

/// A ranked player with an order of two spare units under way in ward 3.
class OrderSettlingTest : public HoldingsTest {
protected:
    // The order is started here and its charge already taken, so a case that reads the coin sees
    // what is left after paying.
    void SetUp() override {
        HoldingsTest::SetUp();
        units = Json(Spares(2));
        const Json preview = Ok("order/start/single/preview", OrderForm(kWard, units));
        Ok("order/start/single", {{"orderStartToken", preview.at("orderStartToken")}});
    }

    // The callers keep the answer in a named variable for as long as they use the reference.
    static const Json& Order(const Json& answer) { return WardOrder(answer, kWard); }

    Json units;
};

TEST_F(OrderSettlingTest, AResultComesOnceAndOnlyAfterTheOrdersEnd) {
    EXPECT_EQ(Code("order/result/single", {{"areaNumber", kWard}}), kNotOver);
    // The outcome is fixed before the result is asked for, so the checks do not hang on the
    // success rate. The results seen in these cases are 0 for failed, 1 for success and 2 for
    // great.
    server.Command("order-outcome great");
    server.Command("clock +1d");
    const Json answer = Ok("order/result/single", {{"areaNumber", kWard}});
    const Json& result = answer.at("orderResult");
    EXPECT_EQ(result.at("result"), 2);
    EXPECT_GT(result.at("gainInvasionPoint").get<int>(), 0);
    EXPECT_EQ(result.at("unitBonusResult").size(), 2u);
    EXPECT_FALSE(result.at("gainItems").empty());
    EXPECT_EQ(Order(answer).at("endUtcTime"), 0) << "the ward is free again";
    // Sent again, nothing is granted twice.
    EXPECT_EQ(Code("order/result/single", {{"areaNumber", kWard}}), kNoOrder);
}

TEST_F(OrderSettlingTest, AFailedOrderLeavesItsUnitsHeldUntilTheyEscape) {
    server.Command("order-outcome failed");
    server.Command("clock +1d");
    const Json answer = Ok("order/result/single", {{"areaNumber", kWard}});
    EXPECT_EQ(answer.at("orderResult").at("result"), 0);
    EXPECT_EQ(answer.at("orderResult").at("gainInvasionPoint"), 0);
    EXPECT_EQ(answer.at("orderResult").at("jailedUnitList").size(), 2u);
    EXPECT_EQ(Order(answer).at("jailedUnitList").size(), 2u);
}

TEST_F(OrderSettlingTest, ACallOffFreesTheWardAndKeepsTheCredit) {
    // This is the coin after the start's charge. The same figure after the cancel means that the
    // price of the order is not paid back.
    const int before = Ok("player/getdata").at("player").at("coin");
    const Json answer = Ok("order/cancel", {{"areaNumber", kWard}});
    EXPECT_EQ(Order(answer).at("unitList").size(), 0u);
    EXPECT_EQ(Ok("player/getdata").at("player").at("coin"), before);
    EXPECT_EQ(Code("order/cancel", {{"areaNumber", kWard}}), kNoOrder);
    EXPECT_EQ(Code("order/result/single", {{"areaNumber", kWard}}), kNoOrder);
}

TEST_F(OrderSettlingTest, AnOrderThatIsOverCannotBeCalledOff) {
    server.Command("clock +1d");
    EXPECT_EQ(Code("order/cancel", {{"areaNumber", kWard}}), kOver);
    // The refused cancel leaves the order in place, so its result can still be fetched.
    Ok("order/result/single", {{"areaNumber", kWard}});
}

TEST_F(OrderSettlingTest, EndingAnOrderAtOnceCostsItsSpecialBoostAndSettlesIt) {
    // One shortcut map with less than an hour left, two with more, as the client shows it.
    constexpr int kMap = 8001;
    const int maps = Held(kMap);
    const Json info = Ok("invasion/info/get");
    // Both times come from the same answer, so the remainder holds on the server's clock even when
    // that differs from the test machine's.
    const int left = Order(info).at("endUtcTime").get<int>() - info.at("serverUtcTime").get<int>();
    server.Command("order-outcome success");
    const Json answer = Ok("order/force/result", {{"areaNumber", kWard}});
    EXPECT_EQ(answer.at("orderResult").at("result"), 1);
    Refresh();
    // Exactly 3600 seconds left already costs two maps, 3599 costs one.
    EXPECT_EQ(Held(kMap), maps - (left >= 3600 ? 2 : 1));
    EXPECT_EQ(Code("order/force/result", {{"areaNumber", kWard}}), kNoOrder);
}

} // namespace
} // namespace drevan::sandbox
