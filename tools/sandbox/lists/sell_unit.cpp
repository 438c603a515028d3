// Selling units for money and Zo points, at the prices that the sell page shows.

#include <set>

#include "sandbox/core/call.h"
#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/unit_growth.h"

namespace drevan::sandbox {
namespace {

constexpr int kUnitInDeck = 801, kNotOwned = 802, kLeaderUnit = 815;
constexpr std::size_t kMostUnits = 100;
constexpr int kZoPointCategory = 13, kZoPointItem = 3001;
constexpr std::int64_t kResonanceScale = 10'000;

struct Price {
    std::int64_t money = 0;
    std::int64_t zoPoints = 0;
};

/// At full resonance a unit brings its price plus five times its row's least price, and six times its Zo points.
/// Worked in 64 bits, so that a rich row cannot wrap into a negative price.
Price PriceOf(const Json& row, const Unit& unit) {
    const int levelMax = row.value("levelMax", 1);
    const std::int64_t base =
        CurveValue(row.at("selloutPrice"), std::min(unit.level, levelMax), row.value("curveLevelMax", 1));
    const std::int64_t resonance = std::clamp<std::int64_t>(unit.resonanceCount, 0, kResonanceScale);
    const std::int64_t least = row.at("selloutPrice").value("min", 0);
    return {base + least * (5 * resonance) / kResonanceScale,
            row.value("sellZoPoint", 0) * (5 * resonance + kResonanceScale) / kResonanceScale};
}

/// "mix/sellunit": units in a deck and the leader unit are refused; the rest go, all or none.
Json SellUnit(Call& call) {
    Account& account = call.account();
    const auto serials = call.Parse<std::vector<std::int64_t>>("unitsNoJson");
    Require(!serials.empty() && serials.size() <= kMostUnits, Malformed);
    std::set<std::int64_t> seen;
    Price total;
    for (const std::int64_t no : serials) {
        Require(seen.insert(no).second, kNotOwned, "a unit twice");
        const Unit& unit = account.OwnedUnit(no, kNotOwned);
        Require(!account.IsInDeck(no), kUnitInDeck);
        Require(no != account.leaderUnitNo, kLeaderUnit);
        const Price price = PriceOf(call.tables().Row("UnitTable", unit.unitId), unit);
        total.money += price.money;
        total.zoPoints += price.zoPoints;
    }
    for (const std::int64_t no : serials) {
        account.units.erase(no);
    }
    const auto capped = [](std::int64_t amount) {
        return static_cast<int>(std::min<std::int64_t>(amount, kMostCoins));
    };
    Grant(account, {Category::Money, 0, capped(total.money)});
    if (total.zoPoints > 0) {
        Grant(account, {kZoPointCategory, kZoPointItem, capped(total.zoPoints)});
    }
    return {{"coin", account.coin}, {"units", UnitsJson(account)}, {"items", ItemsJson(account)}};
}

const Route routes[] = {
    {"mix/sellunit", SellUnit},
};

} // namespace
} // namespace drevan::sandbox
