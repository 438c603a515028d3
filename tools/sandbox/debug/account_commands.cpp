// Developer commands on the account itself: units, items, currencies and sizes.

#include "sandbox/debug/debug_command.h"
#include "sandbox/invasion/orders.h"
#include "sandbox/player/goods.h"

namespace drevan::sandbox {
namespace {

// The refusal code for an id that the tables or the account do not have.
constexpr int kNoSuchThing = 1;
// As many as the game's own counters hold.
constexpr int kMostCurrency = 999'999'999;

// One entry of the list of units to add: `id` is a row of the unit table, and `amount` units are
// made alike.
struct UnitAdd {
    int id = 0;
    int level = 1;
    int equipLevel = 1;
    int resonanceCount = 0;
    int amount = 1;
};
STORED(UnitAdd, id, level, equipLevel, resonanceCount, amount);

// One change to a unit the player owns: `no` is the unit's own number in the account, not its id
// in the unit table.
struct UnitChange {
    std::int64_t no = 0;
    int experience = 0;
    int level = 1;
    int resonanceCount = 0;
};
STORED(UnitChange, no, experience, level, resonanceCount);

// The new count of one item, which replaces the old one.
struct ItemCount {
    int id = 0;
    int category = 0;
    int amount = 0;
};
STORED(ItemCount, id, category, amount);

// Holds the currency fields to one range, from 0 to `kMostCurrency`.
int Bounded(const Call& call, const std::string& field) {
    return call.Int(field, 0, kMostCurrency);
}

void AddUnits(Call& call, const std::string& field) {
    Account& account = call.account();
    for (const UnitAdd& add : call.Parse<std::vector<UnitAdd>>(field)) {
        // A bad entry may come after good ones whose units are already added. The refusal leaves
        // the handler before the commit, so none of them are kept.
        Require(call.tables().Find("UnitTable", add.id) != nullptr, kNoSuchThing, "no such unit");
        // A slip of the developer's finger should not fill the disk.
        Require(add.amount >= 1 && add.amount <= 100, Malformed, "amounts run from 1 to 100");
        for (int i = 0; i < add.amount; ++i) {
            Unit& unit = AddUnit(account, add.id, add.level);
            // Values too low are raised, not refused: an equip level of 0 becomes 1, a resonance
            // count of -3 becomes 0.
            unit.equipLevel = std::max(1, add.equipLevel);
            unit.resonanceCount = std::max(0, add.resonanceCount);
        }
    }
}

void SetItems(Call& call, const std::string& field) {
    Account& account = call.account();
    for (const ItemCount& item : call.Parse<std::vector<ItemCount>>(field)) {
        Require(call.tables().Find("ItemTable", item.id) != nullptr, kNoSuchThing, "no such item");
        Require(item.amount >= 0 && item.amount <= kMostCurrency, Malformed, "no such amount");
        // Sets the count and does not add to it. When an id comes twice the later entry wins, and
        // an amount of 0 leaves an entry holding zero.
        account.items[item.id] = item.amount;
    }
}

/// The whole premium currency, of which the paid part stays as it is.
void SetJewel(Account& account, int jewel) {
    // With 200 paid, a total of 500 makes 300 free. A total of 100 makes 0 free, and the player
    // still has the 200.
    account.freeJewel = std::max(0, jewel - account.purchaseJewel);
}

/// The profile values that the form holds; an empty one is refused.
void SetProfile(Call& call) {
    Account& account = call.account();
    // A field that the form lacks leaves its value alone, so each is asked for with `Has` first.
    if (call.Has("rank")) {
        // Assigned before it is checked, which does no harm as a refusal prevents the commit.
        account.rank = call.Int("rank");
        Require(call.tables().Find("UserRankTable", account.rank) != nullptr, kNoSuchThing, "no such rank");
        account.experience = 0;
    }
    if (call.Has("jewel")) {
        SetJewel(account, Bounded(call, "jewel"));
    }
    if (call.Has("coin")) {
        account.coin = Bounded(call, "coin");
    }
    if (call.Has("friendPoint")) {
        account.friendPoint = Bounded(call, "friendPoint");
    }
    if (call.Has("unitMaxNo")) {
        account.unitMaxNo = call.Int("unitMaxNo", 1, 100'000);
    }
    if (call.Has("friendMaxNo")) {
        account.friendMaxNo = call.Int("friendMaxNo", 0, 1000);
    }
}

void AddUnitsCommand(Call& call) {
    AddUnits(call, "unitsJson");
}

void ChangeUnits(Call& call) {
    for (const UnitChange& change : call.Parse<std::vector<UnitChange>>("unitsJson")) {
        // Refused with `kNoSuchThing` if the account has no unit of that number. The three values
        // below are all overwritten, each held to its lowest value.
        Unit& unit = call.account().OwnedUnit(change.no, kNoSuchThing);
        unit.level = std::max(1, change.level);
        unit.experience = std::max(0, change.experience);
        unit.resonanceCount = std::max(0, change.resonanceCount);
    }
}

void DeleteUnusedUnits(Call& call) {
    Account& account = call.account();
    // A unit goes only if it is in no deck, is not the leader and is not away; those places refer
    // to it by number and would otherwise name a unit that is gone.
    std::erase_if(account.units, [&](const auto& entry) {
        const std::int64_t no = entry.first;
        return !account.IsInDeck(no) && no != account.leaderUnitNo && !IsUnitAway(account, no);
    });
}

void SetItemsCommand(Call& call) {
    SetItems(call, "itemsJson");
}

void Preset(Call& call) {
    // The three steps share one commit, so a refused item also undoes the profile and the units.
    // Profile fields may be left out, but both lists are read without asking whether they are
    // there.
    SetProfile(call);
    AddUnits(call, "unitsJson");
    SetItems(call, "itemsJson");
}

void SetCoin(Call& call) {
    call.account().coin = Bounded(call, "coin");
}

void SetFriendPoint(Call& call) {
    call.account().friendPoint = Bounded(call, "friendPoint");
}

void SetJewelCommand(Call& call) {
    Account& account = call.account();
    if (call.Has("jewel")) {
        // Here "jewel" is the free part alone, unlike in `SetJewel`: 500 with a "purchasejewel" of
        // 200 makes 700 in all.
        account.freeJewel = Bounded(call, "jewel");
    }
    if (call.Has("purchasejewel")) {
        account.purchaseJewel = Bounded(call, "purchasejewel");
    }
}

// Constructing an entry registers it through its base class, which is how the dispatcher finds it;
// nothing reads this array by name.
const DebugCommand commands[] = {
    {"debug/unit/addunits", AddUnitsCommand},
    {"debug/unit/modunits", ChangeUnits},
    {"debug/unit/delnotusedunits", DeleteUnusedUnits},
    {"debug/item", SetItemsCommand},
    {"debug/preset", Preset},
    {"debug/user", SetProfile},
    {"debug/user/modcoin", SetCoin},
    {"debug/user/modfriendpoint", SetFriendPoint},
    {"debug/user/modjewel", SetJewelCommand},
};

} // namespace
} // namespace drevan::sandbox
