/*
 * Gives, counts and takes away units, currencies and items, with the category of the goods
 * choosing the counter. Grant raises a counter up to its cap or hands over to AddUnit, and Spend
 * asks Owned whether the price can be met before it changes anything. Free and paid stones are two
 * counters under one common cap, so code that touches one has to look at the other. Any category
 * without a case of its own is taken as an item.
 */
#include "sandbox/player/goods.h"

#include <algorithm>

#include "sandbox/core/world.h"

namespace drevan::sandbox {
namespace {

constexpr int kMostItems = 999;
constexpr int kZoPointCategory = 13;

// The sum is made in 64 bits, so it cannot overflow before it is capped. A counter never goes down
// here: 990 plus 20 with a cap of 999 gives 999, but a counter already at 1'200 stays there.
void Add(int& counter, int amount, int cap) {
    const auto sum = std::min<std::int64_t>(std::int64_t{counter} + amount, cap);
    counter = std::max(counter, static_cast<int>(sum));
}

} // namespace

void Grant(Account& account, const Goods& goods) {
    Require(goods.amount >= 0, Malformed, "a negative amount");
    switch (goods.category) {
    case Category::Unit:
        for (int i = 0; i < goods.amount; ++i) {
            AddUnit(account, goods.id, goods.level);
        }
        return;
    case Category::FriendPoint: return Add(account.friendPoint, goods.amount, kMostFriendPoints);
    case Category::Money: return Add(account.coin, goods.amount, kMostCoins);
    // Both kinds of stone together stay within the cap: with 40'000 paid ones, the free ones stop
    // at 59'999.
    case Category::Stone: return Add(account.freeJewel, goods.amount, kMostStones - account.purchaseJewel);
    case Category::PaidStone: return Add(account.purchaseJewel, goods.amount, kMostStones - account.freeJewel);
    default:
        // The cap follows the kind in the item's row, not the category that the goods name.
        const int kind = account.world().tables().Row("ItemTable", goods.id).at("kind");
        return Add(account.items[goods.id], goods.amount, kind == kZoPointCategory ? kMostCoins : kMostItems);
    }
}

void GrantAll(Account& account, const std::vector<Goods>& goods) {
    for (const Goods& each : goods) {
        Grant(account, each);
    }
}

int Owned(const Account& account, int category, int id) {
    switch (category) {
    case Category::Unit:
        return static_cast<int>(
            std::ranges::count_if(account.units, [id](const auto& entry) { return entry.second.unitId == id; }));
    case Category::FriendPoint: return account.friendPoint;
    case Category::Money: return account.coin;
    case Category::Stone: return account.freeJewel + account.purchaseJewel;
    case Category::PaidStone: return account.purchaseJewel;
    default: return account.items.contains(id) ? account.items.at(id) : 0;
    }
}

void Spend(Account& account, const Goods& price, int codeIfShort) {
    Require(price.amount >= 0 && price.category != Category::Unit, Malformed, "not a price");
    Require(Owned(account, price.category, price.id) >= price.amount, codeIfShort, "cannot pay");
    switch (price.category) {
    case Category::FriendPoint: account.friendPoint -= price.amount; break;
    case Category::Money: account.coin -= price.amount; break;
    case Category::Stone:
        // Paid stones cover only what the free ones cannot, so this must read `freeJewel` before
        // the next line lowers it. With 50 free and 100 paid, a price of 70 leaves 0 free and 80
        // paid.
        account.purchaseJewel -= std::max(0, price.amount - account.freeJewel);
        account.freeJewel = std::max(0, account.freeJewel - price.amount);
        break;
    case Category::PaidStone: account.purchaseJewel -= price.amount; break;
    // An item that is used up keeps its entry with 0, which ItemsJson leaves out.
    default: account.items[price.id] -= price.amount;
    }
}

void GainExperience(Account& account, int experience) {
    Tables& tables = account.world().tables();
    Add(account.experience, experience, std::numeric_limits<int>::max());
    // The "exp" of a rank's row is the cost of leaving that rank, and what is left over counts
    // towards the next. If the cost is 100, then 130 experience raises the rank once and leaves
    // 30.
    while (const Json* row = tables.Find("UserRankTable", account.rank)) {
        const int needed = row->value("exp", 0);
        if (account.experience < needed || !tables.Find("UserRankTable", account.rank + 1)) {
            // This changes something only at the last rank, where the experience stops at the
            // row's "exp" instead of piling up.
            account.experience = std::min(account.experience, needed);
            break;
        }
        account.experience -= needed;
        ++account.rank;
    }
}

Unit& AddUnit(Account& account, int unitId, int level) {
    const Json& row = account.world().tables().Row("UnitTable", unitId);
    // Serials come from a counter that is raised first and not from the size of the box, so a new
    // unit cannot take the serial of an earlier one.
    const std::int64_t no = ++account.lastUnitNo;
    account.pictureBook.insert(unitId);
    // The lower bound is applied last, so the level is at least 1 even if the row's "levelMax" is
    // 0. A request for level 30 with a cap of 20 gives 20.
    return account.units[no] = {.no = no,
                                .unitId = unitId,
                                .level = std::max(1, std::min(level, row.value("levelMax", 1))),
                                .getUtcTime = account.world().now()};
}

bool IsUnitBoxFull(const Account& account) {
    return std::ssize(account.units) > account.unitMaxNo;
}

} // namespace drevan::sandbox
