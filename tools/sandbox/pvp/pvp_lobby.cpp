#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/pvp/pvp_state.h"

// The PvP top page's calls: the player's standing in the season, the area they join it in, and the cradle boosts they
// use.
namespace drevan::sandbox {
namespace {

constexpr int kCradleAppearanceRate = 15, kCradleOpenRate = 16, kNotEnoughItems = 1600;

Json GetData(Call& call) {
    call.Int("invasionId");
    const int pvpId = call.Int("pvpId");
    RequireSeason(call, pvpId);
    Account& account = call.account();
    const Json none = {{"subject", ""}, {"body", ""}};
    Json answer = {{"pvpId", pvpId},
                   {"player", PvPPlayerJson(account)},
                   {"pvpTreasures", TreasuresJson(account)},
                   {"rateChange", {{"isRateConfirmed", 1}}},
                   {"rankingReward", none},
                   {"rateBonusReward", none}};
    if (Json next = NextReachedRewardJson(account); !next.is_null()) {
        answer["nextReachedReward"] = std::move(next);
    }
    return answer;
}

/// Joins the season in a ward of it, or moves to another.
Json SaveArea(Call& call) {
    call.Int("invasionId");
    RequireSeason(call, call.Int("pvpId"));
    const int area = call.Int("areaNumber");
    Require(IsPvPWard(call, area), Malformed, "not a ward of the season");
    PvPPlayer& pvp = PlayerOf(call.account());
    pvp.status = 1;
    pvp.area = area;
    return {{"player", PvPPlayerJson(call.account())}};
}

/// Uses cradle boosts: their time adds up by the amount, and replaces what runs of the same kind.
Json UseItem(Call& call) {
    Account& account = call.account();
    const int id = call.Int("itemId");
    const int amount = call.Int("itemAmount", 1, 99);
    const Json* item = call.tables().Find("ItemTable", id);
    Require(item != nullptr, Malformed, "no such item");
    const int kind = item->at("kind");
    Require(kind == kCradleAppearanceRate || kind == kCradleOpenRate, Malformed, "not an item to use");
    Require(call.Int("itemCategory") == kind, Malformed, "the item is of another category");
    Spend(account, {kind, id, amount}, kNotEnoughItems);
    const int minutes = PvPSettings(call).at("itemMinutes");
    const std::vector<int> parameters = item->value("parameters", std::vector<int>{});
    account.State<PvPItemEffects>().inUse[kind] = {.itemId = id,
                                                   .category = kind,
                                                   .effectType = parameters.empty() ? 0 : parameters.front(),
                                                   .startUtcTime = call.now(),
                                                   .endUtcTime = call.now() + minutes * 60 * amount};
    return {{"player", PlayerJson(account)}, {"items", ItemsJson(account)}, {"itemEffects", ItemEffectsJson(account)}};
}

const Route routes[] = {
    {"pvp/getdata", GetData, Effect::Reads},
    {"pvp/savearea", SaveArea},
    {"player/useitem/common", UseItem},
};

} // namespace
} // namespace drevan::sandbox
