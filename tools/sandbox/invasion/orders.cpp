#include "sandbox/invasion/orders.h"

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/inbox/friend_book.h"
#include "sandbox/invasion/bonuses.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

namespace Code {
enum {
    WardBusy = 1700,
    UnitUnusable = 1701,
    ShortOfCredit = 1703,
    TokenDisabled = 1705,
    NotOpen = 1707,
    TooManyUnits = 1714,
};
}

constexpr char kPreviewToken[] = "order-start";
constexpr int kDispatchBoosts = 4;
constexpr int kMaxHelpers = 10, kFewHelpers = 3;
constexpr int kMaxPercent = 100;

// The out-game kinds that a dispatch reads, and how an ability's gain is counted.
enum OutGameKind { OrderCostCut = 4, OrderTimeCut = 5, OrderSuccessUp = 6, RescueShift = 5 };
enum AbilityKind { Multiple = 7, OutGame = 8 };
enum CalcType { Fixed = 1 };

const Json& OrderParams(World& world) {
    return InvasionSettings(world).at("announced").at("gameParams").at("order");
}

const Json* LevelOf(World& world, int difficulty) {
    for (const Json& level : OrderParams(world).at("difficultyParams")) {
        if (level.at("difficulty") == difficulty) {
            return &level;
        }
    }
    return nullptr;
}

/// The order difficulty that a ward has for one player in place of its own, by ward number: a test's lever for a level
/// that the tables lack.
struct WardLevels {
    std::map<int, int> levels;
};
STORED(WardLevels, levels);

int DifficultyOf(const Account& account, int ward) {
    const auto& levels = account.State<WardLevels>().levels;
    if (const auto set = levels.find(ward); set != levels.end()) {
        return set->second;
    }
    const Json* settings = FindWard(account.world(), ward);
    return settings ? settings->value("difficulty", 0) : 0;
}

// "ward-level WARD LEVEL": the player's orders there are of that difficulty, whether the tables know it or not.
std::string SetWardLevel(World& world, Words& words) {
    const int ward = words.Int();
    Require(FindWard(world, ward) != nullptr, Malformed, "no ward has that number");
    CurrentAccount(world).State<WardLevels>().levels[ward] = words.Int();
    return "";
}

const Command wardLevel("ward-level WARD LEVEL", "gives the player's orders in a ward that difficulty, known or not",
                        SetWardLevel);

float FromKey(const Json& rows, int key) {
    for (const Json& row : rows) {
        if (row.at("key") == key) {
            return row.at("value").get<float>();
        }
    }
    return 0;
}

float AtMostKey(const Json& rows, int key) {
    float best = 0;
    for (const Json& row : rows) {
        if (row.at("key").get<int>() <= key) {
            best = std::max(best, row.at("value").get<float>());
        }
    }
    return best;
}

/// Groups of abilities stand for their members, one level deep.
std::vector<const Json*> Expanded(World& world, const std::vector<int>& ids) {
    std::vector<const Json*> abilities;
    for (const int id : ids) {
        const Json* ability = world.tables().Find("AbilityTable", id);
        if (!ability) {
            continue;
        }
        if (ability->value("kind", 0) != Multiple) {
            abilities.push_back(ability);
            continue;
        }
        std::vector<int> members = {std::stoi(ability->value("param", std::string("0")))};
        for (const Json& member : ability->value("args", Json::array())) {
            members.push_back(member.get<int>());
        }
        for (const int member : members) {
            if (const Json* found = world.tables().Find("AbilityTable", member)) {
                abilities.push_back(found);
            }
        }
    }
    return abilities;
}

/// All that add before all that multiply.
float Apply(World& world, float value, const std::vector<int>& ids, int kind) {
    std::vector<std::pair<float, bool>> kept;
    for (const Json* ability : Expanded(world, ids)) {
        const Json args = ability->value("args", Json::array());
        if (ability->value("kind", 0) != OutGame || args.size() < 2 || args[0].get<int>() != kind) {
            continue;
        }
        kept.emplace_back(std::stof(ability->value("param", std::string("0"))), args[1].get<int>() == Fixed);
    }
    for (const auto& [gain, fixed] : kept) {
        if (fixed) {
            value += gain;
        }
    }
    for (const auto& [gain, fixed] : kept) {
        if (!fixed) {
            value *= gain / 100.0f;
        }
    }
    return value;
}

int FriendAbility(World& world, std::int64_t helper) {
    const Account* other = helper ? world.FindAccount(helper) : nullptr;
    if (!other) {
        return 0;
    }
    const auto leader = other->units.find(other->leaderUnitNo);
    if (leader == other->units.end()) {
        return 0;
    }
    return world.tables().Row("UnitTable", leader->second.unitId).value("friendAbilityId", 0);
}

Json Figures(const OrderFigures& figures, const std::string& token, Account& account) {
    return {{"costCredit", figures.costCredit},
            {"returnMinutes", figures.returnMinutes},
            {"successRate", figures.successRate},
            {"orderStartToken", token},
            {"invasionInfo", InvasionJson(account)}};
}

/// The players of the city who lend their leader to anybody: made the first time that helpers are asked for.
struct CityHelpers {
    std::vector<std::int64_t> ids;
};
STORED(CityHelpers, ids);

std::vector<std::int64_t> CityHelperIds(World& world) {
    CityHelpers& city = world.Shared<CityHelpers>();
    if (city.ids.empty()) {
        for (const Json& settings : InvasionSettings(world).at("helpers")) {
            Account& helper = PrepareAccount(world, "new");
            helper.name = settings.at("name");
            helper.rank = settings.at("rank");
            helper.units.clear();
            helper.leaderUnitNo = AddUnit(helper, settings.at("leader"), settings.at("level")).no;
            helper.currentDeck() = {};
            helper.currentDeck().front() = helper.leaderUnitNo;
            city.ids.push_back(helper.id);
        }
    }
    return city.ids;
}

/// Friends first, then any other player; a player who has fewer than a few to take along, as a new one with no friend
/// does, is offered the city's helpers as well.
std::vector<std::int64_t> OfferedHelpers(Account& account) {
    World& world = account.world();
    std::vector<std::int64_t> helpers;
    const auto offer = [&](std::int64_t id) {
        if (id != account.id && world.FindAccount(id) && std::ranges::find(helpers, id) == helpers.end() &&
            std::ssize(helpers) < kMaxHelpers) {
            helpers.push_back(id);
        }
    };
    const std::vector<std::int64_t>& city = world.Shared<CityHelpers>().ids;
    std::ranges::for_each(account.State<FriendBook>().friends, offer);
    for (const std::int64_t id : world.AccountIds()) {
        if (std::ranges::find(city, id) == city.end()) {
            offer(id);
        }
    }
    if (std::ssize(helpers) < kFewHelpers) {
        std::ranges::for_each(CityHelperIds(world), offer);
    }
    return helpers;
}

Json GetHelpers(Call& call) {
    Account& account = call.account();
    OrderBook& book = Orders(account);
    if (call.Int("useCache", 0, 1) == 0 || book.helpers.empty()) {
        book.helpers = OfferedHelpers(account);
    }
    Json helpers = Json::array();
    for (const std::int64_t id : book.helpers) {
        if (const Account* other = call.FindAccount(id)) {
            helpers.push_back(FriendJson(account, *other));
        }
    }
    return {{"helpers", helpers}};
}

void CheckWardFree(Account& account, int ward) {
    World& world = account.world();
    Require(!world.Shared<WarPhase>().preparing, Code::NotOpen);
    Require(FindWard(world, ward) != nullptr, Malformed, "no ward has that number");
    Require(!FindOrder(account, ward) && CaptivesIn(account, ward).empty(), Code::WardBusy);
}

Json Preview(Call& call) {
    Account& account = call.account();
    const int ward = call.Int("areaNumber");
    CheckWardFree(account, ward);
    const auto units = call.Parse<std::vector<std::int64_t>>("orderUnitsNoJson");
    CheckUnits(account, ward, units);
    const std::int64_t helper = call.Has("helperId") ? call.Long("helperId") : 0;
    OrderBook& book = Orders(account);
    // Only a player that was offered can come along.
    Require(helper == 0 || std::ranges::find(book.helpers, helper) != book.helpers.end(), Code::UnitUnusable,
            "that helper was not offered");
    const auto figures = DispatchFigures(account, ward, units, helper);
    Require(figures.has_value(), Code::WardBusy, "the ward's level has no row");
    const int steps = AddedSteps(call, *figures);
    OrderFigures total = *figures;
    total.costCredit += AdditionalCost(call, steps);
    total.successRate = std::min(kMaxPercent, total.successRate + steps);
    Require(account.coin >= total.costCredit, Code::ShortOfCredit);
    book.preview = {IssueToken(account, kPreviewToken),
                    ward,
                    units,
                    helper,
                    total.costCredit,
                    total.returnMinutes,
                    total.successRate,
                    steps};
    return Figures(total, book.preview.token, account);
}

Json Start(Call& call) {
    Account& account = call.account();
    OrderBook& book = Orders(account);
    // Each preview starts one order: a start sent again finds its token spent.
    UseToken(account, kPreviewToken, call.String("orderStartToken"), Code::TokenDisabled);
    const OrderPreview preview = std::exchange(book.preview, {});
    Require(!preview.token.empty(), Code::TokenDisabled);
    CheckWardFree(account, preview.ward);
    CheckUnits(account, preview.ward, preview.units);
    Spend(account, {Category::Money, 0, preview.costCredit}, Code::ShortOfCredit);
    const int now = call.now();
    book.orders[preview.ward] = {preview.units,
                                 preview.helper,
                                 now,
                                 now + preview.returnMinutes * 60,
                                 preview.successRate,
                                 preview.costCredit,
                                 preview.returnMinutes,
                                 preview.addSteps};
    return {{"player", PlayerJson(account)}, {"invasionInfo", InvasionJson(account)}};
}

/// The server's figures of the orders to several wards that the player is about to start, with one token for all.
struct MultiPreview {
    std::string token;
    std::vector<OrderPreview> wards;
};
STORED(MultiPreview, token, wards);

constexpr char kMultiToken[] = "multi-order-start";

/// One helper goes along to every ward; each ward is free and takes units that no other ward of the order takes.
Json MultiPreviewRoute(Call& call) {
    Account& account = call.account();
    OrderBook& book = Orders(account);
    const std::int64_t helper = call.Has("helperId") ? call.Long("helperId") : 0;
    Require(helper == 0 || std::ranges::find(book.helpers, helper) != book.helpers.end(), Code::UnitUnusable,
            "that helper was not offered");
    MultiPreview multi;
    std::set<int> wards;
    std::set<std::int64_t> units;
    Json answers = Json::array();
    int totalCost = 0;
    for (const Json& dest : call.Parse<Json>("destsJson")) {
        const int ward = dest.at("areaNumber");
        Require(wards.insert(ward).second, Malformed, "a ward is named twice");
        CheckWardFree(account, ward);
        const auto sent = dest.at("orderUnitsNo").get<std::vector<std::int64_t>>();
        CheckUnits(account, ward, sent);
        for (const std::int64_t no : sent) {
            Require(units.insert(no).second, Code::UnitUnusable, "a unit goes to two wards");
        }
        const auto figures = DispatchFigures(account, ward, sent, helper);
        Require(figures.has_value(), Code::WardBusy, "the ward's level has no row");
        const int asked = std::clamp(dest.value("additionalCostCreditNum", 0), 0, kMaxPercent);
        const int steps = std::clamp(asked, 0, std::max(0, kMaxPercent - figures->successRate));
        OrderFigures total = *figures;
        total.costCredit += AdditionalCost(call, steps);
        total.successRate = std::min(kMaxPercent, total.successRate + steps);
        totalCost += total.costCredit;
        multi.wards.push_back(
            {"", ward, sent, helper, total.costCredit, total.returnMinutes, total.successRate, steps});
        answers.push_back({{"areaNumber", ward},
                           {"costCredit", total.costCredit},
                           {"returnMinutes", total.returnMinutes},
                           {"successRate", total.successRate}});
    }
    Require(!multi.wards.empty(), Malformed, "no ward is named");
    Require(account.coin >= totalCost, Code::ShortOfCredit);
    multi.token = IssueToken(account, kMultiToken);
    account.State<MultiPreview>() = multi;
    return {{"orderStartToken", multi.token}, {"orderResults", answers}, {"invasionInfo", InvasionJson(account)}};
}

/// Every ward of the preview starts, or none does.
Json MultiStart(Call& call) {
    Account& account = call.account();
    UseToken(account, kMultiToken, call.String("orderStartToken"), Code::TokenDisabled);
    const MultiPreview multi = std::exchange(account.State<MultiPreview>(), {});
    Require(!multi.token.empty(), Code::TokenDisabled);
    int totalCost = 0;
    for (const OrderPreview& ward : multi.wards) {
        CheckWardFree(account, ward.ward);
        CheckUnits(account, ward.ward, ward.units);
        totalCost += ward.costCredit;
    }
    Spend(account, {Category::Money, 0, totalCost}, Code::ShortOfCredit);
    const int now = call.now();
    for (const OrderPreview& ward : multi.wards) {
        Orders(account).orders[ward.ward] = {
            ward.units,      ward.helper,        now,          now + ward.returnMinutes * 60, ward.successRate,
            ward.costCredit, ward.returnMinutes, ward.addSteps};
    }
    return {{"player", PlayerJson(account)}, {"invasionInfo", InvasionJson(account)}};
}

Json StartInTutorial(Call& call) {
    Json answer = Start(call);
    answer["descriptionIds"] = call.account().State<Invader>().guides;
    return answer;
}

const Route routes[] = {
    {"order/helpers", GetHelpers},
    {"order/start/single/preview", Preview},
    {"order/start/single/preview/tutorial", Preview},
    {"order/start/single", Start},
    {"order/start/single/start/tutorial", StartInTutorial},
    {"order/start/multi/preview", MultiPreviewRoute},
    {"order/start/multi", MultiStart},
};

} // namespace

void CheckUnits(Account& account, int ward, const std::vector<std::int64_t>& units) {
    Require(!units.empty(), Code::UnitUnusable, "no unit is sent");
    const Json* level = LevelOf(account.world(), DifficultyOf(account, ward));
    Require(level && std::ssize(units) <= level->value("orderMaxUnitNum", 0), Code::TooManyUnits);
    std::set<std::int64_t> seen;
    for (const std::int64_t no : units) {
        account.OwnedUnit(no, Code::UnitUnusable);
        Require(seen.insert(no).second && !IsUnitAway(account, no), Code::UnitUnusable);
    }
}

int AddedSteps(const Call& call, const OrderFigures& figures) {
    const int asked = call.Has("additionalCostCreditNum") ? call.Int("additionalCostCreditNum", 0, kMaxPercent) : 0;
    return std::clamp(asked, 0, std::max(0, kMaxPercent - figures.successRate));
}

OrderBook& Orders(Account& account) {
    return account.State<OrderBook>();
}

const OrderBook& Orders(const Account& account) {
    return account.State<OrderBook>();
}

Order* FindOrder(Account& account, int ward) {
    auto& orders = Orders(account).orders;
    const auto found = orders.find(ward);
    return found == orders.end() ? nullptr : &found->second;
}

std::vector<Captive> CaptivesIn(const Account& account, int ward) {
    std::vector<Captive> held;
    const auto& captives = Orders(account).captives;
    if (const auto found = captives.find(ward); found != captives.end()) {
        for (const Captive& captive : found->second) {
            if (captive.escapeUtcTime > account.world().now()) {
                held.push_back(captive);
            }
        }
    }
    return held;
}

bool IsUnitAway(const Account& account, std::int64_t unitNo) {
    const OrderBook& book = Orders(account);
    for (const auto& [ward, order] : book.orders) {
        if (std::ranges::find(order.units, unitNo) != order.units.end()) {
            return true;
        }
    }
    for (const auto& [ward, captives] : book.captives) {
        for (const Captive& captive : CaptivesIn(account, ward)) {
            if (captive.unitNo == unitNo) {
                return true;
            }
        }
    }
    return false;
}

void EndOrder(Account& account, int ward) {
    Orders(account).orders.erase(ward);
}

void CaptureUnits(Account& account, int ward, const std::vector<std::int64_t>& units, int minutes) {
    auto& held = Orders(account).captives[ward];
    std::erase_if(held, [&](const Captive& captive) { return captive.escapeUtcTime <= account.world().now(); });
    for (const std::int64_t no : units) {
        held.push_back({no, account.world().now() + minutes * 60});
    }
}

std::optional<OrderFigures> DispatchFigures(Account& account, int ward, const std::vector<std::int64_t>& units,
                                            std::int64_t helper, bool isRescue) {
    World& world = account.world();
    // The rescue kinds follow the order kinds, five further on.
    const int shift = isRescue ? RescueShift : 0;
    const Json* level = LevelOf(world, DifficultyOf(account, ward));
    if (!level) {
        return std::nullopt;
    }
    const Json& calc = OrderParams(world).at("calcParamList");
    const Json& adjust = level->at("adjustParamList");
    const Json empty = Json::array();
    const auto rows = [&](const char* figure, const char* by) -> const Json& {
        const Json& table = calc.at(figure);
        return table.contains(by) ? table.at(by) : empty;
    };

    // The chain: the helper's friend ability, the ward's effects, the side's bonus, the boosts in use.
    std::vector<int> chain;
    if (const int friendAbility = FriendAbility(world, helper)) {
        chain.push_back(friendAbility);
    }
    for (const int ability : WardEffectAbilities(world, ward)) {
        chain.push_back(ability);
    }
    for (const int ability : BonusAbilities(world, account.State<Invader>().side)) {
        chain.push_back(ability);
    }
    for (const int ability : BoostAbilities(account, kDispatchBoosts)) {
        chain.push_back(ability);
    }
    const Json& modifiers = FindWard(world, ward)->value("order", Json::object());

    float minutes = level->at("returnMinutes").at("defaultValue").get<float>();
    float cost = calc.at("costCredit").at("defaultValue").get<float>();
    float success = calc.at("successRate").at("defaultValue").get<float>();
    for (const std::int64_t no : units) {
        const Unit& unit = account.OwnedUnit(no, Code::UnitUnusable);
        const Json& master = world.tables().Row("UnitTable", unit.unitId);
        const int rarity = master.value("rarity", 0);
        minutes += FromKey(rows("returnMinutes", "unitRarity"), rarity);
        const float share = (AtMostKey(rows("successRate", "unitLevel"), unit.level) +
                             AtMostKey(rows("successRate", "equipLevel"), unit.equipLevel) +
                             FromKey(rows("successRate", "unitRarity"), rarity)) *
                            (adjust.at("rateSuccessRate").get<float>() / 100.0f) *
                            (FromKey(rows("successRate", "unitRole"), master.value("role", 0)) / 100.0f);
        success += share;
        cost += (AtMostKey(rows("costCredit", "unitLevel"), unit.level) +
                 AtMostKey(rows("costCredit", "equipLevel"), unit.equipLevel) +
                 FromKey(rows("costCredit", "unitRarity"), rarity)) *
                (adjust.at("rateCostCredit").get<float>() / 100.0f);
    }
    minutes = std::max(minutes, 0.0f);
    minutes += adjust.at("addReturnMinutes").get<float>();
    minutes = Apply(world, minutes, chain, OrderTimeCut + shift);
    minutes += modifiers.value("minutes", 0.0f);
    minutes = std::max(minutes, level->at("returnMinutes").at("min").get<float>());

    cost = Apply(world, cost, chain, OrderCostCut + shift);
    cost *= modifiers.value("costPercent", 100.0f) / 100.0f;
    cost = std::max(cost, calc.at("costCredit").at("min").get<float>());

    success = Apply(world, success, chain, OrderSuccessUp + shift);
    success += modifiers.value("success", 0.0f);
    success = std::max(success, calc.at("successRate").at("min").get<float>());
    success = std::min(success, calc.at("successRate").at("max").get<float>());
    return OrderFigures{int(minutes), int(cost), int(success)};
}

int AdditionalCost(World& world, int steps) {
    const Json& prices = world.tables().Document("OrderAdditionalCostTable").at("m_AdditionalCost");
    int total = 0;
    for (int step = 0; step < steps && step < int(prices.size()); ++step) {
        total += prices.at(std::size_t(step)).get<int>();
    }
    return total;
}

void AddOrders(const Account& account, Json& invasion) {
    World& world = account.world();
    const OrderBook& book = Orders(account);
    for (const Json& ward : InvasionSettings(world).at("wards")) {
        const int number = ward.at("number");
        const int level = DifficultyOf(account, number);
        Json order = {
            {"areaNumber", number},
            {"endUtcTime", 0},
            {"difficulty", {{"order", level}, {"rescue", level}}},
            {"unitList", Json::array()},
            {"jailedUnitList", Json::array()},
            {"pickupReward", Json::array({{{"category", 17}, {"itemId", ward.at("reward")}, {"amount", 1}}})}};
        if (const auto running = book.orders.find(number); running != book.orders.end()) {
            order["endUtcTime"] = running->second.endUtcTime;
            order["successRate"] = running->second.successRate;
            order["costCredit"] = running->second.costCredit;
            for (const std::int64_t no : running->second.units) {
                order["unitList"].push_back({{"unitNo", no}});
            }
        }
        for (const Captive& captive : CaptivesIn(account, number)) {
            order["jailedUnitList"].push_back({{"unitNo", captive.unitNo}, {"escapeUtcTime", captive.escapeUtcTime}});
        }
        invasion["orders"].push_back(order);
    }
}

} // namespace drevan::sandbox
