/*
 * Sends orders to two wards through one preview and one start, and checks the charge and the
 * refusals. The preview answers a cost for each ward and a single token, and the start takes only
 * that token. The cases read the coin around the start, because the sum over the wards is what has
 * to leave it.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kUnusable = 1701, kWardBusy = 1700, kTokenDisabled = 1705;

/// A ranked player about to send spare units to wards 2 and 3 in one order.
class MultiOrderTest : public HoldingsTest {
protected:
    // Each pair is a ward and the serials of the units sent there. The array goes into the form as
    // text, so it is dumped into one string field instead of being nested.
    Json Dests(const std::vector<std::pair<int, std::vector<std::int64_t>>>& wards) const {
        Json dests = Json::array();
        for (const auto& [ward, sent] : wards) {
            dests.push_back({{"areaNumber", ward},
                             {"orderUnitsNo", sent},
                             {"costCredit", 0},
                             {"returnMinutes", 0},
                             {"successRate", 0},
                             {"additionalCostCreditNum", 0}});
        }
        return {{"destsJson", dests.dump()}};
    }
};

TEST_F(MultiOrderTest, OnePreviewStartsEveryWardOnceAndChargesTheirSum) {
    const auto spares = Spares(4);
    const Json preview =
        Ok("order/start/multi/preview", Dests({{2, {spares[0], spares[1]}}, {3, {spares[2], spares[3]}}}));
    ASSERT_EQ(preview.at("orderResults").size(), 2u);
    int total = 0;
    for (const Json& ward : preview.at("orderResults")) {
        total += ward.at("costCredit").get<int>();
    }
    // The coin is read between preview and start, so the difference below is the start's charge
    // alone.
    const int coin = Ok("player/getdata").at("player").at("coin");
    const Json answer = Ok("order/start/multi", {{"orderStartToken", preview.at("orderStartToken")}});
    EXPECT_EQ(answer.at("player").at("coin").get<int>(), coin - total);
    EXPECT_GT(WardOrder(answer, 2).at("endUtcTime").get<int>(), 0);
    EXPECT_GT(WardOrder(answer, 3).at("endUtcTime").get<int>(), 0);
    EXPECT_EQ(Code("order/start/multi", {{"orderStartToken", preview.at("orderStartToken")}}), kTokenDisabled);
}

TEST_F(MultiOrderTest, APreviewRefusesAUnitSentTwiceOrABusyWard) {
    const auto spares = Spares(3);
    // Each ward's own list names the unit only once, so the duplicate shows only when the two
    // lists are checked together.
    EXPECT_EQ(Code("order/start/multi/preview", Dests({{2, {spares[0]}}, {3, {spares[0]}}})), kUnusable);
    const Json single = Ok("order/start/single/preview", {{"areaNumber", 2},
                                                          {"orderUnitsNoJson", Json({spares[1]}).dump()},
                                                          {"costCredit", 0},
                                                          {"successRate", 0},
                                                          {"additionalCostCreditNum", 0}});
    // Ward 2 is now taken by spares[1]. The preview below sends two other units, so its refusal
    // comes from the ward and not from a unit.
    Ok("order/start/single", {{"orderStartToken", single.at("orderStartToken")}});
    EXPECT_EQ(Code("order/start/multi/preview", Dests({{2, {spares[2]}}, {3, {spares[0]}}})), kWardBusy);
}

} // namespace
} // namespace drevan::sandbox
