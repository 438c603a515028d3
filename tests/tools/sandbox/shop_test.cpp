/*
 * Checks what a player can buy from the sandbox: extensions, recoveries, point exchanges and the
 * item shop. Every test begins signed in as "ranked", holding 250 jewels and 100 unit places. The
 * pattern is to make a purchase, then ask for something just past a limit and read the player data
 * again to see that the refusal cost nothing. Amounts carry over from step to step within a test,
 * so changing one purchase shifts the numbers after it.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class ShopTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
    }

    // Player and ItemCount ask the server anew on each call, so they show its stored state and not
    // what a purchase's answer claimed.
    Json Player() { return Ok("player/getdata").at("player"); }

    int ItemCount(int id) { return ItemAmount(Ok("player/getdata").at("items"), id); }

    static int Executed(const Json& answer, int id) {
        for (const Json& limit : answer.at("userExchangeInfo")) {
            if (limit.at("exchangeItemId") == id) {
                return limit.at("executeCount");
            }
        }
        // Having no entry counts as 0 purchases.
        return 0;
    }
};

TEST_F(ShopTest, ExtensionsCostAStoneAStepAndStopAtTheMost) {
    // Three steps of 5 take the list from 100 to 115 and cost 3 of the 250 jewels. From there 218
    // steps would reach 1,205, while 217 would land exactly on 1,200.
    const Json answer = Ok("shop/extendunitlist", {{"productId", 7}, {"amount", 3}});
    EXPECT_EQ(answer.at("num"), 115);
    EXPECT_EQ(Player().at("unitMaxNo"), 115);
    EXPECT_EQ(Player().at("jewel"), 247);
    // 1,200 is the most: 218 more steps would pass it.
    EXPECT_EQ(Code("shop/extendunitlist", {{"productId", 7}, {"amount", 218}}), 1304);
    EXPECT_EQ(Code("shop/extendfriendlist", {{"productId", 7}, {"amount", 11}}), 1303);
    // Ten steps reach the most of 50 exactly, so the eleven refused above were one too many; the
    // price is 10 more jewels, from 247 to 237.
    EXPECT_EQ(Ok("shop/extendfriendlist", {{"productId", 7}, {"amount", 10}}).at("num"), 50);
    EXPECT_EQ(Player().at("jewel"), 237);
}

TEST_F(ShopTest, RecoveriesOfWhatIsFullAreRefusedUnpaid) {
    // Nothing spends stamina, and souls never spent are full: a stone spent on either would buy nothing.
    EXPECT_EQ(Code("shop/recoverstamina", {{"productId", 6}}), 1306);
    EXPECT_EQ(Code("shop/recoverpvpticket", {{"productId", 6}, {"invasionId", 1}}), 1307);
    EXPECT_EQ(Player().at("jewel"), 250);
    // Souls spent are filled for a stone, and once full are refused again.
    server.Command("souls 1");
    EXPECT_EQ(Ok("shop/recoverpvpticket", {{"productId", 6}, {"invasionId", 1}}).at("jewel"), 249);
    EXPECT_EQ(Code("shop/recoverpvpticket", {{"productId", 6}, {"invasionId", 1}}), 1307);
    EXPECT_EQ(Player().at("jewel"), 249);
    // With no jewels left, even a single step is refused, and the list stays at 100 places.
    server.Command("set freeJewel 0");
    EXPECT_EQ(Code("shop/extendunitlist", {{"productId", 7}, {"amount", 1}}), 1302);
    EXPECT_EQ(Player().at("unitMaxNo"), 100);
}

TEST_F(ShopTest, TheExchangeCountsAgainstItsLimitAndTakesThePrice) {
    const Json tab = Ok("exchange/getlist/Index/1");
    ASSERT_EQ(tab.at("exchange").size(), 1u);
    EXPECT_EQ(tab.at("exchange").at(0).at("tabId"), 1);
    EXPECT_EQ(Ok("exchange/getlist/Index/4").at("exchange").size(), 0u) << "not open yet";

    const Json deal = Ok("exchange/deal", {{"exchangeItemId", 101}, {"exchangeItemNum", 2}});
    EXPECT_EQ(Executed(deal, 101), 2);
    EXPECT_TRUE(deal.contains("units") && deal.contains("player")) << "the whole player data comes back";
    EXPECT_EQ(ItemCount(3001), 30);
    EXPECT_EQ(ItemCount(4001), 52);
    // The deal for two used up the limit of product 101, so even one more is refused, though 30 of
    // item 3001 are left.
    EXPECT_EQ(Code("exchange/deal", {{"exchangeItemId", 101}, {"exchangeItemNum", 1}}), 1403);
    EXPECT_EQ(Code("exchange/deal", {{"exchangeItemId", 113}, {"exchangeItemNum", 1}}), 1401);
    EXPECT_EQ(Code("exchange/deal", {{"exchangeItemId", 999}, {"exchangeItemNum", 1}}), 1404);
    // Eleven of a product at 3 points each are more than the 30 left.
    EXPECT_EQ(Code("exchange/deal", {{"exchangeItemId", 106}, {"exchangeItemNum", 11}}), 1402);
    EXPECT_EQ(ItemCount(3001), 30);
}

TEST_F(ShopTest, AProductIsOnSaleNoLongerThanItsShopIsOpen) {
    // Finds one product's end of sale in a tab. A product that is not listed fails the test
    // through ADD_FAILURE, as ASSERT cannot be used in a function that returns a value; the 0 then
    // only serves to return something.
    const auto expiry = [&](int tab, int product) {
        const Json list = Ok("exchange/getlist/Index/" + std::to_string(tab));
        for (const Json& item : list.at("exchange").at(0).at("exchangeItemList")) {
            if (item.at("exchangeItemId") == product) {
                return item.at("expireUtcTime").get<int>();
            }
        }
        ADD_FAILURE() << "no product " << product << " in tab " << tab;
        return 0;
    };
    // The bell stall closes in 2036: its products that name no end of their own end with it.
    const Json bells = Ok("exchange/getlist/Index/2");
    for (const Json& item : bells.at("exchange").at(0).at("exchangeItemList")) {
        EXPECT_EQ(item.at("expireUtcTime"), 2100000000) << item.at("exchangeItemId");
    }
    // Under a shop open for ever, a product keeps its own end, and one without an end stays on sale for ever.
    EXPECT_EQ(expiry(1, 112), 2100000000);
    // This is the end given when neither the product nor its shop names one: a far date and not 0
    // or null.
    EXPECT_EQ(expiry(1, 101), 2145884399);
}

TEST_F(ShopTest, TheItemShopSellsOnceForALimitOfOne) {
    const Json list = Ok("shop/itemshopgetlist");
    EXPECT_EQ(list.at("items").at(0).at("name"), "Dockhand's Kit");
    const Json deal = Ok("shop/itemshopdeal", {{"shopItemId", 1}});
    EXPECT_EQ(Executed(deal, 1), 1);
    EXPECT_TRUE(deal.contains("exchange")) << "the deal names its list otherwise than the list call";
    // The kit costs 30 jewels, 250 less 220. That also leaves too few for the product at 300
    // below.
    EXPECT_EQ(deal.at("player").at("jewel"), 220);
    EXPECT_EQ(ItemCount(6001), 55);
    // The limit of one is used up, so the refusal is 1403 and not the 1402 for a price that cannot
    // be paid.
    EXPECT_EQ(Code("shop/itemshopdeal", {{"shopItemId", 1}}), 1403);
    EXPECT_EQ(Code("shop/itemshopdeal", {{"shopItemId", 3}}), 1402) << "300 stones";
    EXPECT_EQ(Player().at("jewel"), 220);
}

TEST_F(ShopTest, PlayerDataNamesThePointShops) {
    const Json tabs = Ok("player/getdata").at("exchangeInfo");
    // All four tabs are listed, also the last one, whose release still lies ahead; the exchange
    // list for tab 4 is empty until then.
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs.at(0).at("tab_id"), 1);
    EXPECT_EQ(tabs.at(0).at("exchangeName"), "Farewell Exchange");
    EXPECT_EQ(tabs.at(3).at("releaseUtcTime"), 2100000000);
}

} // namespace
} // namespace drevan::sandbox
