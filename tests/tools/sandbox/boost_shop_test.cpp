/*
 * Buys timed boosts from the effect shop and checks their prices, their end and their effect on a
 * dispatch. A purchase names an offer and the current invasion, and the boosts in use are read
 * back from the invasion info in the answer. The holdings are checked as well, since a refused
 * purchase must cost nothing.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

constexpr int kMap = 8001;
constexpr int kMapPlan = 101, kStonePlan = 102;
constexpr int kShortOfStones = 1302, kNoSuchOffer = 1801, kInUse = 1802;

class BoostShopTest : public HoldingsTest {
protected:
    // Reads the invasion id anew for each purchase, also after a test has moved the clock.
    Json Deal(int offer) {
        return Json{{"invasionId", Ok("player/getdata").at("invasionId")}, {"effectShopId", offer}};
    }

    static std::vector<int> InUse(const Json& answer) {
        std::vector<int> offers;
        for (const Json& effect : answer.at("invasionInfo").at("itemEffects")) {
            offers.push_back(effect.at("effectShopId"));
        }
        return offers;
    }
};

TEST_F(BoostShopTest, EveryKindOfContentHasTwoOffersPricedInStonesOrMaps) {
    std::map<int, int> byKind;
    const Json list = Ok("itemeffectshop/getlist");
    for (const Json& offer : list.at("itemEffects")) {
        ++byKind[offer.at("contentId").get<int>()];
        const int kind = offer.at("consumeItemCategory");
        EXPECT_TRUE(kind == 5 || kind == 18) << offer.dump();
        EXPECT_GT(offer.at("expireUtcTime").get<int>(), offer.at("releaseUtcTime").get<int>());
    }
    // Comparing the whole map makes a missing or an extra content id fail as well as a wrong
    // count.
    EXPECT_EQ(byKind, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

TEST_F(BoostShopTest, ABoostIsPaidOnceAndRunsOut) {
    const Json answer = Ok("itemeffectshop/deal", Deal(kMapPlan));
    EXPECT_EQ(InUse(answer), std::vector<int>{kMapPlan});
    Refresh();
    EXPECT_EQ(Held(kMap), 49);
    // Bought again while it runs, it is refused and nothing more is paid.
    EXPECT_EQ(Code("itemeffectshop/deal", Deal(kMapPlan)), kInUse);
    Refresh();
    EXPECT_EQ(Held(kMap), 49);
    // Once it has run out it is dropped from the answers, and can be bought again.
    server.Command("clock +61m");
    EXPECT_TRUE(InUse(Ok("invasion/info/get")).empty());
    EXPECT_EQ(InUse(Ok("itemeffectshop/deal", Deal(kMapPlan))), std::vector<int>{kMapPlan});
}

TEST_F(BoostShopTest, ATimePlanShortensTheNextDispatch) {
    const Json form = OrderForm(3, Spares(2));
    // The same form is previewed before and after the purchase, so the boost accounts for the
    // shorter time.
    const int before = Ok("order/start/single/preview", form).at("returnMinutes");
    Ok("itemeffectshop/deal", Deal(kMapPlan));
    EXPECT_LT(Ok("order/start/single/preview", form).at("returnMinutes").get<int>(), before);
}

TEST_F(BoostShopTest, APurchaseRefusedSpendsNothing) {
    server.Command("set freeJewel 10");
    // With no paid stones either, the 10 free ones are all the player has, too few for this offer.
    server.Command("set purchaseJewel 0");
    EXPECT_EQ(Code("itemeffectshop/deal", Deal(kStonePlan)), kShortOfStones);
    EXPECT_EQ(Code("itemeffectshop/deal", Deal(999)), kNoSuchOffer);
    EXPECT_EQ(Ok("player/getdata").at("player").at("jewel"), 10);
    EXPECT_TRUE(InUse(Ok("invasion/info/get")).empty());
}

} // namespace
} // namespace drevan::sandbox
