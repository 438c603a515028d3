/*
 * Keeps abilities that run for a limited time, for wards and for a player's battles. Both use the
 * same record in two lists: WardEffects is shared by the whole world, while BoostsInUse belongs to
 * one account. The commands and the Add functions append entries, and each reader compares the
 * expiry with the clock itself, because entries that have run out can still be in a list. An entry
 * counts while its expiry is later than now; at the same second it is over.
 */
#include "sandbox/invasion/bonuses.h"

#include "sandbox/core/command.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/tables.h"
#include "sandbox/invasion/war.h"

#include <algorithm>

namespace drevan::sandbox {
namespace {

// The target is a ward number in WardEffects and a battle category in BoostsInUse. The order of
// the fields matters: entries are built from brace lists by position, and a list of three values
// leaves shopId at 0.
struct TimedEffect {
    int target = 0;
    int ability = 0;
    int expireUtcTime = 0;
    /// The shop's offer that a boost was bought from; 0 for one given by the `boost` command.
    int shopId = 0;
};
STORED(TimedEffect, target, ability, expireUtcTime, shopId);

/// By ward number.
struct WardEffects {
    std::vector<TimedEffect> effects;
};
STORED(WardEffects, effects);

/// By the kind of battle that they serve.
struct BoostsInUse {
    std::vector<TimedEffect> boosts;
};
STORED(BoostsInUse, boosts);

// The client's boost categories.
const std::map<std::string, int> kCategories = {{"event", 1}, {"pvp", 2}, {"raid", 3}, {"dispatch", 4}, {"legion", 5}};

// Takes the next word, so the words before the minutes must have been read already. At time 1000,
// 30 minutes give 2800.
int Until(World& world, Words& words) {
    const int minutes = words.Int();
    Require(minutes > 0, Malformed, "the minutes are more than none");
    return world.now() + minutes * 60;
}

// "area-effect WARD ABILITY MINUTES": the ward holds the effect for that long.
std::string AddAreaEffect(World& world, Words& words) {
    const int ward = words.Int();
    Require(FindWard(world, ward) != nullptr, Malformed, "no ward has that number");
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and Until takes the word that follows.
    const int ability = words.Int();
    AddWardEffect(world, ward, ability, Until(world, words));
    return "";
}

// "boost event|pvp|raid|dispatch|legion ABILITY MINUTES": the player has that boost in use for that long.
std::string AddBoost(World& world, Words& words) {
    const auto category = kCategories.find(words.Next());
    Require(category != kCategories.end(), Malformed, "the kinds are event, pvp, raid, dispatch and legion");
    const int ability = words.Int();
    const int until = Until(world, words);
    CurrentAccount(world).State<BoostsInUse>().boosts.push_back({category->second, ability, until});
    return "";
}

const Command areaEffect("area-effect WARD ABILITY MINUTES", "gives a ward an effect for a while", AddAreaEffect);
const Command boost("boost event|pvp|raid|dispatch|legion ABILITY MINUTES",
                    "puts a boost in use for the player's battles of that kind", AddBoost);

} // namespace

void AddTimedBonuses(const Account& account, Json& invasion) {
    World& world = account.world();
    for (const TimedEffect& effect : world.Shared<WardEffects>().effects) {
        if (effect.expireUtcTime > world.now()) {
            invasion["areaEffects"].push_back(
                {{"areaNumber", effect.target}, {"effectId", effect.ability}, {"expireUtcTime", effect.expireUtcTime}});
        }
    }
    int index = 0;
    for (const TimedEffect& inUse : account.State<BoostsInUse>().boosts) {
        // Counted before the expiry test, so a boost without a shop id keeps its number when an
        // earlier one runs out: the second is still shown as 2. The numbers shift once
        // AddBoostInUse erases entries.
        ++index;
        if (inUse.expireUtcTime > world.now()) {
            invasion["itemEffects"].push_back({{"contentId", inUse.target},
                                               {"effectId", inUse.ability},
                                               {"effectShopId", inUse.shopId != 0 ? inUse.shopId : index},
                                               {"expireUtcTime", inUse.expireUtcTime}});
        }
    }
}

std::vector<int> WardEffectAbilities(World& world, int ward) {
    std::vector<int> abilities;
    for (const TimedEffect& effect : world.Shared<WardEffects>().effects) {
        if (effect.target == ward && effect.expireUtcTime > world.now()) {
            abilities.push_back(effect.ability);
        }
    }
    return abilities;
}

void AddWardEffect(World& world, int ward, int ability, int untilUtcTime) {
    world.Shared<WardEffects>().effects.push_back({ward, ability, untilUtcTime});
}

void AddBoostInUse(Account& account, int category, int ability, int shopId, int untilUtcTime) {
    auto& boosts = account.State<BoostsInUse>().boosts;
    // Those that have run out are of no more use.
    std::erase_if(boosts, [&](const TimedEffect& inUse) { return inUse.expireUtcTime <= account.world().now(); });
    boosts.push_back({category, ability, untilUtcTime, shopId});
}

// Needs the id of an offer: asked with 0, it would match the boosts that the command gave.
bool IsBoostInUse(const Account& account, int shopId) {
    return std::ranges::any_of(account.State<BoostsInUse>().boosts, [&](const TimedEffect& inUse) {
        return inUse.shopId == shopId && inUse.expireUtcTime > account.world().now();
    });
}

std::vector<int> BoostAbilities(const Account& account, int category) {
    std::vector<int> abilities;
    for (const TimedEffect& inUse : account.State<BoostsInUse>().boosts) {
        if (inUse.target == category && inUse.expireUtcTime > account.world().now()) {
            abilities.push_back(inUse.ability);
        }
    }
    return abilities;
}

// An ability counts if its table row has kind 8 and its first argument is the kind asked for: args
// of [15, 2] match 15 but not 2. A missing row or empty args are no match.
bool HasOutGameBoost(const Account& account, int category, int outGameKind) {
    constexpr int kOutGame = 8;
    return std::ranges::any_of(BoostAbilities(account, category), [&](int id) {
        const Json* ability = account.world().tables().Find("AbilityTable", id);
        if (!ability || ability->value("kind", 0) != kOutGame) {
            return false;
        }
        const Json args = ability->value("args", Json::array());
        return !args.empty() && args[0] == outGameKind;
    });
}

} // namespace drevan::sandbox
