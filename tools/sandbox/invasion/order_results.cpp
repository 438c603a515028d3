// What an order comes to: its result once its time is over (one ward's, or several at once), a call-off before that, or
// an end at once bought with stones. Each settles the order and frees the ward, so that a call sent again finds nothing
// left to settle.

#include "sandbox/core/chance.h"
#include "sandbox/core/command.h"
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

namespace Code {
enum {
    NoOrder = 1702,
    NotOver = 1704,
    ShortOfStones = 1302,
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

Json Settle(Account& account, int ward, const Order& order) {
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

    EndOrder(account, ward);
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
    Require(call.now() < order.endUtcTime, Code::NotOver, "the order is over; its result waits");
    // The units come home; the credit that the order cost stays spent.
    EndOrder(account, ward);
    return {{"invasionInfo", InvasionJson(account)}};
}

/// The stones that ending an order at once costs: the dearer tier for the longer wait.
int ForceEndPrice(World& world, int secondsLeft) {
    int price = 0;
    for (const Json& tier : ResultSettings(world).at("forceEndStones")) {
        if (secondsLeft >= tier.at("remaining").get<int>()) {
            price = std::max(price, tier.at("stones").get<int>());
        }
    }
    return price;
}

Json ForceEnd(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    const Order order = TakeOrder(account, ward);
    const int secondsLeft = std::max(0, order.endUtcTime - call.now());
    Spend(account, {Category::Stone, 0, ForceEndPrice(call, secondsLeft)}, Code::ShortOfStones);
    return ResultAnswer(account, Settle(account, ward, order));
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
    {"order/force/result", ForceEnd},
};

const Command outcome("order-outcome failed|success|great|perfect",
                      "settles the player's next order result so, in place of the draw", SetOutcome);

} // namespace
} // namespace drevan::sandbox
