/*
 * Lists the gachas open to an account and carries out draws from them. Draw takes the client's
 * token, finds the gacha and its button, checks the terms sent against the table, spends the
 * price, counts the press, adds the units and answers with new balances, a new token and a fresh
 * list. OrdinaryDraw and TutorialDraw both go through it and differ in which gachas they admit.
 * The listing and the draw share IsOffered, IsOpen and DrawsLeft, so what is shown and what can be
 * drawn follow the same rules.
 */
#include "sandbox/core/chance.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/story/quest_book.h"

// The gachas: the server draws, spends what a button costs and counts the draws of limited buttons.
namespace drevan::sandbox {
namespace {

constexpr int kNotOpen = 600, kNotEnough = 601, kBoxFull = 602, kBadToken = 604;
constexpr int kMostResults = 10;
constexpr int kTutorialDone = 4;
const std::string kTokenKind = "gacha/gacha";

/// How often each limited button has been pressed, by its draw id, and each gacha drawn from, by its number.
struct GachaState {
    // Filled only for buttons with a limit, whereas `drawn` goes up by one for every draw,
    // whatever number of units it gives.
    std::map<int, int> draws;
    std::map<int, int> drawn;
};
STORED(GachaState, draws, drawn);

const Json& Offer(World& world) {
    return world.tables().Document("sandbox_gachas");
}

/// The first and last second that the gacha is open.
std::pair<int, int> PeriodOf(const World& world, const Json& gacha) {
    if (gacha.contains("days")) {
        return world.PeriodOf(gacha.at("days"));
    }
    return {gacha.at("release"), gacha.at("expire")};
}

bool IsOpen(const World& world, const Json& gacha) {
    const auto [release, expire] = PeriodOf(world, gacha);
    // Both ends are included, so a gacha is still open in its expire second.
    return release <= world.now() && world.now() <= expire;
}

/// The tutorial's gacha is there only while the tutorial runs, and the others only after it.
bool IsOffered(const Account& account, const Json& gacha) {
    return gacha.value("tutorial", false) == account.State<TutorialProgress>().isRunning();
}

// -1 stands for a button without a limit, so callers compare with 0 to find a used-up one. A limit
// of 3 after 1 press leaves 2; if the table's limit drops below the presses already made, the
// result stays at 0.
int DrawsLeft(const Account& account, const Json& button) {
    const int limit = button.value("limit", -1);
    if (limit < 0) {
        return -1;
    }
    const auto used = account.State<GachaState>().draws.find(button.at("drawId").get<int>());
    return std::max(0, limit - (used == account.State<GachaState>().draws.end() ? 0 : used->second));
}

Json GachaJson(const Account& account, const Json& gacha) {
    World& world = account.world();
    const auto text = [&](const char* field) {
        return gacha.contains(field) ? world.Text(gacha.at(field).get<std::string>()) : std::string();
    };
    const std::string banner = gacha.at("banner");
    const auto [release, expire] = PeriodOf(world, gacha);
    Json json = {{"no", gacha.at("no")},
                 {"type", 1},
                 {"category", gacha.at("category")},
                 {"name", text("name")},
                 {"isNowEvent", gacha.value("isNowEvent", 0)},
                 {"isDone", account.State<GachaState>().drawn.contains(gacha.at("no").get<int>()) ? 1 : 0},
                 {"marqueeText", text("marquee")},
                 {"eventText", text("info")},
                 {"eventTarget", "0"},
                 {"bannerURL", world.Url(banner + "_" + world.language() + ".png")},
                 {"promotionBannerURL", world.Url(banner + "_top_" + world.language() + ".png")},
                 {"releaseUtcTime", release},
                 {"expireUtcTime", expire},
                 {"pickups", Json::array()}};
    for (const Json& unit : gacha.value("pickups", Json::array())) {
        json["pickups"].push_back(
            {{"displayOrder", json["pickups"].size() + 1}, {"itemCategory", Category::Unit}, {"itemId", unit}});
    }
    const Json& buttons = gacha.at("buttons");
    // The answer's fields are numbered 1 to 3, and all three sets are written even when the gacha
    // has fewer buttons; an absent button gets zeros, and -1 for its limits.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const std::string n = std::to_string(slot + 1);
        // An empty object rather than null, since value() throws on null.
        const Json none = Json::object();
        const Json& button = slot < buttons.size() ? buttons[slot] : none;
        json["gachaButtonCategory" + n] = button.value("kind", 0);
        json["totalDrawLimit" + n] = button.value("limit", -1);
        json["gachaDrawId" + n] = button.value("drawId", 0);
        json["drawNum" + n] = button.value("drawNum", 0);
        json["lastDrawLimit" + n] = button.empty() ? -1 : DrawsLeft(account, button);
        json["spendItemCategory" + n] = button.value("spend", 0);
        json["spendItemId" + n] = button.value("item", 0);
        json["spendItemCount" + n] = button.value("count", 0);
    }
    return json;
}

Json GachasJson(const Account& account) {
    Json list = Json::array();
    for (const Json& gacha : Offer(account.world()).at("gachas")) {
        if (IsOffered(account, gacha) && IsOpen(account.world(), gacha)) {
            list.push_back(GachaJson(account, gacha));
        }
    }
    return list;
}

/// One unit of the pool, by the weights of its rarities.
int DrawUnit(const Json& pool, int atLeast) {
    // Only rarities from `atLeast` up count towards the total, and the loop below skips the same
    // ones. The two conditions must agree, or the roll could run past the last weight.
    int total = 0;
    for (const auto& [rarity, weight] : pool.at("rarities").items()) {
        total += std::stoi(rarity) >= atLeast ? weight.get<int>() : 0;
    }
    // With weights 70, 25 and 5 for rarities 3, 4 and 5 and `atLeast` 4, the total is 30. A roll
    // of 27 skips rarity 3, passes 4 and becomes 2, which falls under the weight of rarity 5.
    int roll = Roll(0, total);
    for (const auto& [rarity, weight] : pool.at("rarities").items()) {
        if (std::stoi(rarity) < atLeast) {
            continue;
        }
        if (roll < weight.get<int>()) {
            const Json& units = pool.at("units").at(rarity);
            return units[static_cast<std::size_t>(Roll(0, static_cast<int>(units.size())))];
        }
        roll -= weight.get<int>();
    }
    throw std::runtime_error("the pool has no weights");
}

/// The tutorial's gacha is drawn from only by the tutorial's own step, which it ends.
Json Draw(Call& call, bool tutorial) {
    Account& account = call.account();
    UseToken(account, kTokenKind, call.String("gachaDrawToken"), kBadToken);
    const int no = call.Int("gachaNo");
    const int mode = call.Int("mode", 1, 3);

    const Json* found = nullptr;
    for (const Json& gacha : Offer(call).at("gachas")) {
        // The tutorial flag must match the caller's, so neither route can reach the other's
        // gachas.
        if (gacha.at("no") == no && IsOffered(account, gacha) && gacha.value("tutorial", false) == tutorial) {
            found = &gacha;
        }
    }
    Require(found && IsOpen(call, *found) && found->at("category") == call.Int("category"), kNotOpen,
            "no such gacha is open");
    const Json& buttons = found->at("buttons");
    Require(static_cast<std::size_t>(mode) <= buttons.size(), kNotOpen, "the gacha has no such button");
    const Json& button = buttons[static_cast<std::size_t>(mode - 1)];
    // The client repeats the draw id and number it showed, so a press made on outdated terms is
    // refused before anything is spent.
    Require(call.Int("gachaDrawId") == button.at("drawId") && call.Int("drawNum") == button.at("drawNum"), Malformed,
            "the button has other terms");
    Require(DrawsLeft(account, button) != 0, kNotOpen, "no draws are left on the button");
    Require(!IsUnitBoxFull(account), kBoxFull);

    const Goods price{button.at("spend"), button.value("item", 0), button.at("count")};
    int results = button.at("drawNum");
    // A negative drawNum means as many draws as the player can pay for, from 1 to 10. Owning 730
    // at a price of 100 gives 7; owning 50 gives 0, raised to 1, so that Spend is still asked for
    // a full price. A free button gives one draw, which also avoids dividing by 0.
    if (results < 0) {
        results =
            price.amount > 0 ? std::clamp(Owned(account, price.category, price.id) / price.amount, 1, kMostResults) : 1;
    }
    // A fixed button costs its count once, however many units it gives; the negative kind pays for
    // each draw, 700 in the example above.
    const int presses = button.at("drawNum").get<int>() < 0 ? results : 1;
    Spend(account, {price.category, price.id, price.amount * presses}, kNotEnough);
    if (button.contains("limit")) {
        ++account.State<GachaState>().draws[button.at("drawId")];
    }
    ++account.State<GachaState>().drawn[no];

    const Json& pool = Offer(call).at("pools").at(found->at("pool").get<std::string>());
    Json items = Json::array();
    for (int i = 0; i < std::min(results, kMostResults); ++i) {
        // Just the last result is held to lastAtLeast: with 10 results that is the one at i = 9.
        // The others pass 0, which leaves the ordinary weights.
        const int last = i + 1 == results ? pool.value("lastAtLeast", 0) : 0;
        const Unit& unit = AddUnit(account, DrawUnit(pool, last));
        items.push_back({{"itemCategory", Category::Unit}, {"itemId", unit.unitId}, {"itemLevel", unit.level}});
    }

    // A button may give something besides, and say so after the draw.
    Json bonus = Json::array();
    // Granted before the answer is built, so the balances below include it.
    if (const Json* extra = button.contains("bonus") ? &button.at("bonus") : nullptr) {
        Grant(account, {extra->at("category"), extra->value("id", 0), extra->at("amount")});
        bonus.push_back({{"subject", call.Text(extra->at("subject"))}, {"body", call.Text(extra->at("body"))}});
    }
    return {{"gachaItems", items},
            {"gachaBonus", bonus},
            {"units", UnitsJson(account)},
            {"attachments", Json::array()},
            {"jewel", Owned(account, Category::Stone)},
            {"purchaseJewel", account.purchaseJewel},
            {"coin", account.coin},
            {"friendPoint", account.friendPoint},
            {"items", ItemsJson(account)},
            {"gachaDrawToken", IssueToken(account, kTokenKind)},
            {"isEnableReviewInduction", 0},
            {"gachas", GachasJson(account)},
            {"eventMessage",
             {{"invasion", Json::array()},
              {"story", Json::array()},
              {"team", Json::array()},
              {"gacha", Json::array()},
              {"shop", Json::array()},
              {"shopDetailList", Json::array()}}}};
}

/// The tutorial's draw, which ends the tutorial.
Json TutorialDraw(Call& call) {
    int& step = call.account().State<TutorialProgress>().step;
    Require(step == kTutorialDone - 1, Malformed, "the tutorial is at another step");
    Json answer = Draw(call, true);
    // Moved on only after the draw: Draw finds the tutorial's gacha only while the tutorial runs,
    // and a refused draw leaves the step where it was.
    step = kTutorialDone;
    return answer;
}

Json OrdinaryDraw(Call& call) {
    return Draw(call, false);
}

const Route routes[] = {{"gacha/gacha", OrdinaryDraw}, {"tutorial/updatestep/4", TutorialDraw}};

// The player data carries the current token, which the next draw uses up; that draw's answer then
// brings a newly issued one of the same kind.
const PlayerDataShare share([](Account& account, Json& data) {
    data["gachas"] = GachasJson(account);
    data["gachaDrawToken"] = CurrentToken(account, kTokenKind);
});

const AccountKind tutorialDraw("tutorial-3", "new",
                               [](Account& account) { account.State<TutorialProgress>().step = kTutorialDone - 1; });

} // namespace
} // namespace drevan::sandbox
