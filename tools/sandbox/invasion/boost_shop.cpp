// The boost shop: its offers, and a purchase, which is paid once and puts the boost in use for a while.
#include "sandbox/core/contributions.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/invasion/bonuses.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

namespace Code {
enum {
    ShortOfStones = 1302,
    ShortOfItems = 1303,
    NoSuchOffer = 1801,
    InUse = 1802,
};
}

const Json& Offers(World& world) {
    return InvasionSettings(world).at("boostShop");
}

Json GetList(Call& call) {
    const int now = call.now();
    Json offers = Json::array();
    for (const Json& offer : Offers(call)) {
        Json shown = offer;
        // Each offer stands for the whole event.
        shown["releaseUtcTime"] = now - 86'400;
        shown["expireUtcTime"] = now + 86'400 * 28;
        offers.push_back(std::move(shown));
    }
    return {{"itemEffects", std::move(offers)}};
}

Json Deal(Call& call) {
    Account& account = call.account();
    Require(call.Int("invasionId") == InvasionId(call), Malformed, "not the event of now");
    const int id = call.Int("effectShopId");
    const Json* found = nullptr;
    for (const Json& offer : Offers(call)) {
        if (offer.at("id") == id) {
            found = &offer;
        }
    }
    Require(found != nullptr, Code::NoSuchOffer, "the shop has no such offer");
    const Json& offer = *found;
    // A boost runs out before the same one is bought again.
    Require(!IsBoostInUse(account, id), Code::InUse, "that boost is in use");
    const Goods price{offer.at("consumeItemCategory"), offer.value("consumeItemId", 0), offer.at("consumeItemAmount")};
    Spend(account, price, price.category == Category::Stone ? Code::ShortOfStones : Code::ShortOfItems);
    AddBoostInUse(account, offer.at("contentId"), offer.at("effectId"), id,
                  call.now() + offer.at("effectMinutes").get<int>() * 60);
    return {{"coin", account.coin},
            {"player", PlayerJson(account)},
            {"items", ItemsJson(account)},
            {"invasionInfo", InvasionJson(account)}};
}

const Route routes[] = {{"itemeffectshop/getlist", GetList}, {"itemeffectshop/deal", Deal}};

} // namespace
} // namespace drevan::sandbox
