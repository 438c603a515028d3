/*
 * Lists and sells the products of two shops that share one table document. A list call keeps the
 * entries that are open and adds the player's counts. A deal finds the entry, checks its period
 * and limit, spends the price, grants the goods and raises the count. It then answers with the
 * player data overlaid with a freshly built list, so balances and counts show the state after the
 * purchase. The counts sit in one stored state per account, with a separate map for each shop.
 */
#include <algorithm>

#include "engine/core/strings.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

// The point shops and the item shop: products of "sandbox_shops", paid with what the player owns, with the number
// of times each has been taken, which is what their limits count.
namespace drevan::sandbox {
namespace {

constexpr int kOutOfDate = 1401, kShortage = 1402, kLimit = 1403, kNoItem = 1404;
// The largest quantity one exchange call may ask for. The item shop sells one product a call and
// has no use for it.
constexpr int kMostAtOnce = 99;

/// How often the player has taken each product, by the product's id; the two shops number theirs apart.
struct ShopCounts {
    std::map<int, int> exchanged;
    std::map<int, int> bought;
};
STORED(ShopCounts, exchanged, bought);

// Handed out by reference because FindExchange returns pointers into this document; a copy would
// leave them dangling.
const Json& Shops(World& world) {
    return world.tables().Document("sandbox_shops");
}

// Both ends are inclusive: with release 100 and expire 200 the entry is open at 100 and at 200,
// and closed at 201. A missing release counts as 0 and a missing expire as forever.
bool IsOpen(const World& world, const Json& period) {
    return period.value("release", 0) <= world.now() && world.now() <= period.value("expire", World::kForever);
}

// The amount is that of a single purchase. Only the category is required; `at` throws when it is
// absent, while the other members have defaults.
Json Package(const Json& goods) {
    return {{"itemId", goods.value("id", 0)},
            {"itemCategory", goods.at("category")},
            {"itemAmount", goods.value("amount", 1)},
            {"itemLevel", goods.value("level", 0)}};
}

// Scales the amount for a purchase of several at once: an entry of 3 taken 4 times becomes 12.
// Prices and goods both pass through here, so they grow in step.
Goods ToGoods(const Json& goods, int times) {
    return {goods.at("category"), goods.value("id", 0), goods.value("amount", 1) * times, goods.value("level", 1)};
}

// Both shops report their counts under the same member names, so the item shop's product ids also
// go out as `exchangeItemId`. The map's order makes the list ascend by id.
Json Limits(const std::map<int, int>& counts) {
    Json limits = Json::array();
    for (const auto& [id, count] : counts) {
        limits.push_back({{"exchangeItemId", id}, {"executeCount", count}});
    }
    return limits;
}

// The exchange.

Json TabJson(const Json& tab, World& world) {
    Json products = Json::array();
    // Products outside their own period are listed too, with their times; it is Exchange that
    // refuses to sell them.
    for (const Json& product : tab.at("products")) {
        Json prices = Json::array();
        for (const Json& price : product.at("price")) {
            prices.push_back(Package(price));
        }
        // The price is a list whose entries are all paid together, while what the product gives is
        // a single package.
        products.push_back({{"exchangeItemId", product.at("id")},
                            {"consumeItemPackage", prices},
                            {"getItemPackage", Package(product.at("gives"))},
                            {"isFeature", product.value("feature", false) ? 1 : 0},
                            {"featureExpireUtcTime", World::kForever},
                            {"limit", product.value("limit", 0)},
                            {"isSale", product.value("sale", false) ? 1 : 0},
                            {"parentExchangeItemId", 0},
                            {"discountRate", 0},
                            {"displayWeight", product.value("weight", 0)},
                            {"releaseUtcTime", product.value("release", 0)},
                            // A product is on sale no longer than its shop is open.
                            {"expireUtcTime", std::min(product.value("expire", World::kForever),
                                                       tab.value("expire", World::kForever))}});
    }
    return {{"tabId", tab.at("tabId")}, {"exchangeName", world.Text(tab.at("name"))}, {"exchangeItemList", products}};
}

/// The open tabs, or the one asked for.
Json ExchangeAnswer(Account& account, std::optional<int> onlyTab) {
    World& world = account.world();
    Json tabs = Json::array();
    for (const Json& tab : Shops(world).at("exchange")) {
        // Asking for a tab that is closed or does not exist yields an empty list, not a refusal.
        if (IsOpen(world, tab) && (!onlyTab || tab.at("tabId") == *onlyTab)) {
            tabs.push_back(TabJson(tab, world));
        }
    }
    // The counts cover every exchange product the player has an entry for, even when only one tab
    // was asked for.
    return {{"exchange", tabs}, {"userExchangeInfo", Limits(account.State<ShopCounts>().exchanged)}};
}

Json ExchangeList(Call& call) {
    return ExchangeAnswer(call.account(), std::nullopt);
}

Json ExchangeTab(Call& call) {
    const std::optional<int> tab = ParseInt(call.pathTail());
    // Without this check a tail that is not a number would go on as an empty optional, which
    // ExchangeAnswer reads as a request for all tabs.
    Require(tab.has_value(), kNoItem);
    return ExchangeAnswer(call.account(), tab);
}

/// The product and its open tab.
std::pair<const Json*, const Json*> FindExchange(World& world, int id) {
    // Closed tabs are searched as well, so that Exchange can answer kOutOfDate for them and keep
    // kNoItem for an id that is in no tab. The first match wins.
    for (const Json& tab : Shops(world).at("exchange")) {
        for (const Json& product : tab.at("products")) {
            if (product.at("id") == id) {
                return {&tab, &product};
            }
        }
    }
    return {nullptr, nullptr};
}

Json Exchange(Call& call) {
    Account& account = call.account();
    const int id = call.Int("exchangeItemId");
    const int times = call.Int("exchangeItemNum", 1, kMostAtOnce);
    const auto [tab, product] = FindExchange(call, id);
    Require(product != nullptr, kNoItem);
    // The tab and the product have periods of their own, and either may end first.
    Require(IsOpen(call, *tab) && IsOpen(call, *product), kOutOfDate);
    // A product not taken before starts at 0 here. The reference is kept until the count is raised
    // below, which is sound because a std::map does not move its entries when others are inserted.
    int& taken = account.State<ShopCounts>().exchanged[id];
    const int limit = product->value("limit", 0);
    // A limit of 0 means none. With limit 5 and 3 taken, 2 more pass and 3 more are refused as a
    // whole; a request is never cut down to what is left.
    Require(limit == 0 || taken + times <= limit, kLimit);
    const Json& gives = product->at("gives");
    // Each time needs one free place: with 98 units and room for 100, 2 pass and 3 do not. This
    // has to come before the spending, so that a full box costs the player nothing.
    Require(gives.at("category") != Category::Unit || std::ssize(account.units) + times <= account.unitMaxNo, kLimit);
    for (const Json& price : product->at("price")) {
        Spend(account, ToGoods(price, times), kShortage);
    }
    // Units are added one by one, one for each time, which is what the room check counted. Other
    // goods are granted as a single multiplied amount.
    if (gives.at("category") == Category::Unit) {
        for (int i = 0; i < times; ++i) {
            AddUnit(account, gives.at("id"), gives.value("level", 1));
        }
    } else {
        Grant(account, ToGoods(gives, times));
    }
    // Raised only after payment, so a refused one does not count against the limit, and before the
    // answer is built, so that the answer shows the new count.
    taken += times;
    Json answer = PlayerDataJson(account);
    // A merge patch joins objects member by member but replaces arrays whole, so the fresh lists
    // take the place of any of the same name.
    answer.merge_patch(ExchangeAnswer(account, std::nullopt));
    return answer;
}

// The item shop.

Json ItemJson(const Json& product, World& world) {
    Json packages = Json::array();
    for (const Json& package : product.at("packages")) {
        packages.push_back(Package(package));
    }
    // An absent field gives an empty string and skips the text lookup.
    const auto text = [&](const char* field) {
        return product.contains(field) ? world.Text(product.at(field)) : std::string();
    };
    return {{"id", product.at("id")},
            {"name", text("name")},
            {"resourceId", product.value("resourceId", "")},
            {"description", text("description")},
            {"consumeItemCategory", product.at("price").at("category")},
            {"consumeItemAmount", product.at("price").at("amount")},
            {"packageItems", packages},
            {"isFeature", product.value("feature", false) ? 1 : 0},
            {"featureExpireUtcTime", World::kForever},
            {"limit", product.value("limit", 0)},
            {"releaseUtcTime", product.value("release", 0)},
            {"expireUtcTime", product.value("expire", World::kForever)},
            {"displayPriority", product.value("priority", 0)}};
}

/// The deal names the products' list otherwise than the list call does.
Json ItemShopAnswer(Account& account, const char* listName) {
    World& world = account.world();
    Json items = Json::array();
    for (const Json& product : Shops(world).at("items")) {
        // Closed products are left out here, unlike in the exchange, where they are listed within
        // an open tab.
        if (IsOpen(world, product)) {
            items.push_back(ItemJson(product, world));
        }
    }
    return {{listName, items}, {"userExchangeInfo", Limits(account.State<ShopCounts>().bought)}};
}

Json ItemShopList(Call& call) {
    return ItemShopAnswer(call.account(), "items");
}

Json ItemShopDeal(Call& call) {
    Account& account = call.account();
    const int id = call.Int("shopItemId");
    const Json& items = Shops(call).at("items");
    const auto product = std::ranges::find_if(items, [id](const Json& item) { return item.at("id") == id; });
    Require(product != items.end(), kNoItem);
    Require(IsOpen(call, *product), kOutOfDate);
    int& bought = account.State<ShopCounts>().bought[id];
    const int limit = product->value("limit", 0);
    // One is bought a call, so a plain comparison will do: with limit 3 the purchase passes at 2
    // bought and is refused at 3.
    Require(limit == 0 || bought < limit, kLimit);
    const Json& price = product->at("price");
    // A price here is one category and one amount, with 0 as the item id; it cannot name a
    // particular item as the exchange's prices can.
    Spend(account, {price.at("category"), 0, price.at("amount")}, kShortage);
    for (const Json& package : product->at("packages")) {
        // The packages belong to one product and are granted together, each with its own amount.
        Grant(account, ToGoods(package, 1));
    }
    ++bought;
    Json answer = PlayerDataJson(account);
    answer.merge_patch(ItemShopAnswer(account, "exchange"));
    return answer;
}

const Route routes[] = {
    {"exchange/getlist", ExchangeList},     {"exchange/getlist/Index/*", ExchangeTab}, {"exchange/deal", Exchange},
    {"shop/itemshopgetlist", ItemShopList}, {"shop/itemshopdeal", ItemShopDeal},
};

/// The tabs that the shop top shows an entrance for.
const PlayerDataShare share([](Account& account, Json& data) {
    World& world = account.world();
    Json tabs = Json::array();
    // Takes every tab, open or not, and leaves the times for the client to judge, whereas
    // ExchangeAnswer drops the closed ones.
    for (const Json& tab : Shops(world).at("exchange")) {
        tabs.push_back({{"tab_id", tab.at("tabId")},
                        {"category", tab.at("category")},
                        {"exchangeName", world.Text(tab.at("name"))},
                        {"releaseUtcTime", tab.value("release", 0)},
                        {"expireUtcTime", tab.value("expire", World::kForever)}});
    }
    data["exchangeInfo"] = tabs;
});

} // namespace
} // namespace drevan::sandbox
