// What an order comes to: its result once its time is over (one ward's, or several at once), a call-off before that, or
// an end at once bought with stones. Each settles the order and frees the ward, so that a call sent again finds nothing
// left to settle. A rescue is settled as it starts: it frees the units held in its ward, or its own units are held
// there too.

#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/bonuses.h"
#include "sandbox/invasion/orders.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"

namespace drevan::sandbox {
namespace {

// As the client reads them: each says to the player what went wrong.
namespace Code {
enum {
    ShortOfCredit = 1703,
    NoCaptive = 1704,
    TokenDisabled = 1705,
    NotOpen = 1707,
    NotOver = 1708,
    Over = 1709,
    NoOrder = 1713,
    ShortOfStones = 1302,
    ShortOfItems = 1303,
};
}

/// The category of the wards' rewards.
constexpr int kWeaponMaterial = 17;

// The client's outcomes; there is no 3.
enum Outcome { Failed = 0, Success = 1, GreatSuccess = 2, PerfectSuccess = 4 };

/// An outcome that `order-outcome` has set for the player's next result, in place of the draw.
struct ForcedOutcome {
    int outcome = -1;
};
STORED(ForcedOutcome, outcome);

const std::map<std::string, int> kOutcomes = {
    {"failed", Failed}, {"success", Success}, {"great", GreatSuccess}, {"perfect", PerfectSuccess}};

const Json& ResultSettings(World& world) {
    return InvasionSettings(world).at("orderResults");
}

/// A draw under the chance: the lower it falls, the better it went.
int DrawOutcome(Account& account, int successRate) {
    int& forced = account.State<ForcedOutcome>().outcome;
    if (forced >= 0) {
        return std::exchange(forced, -1);
    }
    const int draw = Roll(1, 100);
    if (draw > successRate) {
        return Failed;
    }
    if (draw * 10 <= successRate) {
        return PerfectSuccess;
    }
    return draw * 3 <= successRate ? GreatSuccess : Success;
}

/// 1 for a plain success, more for better ones, 0 for a failure.
int Multiplier(int outcome) {
    switch (outcome) {
    case Success: return 2;
    case GreatSuccess: return 3;
    case PerfectSuccess: return 4;
    default: return 0;
    }
}

Json Settle(Account& account, int ward, const Order& order, bool isRescue = false) {
    World& world = account.world();
    const Json& settings = ResultSettings(world);
    const Json* wardSettings = FindWard(world, ward);
    const int outcome = DrawOutcome(account, order.successRate);
    const int times = Multiplier(outcome);

    Json result = {{"areaNumber", ward},
                   {"result", outcome},
                   {"gainCoin", 0},
                   {"gainInvasionPoint", 0},
                   {"rescueUnitList", Json::array()},
                   {"jailedUnitList", Json::array()},
                   {"unitBonusResult", Json::array()},
                   {"gainItems", Json::array()},
                   {"gainQuestUnlock", Json::array()},
                   {"gainAreaEffect", Json::array()}};

    // Experience by the length of the order; half of it on a failure.
    const int experience =
        std::max(1, order.returnMinutes * settings.at("experiencePerMinute").get<int>()) / (outcome == Failed ? 2 : 1);
    result["gainUnitExprience"] = experience;
    for (const std::int64_t no : order.units) {
        const auto owned = account.units.find(no);
        if (owned == account.units.end()) {
            continue;
        }
        Unit* unit = &owned->second;
        GainUnitExperience(account, *unit, experience);
        result["unitBonusResult"].push_back(
            {{"unitNo", no}, {"experience", unit->experience}, {"level", unit->level}, {"gainExperience", experience}});
    }

    if (isRescue) {
        // A failed rescue leaves the held units where they are and its own beside them.
        if (outcome != Failed) {
            for (const Captive& captive : CaptivesIn(account, ward)) {
                result["rescueUnitList"].push_back({{"unitNo", captive.unitNo}});
            }
            Orders(account).captives.erase(ward);
        }
    } else {
        EndOrder(account, ward);
    }
    if (outcome == Failed) {
        const int minutes = settings.at("captiveMinutes");
        CaptureUnits(account, ward, order.units, minutes);
        for (const Captive& captive : CaptivesIn(account, ward)) {
            result["jailedUnitList"].push_back({{"unitNo", captive.unitNo}, {"escapeUtcTime", captive.escapeUtcTime}});
        }
        return result;
    }

    const int points = settings.at("points").get<int>() * times / 2;
    AddInvasionPoints(account, ward, std::uint64_t(points));
    result["gainInvasionPoint"] = points;
    const int coin = order.costCredit * times / 2;
    Grant(account, {Category::Money, 0, coin});
    result["gainCoin"] = coin;

    // The ward's own reward, more of it the better it went, and a stone now and then.
    std::vector<Goods> gained = {{kWeaponMaterial, wardSettings->at("reward"), times - 1}};
    if (outcome != Success) {
        gained.push_back({Category::Stone, 0, times});
    }
    for (const Goods& goods : gained) {
        Grant(account, goods);
        result["gainItems"].push_back({{"itemCategory", goods.category},
                                       {"itemId", goods.id},
                                       {"itemLevel", 0},
                                       {"amount", goods.amount},
                                       {"rewardRarity", goods.category == Category::Stone ? 1 : 0}});
    }
    // The best outcome lets the side hold the ward's streets for a while.
    if (outcome == PerfectSuccess) {
        const int until = world.now() + settings.at("effectMinutes").get<int>() * 60;
        const int ability = settings.at("effectAbility");
        AddWardEffect(world, ward, ability, until);
        result["gainAreaEffect"].push_back({{"areaNumber", ward}, {"effectId", ability}, {"expireUtcTime", until}});
    }
    return result;
}

Json ResultAnswer(Account& account, Json result) {
    return {{"orderResult", std::move(result)},
            {"player", PlayerJson(account)},
            {"items", ItemsJson(account)},
            {"units", UnitsJson(account)},
            {"invasionInfo", InvasionJson(account)}};
}

Order TakeOrder(Account& account, int ward) {
    const Order* order = FindOrder(account, ward);
    Require(order != nullptr, Code::NoOrder, "no order runs there");
    return *order;
}

Json Result(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    const Order order = TakeOrder(account, ward);
    Require(call.now() >= order.endUtcTime, Code::NotOver, "the order is still under way");
    return ResultAnswer(account, Settle(account, ward, order));
}

/// The results of several wards at once; every ward named must have an order that is over, or none is settled.
Json MultiResult(Call& call) {
    Account& account = call.account();
    Json results = Json::array();
    std::set<int> seen;
    for (const Json& dest : call.Parse<Json>("destsJson")) {
        const int ward = dest.at("areaNumber");
        Require(seen.insert(ward).second, Malformed, "a ward is named twice");
        const Order order = TakeOrder(account, ward);
        Require(call.now() >= order.endUtcTime, Code::NotOver, "an order is still under way");
        results.push_back(Settle(account, ward, order));
    }
    Require(!results.empty(), Malformed, "no ward is named");
    Json answer = ResultAnswer(account, {});
    answer.erase("orderResult");
    answer["orderResults"] = std::move(results);
    return answer;
}

Json ResultInTutorial(Call& call) {
    Json answer = Result(call);
    answer["descriptionIds"] = call.account().State<Invader>().guides;
    return answer;
}

Json Cancel(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    const Order order = TakeOrder(account, ward);
    // One that is over waits for its result, which a call-off would throw away.
    Require(call.now() < order.endUtcTime, Code::Over, "the order is over; its result waits");
    // The units come home; the credit that the order cost stays spent.
    EndOrder(account, ward);
    return {{"invasionInfo", InvasionJson(account)}};
}

/// The stones that ending an order at once costs: the dearer tier for the longer wait.
// The special boosts by their type.
constexpr int kForceReturn = 1;
constexpr int kForceRescue = 2;

/// What a special boost costs, as the client shows it: a forced return pays the last tier, in list order, whose
/// condition the time left still reaches, or else the first; every other boost its first tier.
Goods SpecialBoostPrice(World& world, int type, int secondsLeft) {
    for (const Json& boost : InvasionSettings(world).at("announced").at("exclusiveItemEffects")) {
        if (boost.at("type") != type) {
            continue;
        }
        const Json& tiers = boost.at("consumeItem");
        Require(!tiers.empty(), Malformed, "the special boost has no price");
        const Json* paid = &tiers.front();
        if (type == kForceReturn) {
            for (const Json& tier : tiers) {
                if (tier.value("condition", 0) <= secondsLeft) {
                    paid = &tier;
                }
            }
        }
        return {paid->at("consumeItemCategory"), paid->value("consumeItemId", 0), paid->at("consumeItemAmount")};
    }
    Require(false, Malformed, "the event has no such special boost");
    return {};
}

void PaySpecialBoost(Account& account, int type, int secondsLeft) {
    const Goods price = SpecialBoostPrice(account.world(), type, secondsLeft);
    Spend(account, price, price.category == Category::Stone ? Code::ShortOfStones : Code::ShortOfItems);
}

Json ForceEnd(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    const Order order = TakeOrder(account, ward);
    PaySpecialBoost(account, kForceReturn, std::max(0, order.endUtcTime - call.now()));
    return ResultAnswer(account, Settle(account, ward, order));
}

constexpr char kRescueToken[] = "rescue-start";

std::vector<std::int64_t> HeldUnits(const Account& account, int ward) {
    std::vector<std::int64_t> units;
    for (const Captive& captive : CaptivesIn(account, ward)) {
        units.push_back(captive.unitNo);
    }
    return units;
}

void CheckRescueWard(Account& account, int ward) {
    Require(!account.world().Shared<WarPhase>().preparing, Code::NotOpen);
    Require(FindWard(account.world(), ward) != nullptr, Malformed, "no ward has that number");
    Require(!CaptivesIn(account, ward).empty(), Code::NoCaptive, "no unit of the player is held there");
}

Json RescuePreview(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    CheckRescueWard(account, ward);
    const auto units = call.Parse<std::vector<std::int64_t>>("orderUnitsNoJson");
    CheckUnits(account, ward, units);
    const auto figures = DispatchFigures(account, ward, units, 0, true);
    Require(figures.has_value(), Code::NoCaptive, "the ward's level has no row");
    const int steps = AddedSteps(call, *figures);
    OrderFigures total = *figures;
    total.costCredit += AdditionalCost(call, steps);
    total.successRate = std::min(100, total.successRate + steps);
    Require(account.coin >= total.costCredit, Code::ShortOfCredit);
    OrderBook& book = Orders(account);
    book.preview = {IssueToken(account, kRescueToken),
                    ward,
                    units,
                    0,
                    total.costCredit,
                    total.returnMinutes,
                    total.successRate,
                    steps};
    return {{"costCredit", total.costCredit},
            {"returnMinutes", total.returnMinutes},
            {"successRate", total.successRate},
            {"orderStartToken", book.preview.token},
            {"invasionInfo", InvasionJson(account)}};
}

Json RescueStart(Call& call) {
    Account& account = call.account();
    OrderBook& book = Orders(account);
    // Each preview starts one rescue; a dispatch's token is no rescue's.
    UseToken(account, kRescueToken, call.String("orderStartToken"), Code::TokenDisabled);
    const OrderPreview preview = std::exchange(book.preview, {});
    Require(!preview.token.empty(), Code::TokenDisabled);
    CheckRescueWard(account, preview.ward);
    CheckUnits(account, preview.ward, preview.units);
    Spend(account, {Category::Money, 0, preview.costCredit}, Code::ShortOfCredit);
    const Order rescue{
        preview.units,   0, call.now(), call.now(), preview.successRate, preview.costCredit, preview.returnMinutes,
        preview.addSteps};
    return ResultAnswer(account, Settle(account, preview.ward, rescue, true));
}

Json ForceRescue(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    CheckRescueWard(account, ward);
    PaySpecialBoost(account, kForceRescue, 0);
    Json result = {{"areaNumber", ward},
                   {"result", Success},
                   {"gainCoin", 0},
                   {"gainInvasionPoint", 0},
                   {"gainUnitExprience", 0},
                   {"rescueUnitList", Json::array()},
                   {"jailedUnitList", Json::array()},
                   {"unitBonusResult", Json::array()},
                   {"gainItems", Json::array()},
                   {"gainQuestUnlock", Json::array()},
                   {"gainAreaEffect", Json::array()}};
    for (const std::int64_t no : HeldUnits(account, ward)) {
        result["rescueUnitList"].push_back({{"unitNo", no}});
    }
    Orders(account).captives.erase(ward);
    return ResultAnswer(account, std::move(result));
}

std::string SetOutcome(World& world, Words& words) {
    const auto outcome = kOutcomes.find(words.Next());
    Require(outcome != kOutcomes.end(), Malformed, "the outcomes are failed, success, great and perfect");
    CurrentAccount(world).State<ForcedOutcome>().outcome = outcome->second;
    return "";
}

const Route routes[] = {
    {"order/result/single", Result},     {"order/result/single/result/tutorial", ResultInTutorial},
    {"order/result/multi", MultiResult}, {"order/cancel", Cancel},
    {"order/force/result", ForceEnd},    {"order/start/rescue/preview", RescuePreview},
    {"order/start/rescue", RescueStart}, {"order/force/rescue", ForceRescue},
};

const Command outcome("order-outcome failed|success|great|perfect",
                      "settles the player's next order result so, in place of the draw", SetOutcome);

} // namespace
} // namespace drevan::sandbox
