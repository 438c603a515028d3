#pragma once

#include <vector>

#include "sandbox/core/account.h"

namespace drevan::sandbox {

/// The kinds of counted thing that are not rows of "ItemTable". Every other category is.
namespace Category {
enum { Unit = 1, FriendPoint = 3, Money = 4, Stone = 5, PaidStone = 12 };
}

inline constexpr int kMostStones = 99'999;
inline constexpr int kMostCoins = 99'999'999;
inline constexpr int kMostFriendPoints = 99'999;

/// An amount of anything that can be given or paid. `id` counts only for units and items, `level` only for units.
struct Goods {
    int category = 0;
    int id = 0;
    int amount = 1;
    int level = 1;
};
STORED(Goods, category, id, amount, level);

/// Currencies and items stop at their caps. The unit box is not checked: refuse beforehand where `IsUnitBoxFull`.
void Grant(Account& account, const Goods& goods);
void GrantAll(Account& account, const std::vector<Goods>& goods);

/// Stones count free and paid together.
int Owned(const Account& account, int category, int id = 0);
/// Takes a currency or item away, free stones before paid ones, or refuses with `codeIfShort`.
void Spend(Account& account, const Goods& price, int codeIfShort);

/// Adds player experience and raises the rank as far as it reaches.
void GainExperience(Account& account, int experience);

/// The reference stays good while the unit is owned.
Unit& AddUnit(Account& account, int unitId, int level = 1);
/// A box may fill to the brim; only one that has run over stops the player.
bool IsUnitBoxFull(const Account& account);

} // namespace drevan::sandbox
