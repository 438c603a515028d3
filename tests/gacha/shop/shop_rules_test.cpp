/*
 * Checks the rules of the shops without opening their pages: how many of an item may be bought,
 * the texts for stock and possession, the order and filters of the rows, and what a bundle says
 * about itself. Most tests build server rows by hand, turn them into shop items and set the
 * player's possessions through the fixture, because limits and texts are worked out from both. The
 * last tests need no player and check plain arithmetic and the catalog lists made on the client.
 */
#include "api/time/time_manager.h"
#include "data/text/localize.h"
#include "gacha/shop/catalog/shop_catalog.h"
#include "gacha/shop/dialogs/shop_catalog_select_dialog.h"
#include "gacha/shop/model/exchange_shop_product.h"
#include "gacha/shop/model/item_shop_product.h"
#include "gacha/shop/model/shop_catalog_list.h"
#include "gacha/shop/model/shop_purchase_calls.h"
#include "gacha/shop/model/shop_utility.h"
#include "gacha/shop/shop_asset_data.h"
#include "invasion/model/invasion_info.h"
#include "support/master_data_fixture.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using Row = Response_exchange_getlist::ExchangeItemList;
using ItemRow = Response_item_getlist::ShopItemList;

constexpr int kPoint = 3001, kFork = 4001, kTea = 2001, kNotes = 6001;
constexpr int kPoints = int(ItemKind::ZoPoint), kResonance = int(ItemKind::ResonanceMaterial);

// The category comes first here although the struct starts with the id. Both are ints, so swapped
// arguments would compile unnoticed.
Shop::ShopPackage Package(int category, int id, int amount) {
    return {.itemId = id, .itemCategory = category, .itemAmount = amount};
}

// A row priced in kPoint and on sale at whatever time the test runs. A limit of 0 means unlimited
// stock, not sold out.
Row Exchange(int id, int price, Shop::ShopPackage gives, int limit = 0) {
    Row row;
    row.exchangeItemId = id;
    row.consumeItemPackage = std::vector{Package(kPoints, kPoint, price)};
    row.getItemPackage = gives;
    row.limit = limit;
    row.releaseUtcTime = 0;
    row.expireUtcTime = TimeManager::PermanentTime;
    return row;
}

std::vector<int> Ids(const std::vector<Shop::ExchangeShopItem>& items) {
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item.exchangeItemId);
    }
    return ids;
}

class ShopRulesTest : public MasterDataFixture {
protected:
    // Replaces the possessions rather than adding to them, so items from an earlier call in the
    // same test are gone.
    void Own(std::vector<SeverItemData> items) { Player().SetItemList(items); }
    static Shop::ExchangeShopItem Item(const Row& row) { return Shop::ExchangeShopItem(row, 0); }
};

TEST_F(ShopRulesTest, TheMostThatMayBeExchangedIsBoundByPriceStockAndRoom) {
    // The first line is the situation, the second the expected results. GetMaxPurchase looks at
    // price and the cap of 99, CalculatePurchaseItem adds the stock, and CalculateExchangeNum adds
    // the room left for the item as well.
    struct Case {
        int owned, price, stock, alreadyHeld, package;
        int maxPurchase, exchange, purchase;
    };
    const Case cases[] = {
        {250, 100, 0, 0, 1, 2, 2, 2},      // the price alone
        {10000, 1, 0, 0, 1, 99, 99, 99},   // at most 99 at once
        {10000, 1, 5, 996, 1, 99, 3, 5},   // room for three below 999; the button goes by stock and price
        {10000, 1, 0, 995, 10, 99, 0, 99}, // no room for a package of ten
        {10000, 1, 0, 0, 0, 99, 0, 99},    // a package of nothing is nothing to sell
    };
    for (const Case& c : cases) {
        Own({{.itemId = kPoint, .category = kPoints, .amount = c.owned},
             {.itemId = kFork, .category = kResonance, .amount = c.alreadyHeld}});
        // With 996 held and a cap of 999 there is room for 3, fewer than the stock of 5. With 995
        // held the room is 4, and 4 / 10 gives no whole package. A package of 0 must be caught
        // before that division.
        const auto item = Item(Exchange(1, c.price, Package(kResonance, kFork, c.package), c.stock));
        EXPECT_EQ(PointShopUtility::GetMaxPurchase(item), c.maxPurchase) << c.owned << "/" << c.price;
        EXPECT_EQ(PointShopUtility::CalculateExchangeNum(item), c.exchange) << c.alreadyHeld << "+" << c.package;
        EXPECT_EQ(PointShopUtility::CalculatePurchaseItem(item), c.purchase);
    }
    // A price item of count 0 does not limit.
    Own({{.itemId = kPoint, .category = kPoints, .amount = 3}});
    Row row = Exchange(1, 1, Package(kResonance, kFork, 1));
    // The player owns none of 3002, so counting this price would give 0 or divide by zero.
    // Skipping it leaves 3 points at 1 each, which is 3.
    row.consumeItemPackage->push_back(Package(kPoints, 3002, 0));
    EXPECT_EQ(PointShopUtility::GetMaxPurchase(Item(row)), 3);
}

TEST_F(ShopRulesTest, PossessionTextsAndStockTexts) {
    Own({{.itemId = kFork, .category = kResonance, .amount = 998}});
    const ItemData fork(ItemKind::ResonanceMaterial, kFork, 1);
    // The text shows the amount after the exchange: 998 + 1 lands exactly on the limit and is red,
    // while 998 + 2 is over it and stays plain.
    EXPECT_EQ(ShopUtility::GetPossessText(fork, 1), "<color=red>999</color> / 999");
    EXPECT_EQ(ShopUtility::GetPossessText(fork, 2), "1000 / 999");
    Own({{.itemId = kFork, .category = kResonance, .amount = 1001}});
    // The room is not cut off at 0: 999 - 1001 gives -2, so a caller has to expect a negative
    // number.
    EXPECT_EQ(ShopUtility::GetRemainPossess(fork), -2);

    auto limited = Item(Exchange(1, 1, Package(kResonance, kFork, 1), 5));
    limited.exchangeCount = 2;
    EXPECT_EQ(PointShopUtility::GetStoreText(limited, 0), "3");
    // The second argument is the number chosen so far: a limit of 5 less 2 exchanged leaves 3, and
    // choosing those 3 leaves 0, shown in red.
    EXPECT_EQ(PointShopUtility::GetStoreText(limited, 3), "<color=red>0</color>");
    limited.exchangeCount = 7;
    // More exchanges than the limit, 7 against 5, count as an empty stock and not as -2.
    EXPECT_EQ(limited.GetStore(), 0);
    EXPECT_FALSE(limited.IsStore());
    // Without a limit the fixed text is shown and the 4 chosen are not subtracted.
    EXPECT_EQ(PointShopUtility::GetStoreText(Item(Exchange(1, 1, Package(kResonance, kFork, 1))), 4),
              Localize("HO_SHP_PNT_04"));
}

TEST_F(ShopRulesTest, ATabNumbersItsValidRowsAndSortsThem) {
    Response_exchange_getlist::ExchangeGetList tab;
    tab.tabId = 3;
    Row invalid = Exchange(20, 1, Package(kResonance, kFork, 1));
    // An empty price list, not a missing one, is what makes this row invalid.
    invalid.consumeItemPackage = std::vector<Shop::ShopPackage>{};
    // On sale, but its single piece is used up by the record given to the product below, so two
    // rules pull it in opposite directions.
    Row soldOutSale = Exchange(30, 1, Package(kResonance, kFork, 1), 1);
    soldOutSale.isSale = 1;
    Row fresh = Exchange(40, 1, Package(kResonance, kFork, 1));
    fresh.isFeature = 1;
    // The end time goes with isFeature, and a permanent one keeps the row new whenever the test
    // runs.
    fresh.featureExpireUtcTime = TimeManager::PermanentTime;
    Row sale = Exchange(50, 1, Package(kResonance, kFork, 1));
    sale.isSale = 1;
    Row heavyTea = Exchange(60, 1, Package(int(ItemKind::Expendable), kTea, 1));
    heavyTea.displayWeight = 10;
    Row lightTea = Exchange(70, 1, Package(int(ItemKind::Expendable), kTea, 1));
    lightTea.displayWeight = 5;
    tab.exchangeItemList = std::vector{
        Exchange(10, 1, Package(kResonance, kFork, 1)), invalid, soldOutSale, fresh, sale, heavyTea, lightTea};

    // The counts are matched to rows by id, and the record for 99, which has no row, is ignored.
    ExchangeShopProduct product(tab, {{.exchangeItemId = 30, .executeCount = 1}, {.exchangeItemId = 99}});
    // Numbers start at 0: row 10 takes 0, the invalid row 20 is dropped, and so 30 gets 1.
    EXPECT_EQ(product.Find(30)->no, 1) << "the invalid row takes no number";
    EXPECT_EQ(product.Find(30)->exchangeCount, 1);
    EXPECT_EQ(product.Find(20), nullptr);

    // No sort entries: every kind's number is its own plus one, so Expendable (10) comes before Resonance (14).
    product.Sort(TimeManager::GetNowUtcTimeConvertToOffset(), PointShopAssetData().CreateSortIndex());
    // The sale 50 leads, then the new 40, then the tea with the lower weight first, 5 before 10,
    // then the fork. Sold out outweighs the sale mark, so 30 comes last.
    EXPECT_EQ(Ids(product.GetShopItems()), (std::vector{50, 40, 70, 60, 10, 30}));
    EXPECT_EQ(product.filterAttr(), 1 | 2 | 32);
    // The filter keeps the sorted order and does not drop what is sold out.
    EXPECT_EQ(Ids(product.GetShopItems(PointShopUtility::ConvAttr(int(PointShopUtility::Filter::Sale)))),
              (std::vector{50, 30}));
    // Three bits are set in the attribute, but the count is 2.
    EXPECT_EQ(PointShopUtility::GetFilterNum(product.filterAttr()), 2);

    Shop::ExchangeShopItem item;
    // Bit 1 is added by SetFilter itself, so 16 reads back as 16 | 1 = 17.
    item.SetFilter(16);
    EXPECT_EQ(item.Filter(), 17);
}

TEST_F(ShopRulesTest, ItemShopProductsComeNewThenByPriority) {
    const auto row = [](int id, int priority, bool isNew = false) {
        ItemRow r;
        r.id = id;
        r.displayPriority = priority;
        r.isFeature = isNew;
        r.featureExpireUtcTime = TimeManager::PermanentTime;
        r.expireUtcTime = TimeManager::PermanentTime;
        r.packageItems = std::vector{Package(int(ItemKind::Expendable), kTea, 1)};
        return r;
    };
    // The highest priority of them all, to show that a row without packages is left out and not
    // merely sorted low.
    ItemRow noPackages = row(9, 99);
    noPackages.packageItems.reset();
    ItemShopProduct product({row(1, 5), row(2, 9), row(3, 9), noPackages, row(4, 1, true)}, {});
    product.Sort(TimeManager::GetNowUtcTimeConvertToOffset());
    std::vector<int> ids;
    for (const auto& item : product.GetShopItems()) {
        ids.push_back(item.exchangeItemId);
    }
    // The new row 4 leads despite its priority of 1. After it the higher number comes first, the
    // reverse of the exchange's weights, and 2 and 3 with equal priority keep their given order.
    EXPECT_EQ(ids, (std::vector{4, 2, 3, 1}));
}

TEST_F(ShopRulesTest, ABundleShowsItselfAndEveryItemItGives) {
    Own({{.itemId = kNotes, .category = int(ItemKind::BuildupMaterial), .amount = 7}});
    ItemRow bundle;
    bundle.name = "Kit";
    bundle.resourceId = "item_bundle";
    // The braces show that the description is not treated as a format string, which would replace
    // {0} or fail on it.
    bundle.description = "For {0} long shifts";
    bundle.packageItems = std::vector{Package(int(ItemKind::BuildupMaterial), kNotes, 5), Package(kPoints, kPoint, 2)};
    const Shop::ItemShopItem kit(bundle, 0);
    // With a picture of its own the bundle is shown as itself, under the kind Various and its own
    // name.
    EXPECT_EQ(kit.displayItem.category, ItemKind::Various);
    EXPECT_EQ(kit.displayItem.name, "Kit");
    const std::string text = kit.displayItem.GetItemExplanation();
    EXPECT_THAT(text, testing::StartsWith("For {0} long shifts\n"));
    // The line for the notes names the 7 owned, the item and the 5 given, in that order.
    EXPECT_THAT(
        text, testing::HasSubstr(Localize("HO_SHP_ITM_03", 7, ItemData(ItemKind::BuildupMaterial, kNotes, 5).name, 5)));

    bundle.resourceId.clear();
    EXPECT_EQ(Shop::ItemShopItem(bundle, 0).displayItem.category, ItemKind::BuildupMaterial) << "its first package";
}

TEST_F(ShopRulesTest, ABattlePlansTextWithBracesKeepsThemAndTheOwnedCountGoesBeforeItsAbility) {
    // A text key that the table lacks shows as itself, braces and all.
    ItemInfo braced = *MasterData().GetItemInfo(8001);
    // Only the text key of the copy changes, so the item stays a battle plan with its ability.
    braced.textTag = "Plan {0} of {1}";
    MasterData().itemInfos.Put(braced);
    Own({{.itemId = 8001, .category = int(ItemKind::BattlePlanMaterial), .amount = 2}});
    ItemRow plan;
    plan.packageItems = std::vector{Package(int(ItemKind::BattlePlanMaterial), 8001, 1)};
    const Shop::ItemShopItem item(plan, 0);

    std::string ability;
    ASSERT_TRUE(ItemData(ItemKind::BattlePlanMaterial, 8001, 1).TryGetBattlePlanExplanation("|", ability));
    // The expected ability is what follows the separator. If there were none, find would give
    // npos, npos + 1 wraps to 0, and the whole text would be kept.
    ability = ability.substr(ability.find('|') + 1);
    EXPECT_EQ(item.displayItem.GetItemExplanation(),
              "Plan {0} of {1}" + Localize("HO_SHP_ITM_02", 2, "") + "\n\n" + ability);
}

TEST_F(ShopRulesTest, ASoulRecoveryWithNoWardChosenIsForNothingInParticular) {
    // SetSoulTarget is given just the request, so the invasion id has to be in the shared invasion
    // data before the call.
    Invasion().invasionId = 31;
    ApiController::Request_purchase_common request;
    ShopCatalog::SetSoulTarget(request);
    EXPECT_EQ(request.invasionId, 31);
    EXPECT_EQ(request.targetContentType, 0);
    EXPECT_EQ(request.targetContentId, 0);
}

TEST(ShopQuantities, ExtensionStepsAreBoundBySlotsAndStonesAndCountsWrap) {
    struct Case {
        int freeSlots, stones, bound;
    };
    // One step takes five slots and one stone, and the smaller bound wins: 20 / 5 = 4 with 10
    // stones gives 4, 50 / 5 = 10 with 3 stones gives 3. The remainder is dropped, so 4 free slots
    // give no step.
    for (const Case c : {Case{20, 10, 4}, Case{50, 3, 3}, Case{6, 10, 1}, Case{4, 10, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(ShopCatalogSelectDialog::StepBound(c.freeSlots, c.stones), c.bound) << c.freeSlots << " " << c.stones;
    }
    // Counts run from 1 to the maximum and wrap at both ends: one past 4 is 1, one below 1 is 4.
    // With a maximum of 1 the count stays at 1.
    EXPECT_EQ(ShopUtility::WrapCount(5, 4), 1);
    EXPECT_EQ(ShopUtility::WrapCount(0, 4), 4);
    EXPECT_EQ(ShopUtility::WrapCount(2, 1), 1);
    EXPECT_EQ(ShopUtility::WrapCount(3, 5), 3);
}

TEST(ShopCatalogList, RecoveriesAndExtensionsAreBuiltOnTheClient) {
    const auto rows = [](ShopCatagoryType category) {
        Shop_catalogList list;
        const Request_shop_catalogList request(category);
        list.CreateMasterData(&request);
        std::vector<int> ids;
        for (const ShopItemData& row : list.shopItems.value_or(std::vector<ShopItemData>{})) {
            EXPECT_EQ(row.currency, 2);
            EXPECT_EQ(row.price, 1);
            ids.push_back(row.shopItem.id);
        }
        // Whether a list was made is returned apart from the ids, since a missing list and an
        // empty one would both give no ids.
        return std::pair(list.shopItems.has_value(), ids);
    };
    EXPECT_EQ(rows(ShopCatagoryType::Recover), std::pair(true, std::vector{6000001, 6000002}));
    EXPECT_EQ(rows(ShopCatagoryType::Extension), std::pair(true, std::vector{7000001, 7000003}));
    EXPECT_EQ(rows(ShopCatagoryType::Special), std::pair(false, std::vector<int>{}));
}

} // namespace
} // namespace drevan
