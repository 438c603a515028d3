// A weapon's level-up: the materials of every level step on the way to the target are spent, and the weapon rises.
// The level cap follows the unit's resonance, as the client's preview does.

#include "sandbox/core/call.h"
#include "sandbox/core/command.h"
#include "sandbox/core/route.h"
#include "sandbox/mix/mix_rules.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

constexpr int kNotOwned = 802, kMaterialsShort = 811, kLevelLimit = 812;
constexpr int kMaterialKind = 17;
/// Each step of this much resonance raises the cap to the next entry of "levelMaxGroup".
constexpr int kResonanceStep = 2'000;

int LevelCap(const Json& weapon, int resonance) {
    const Json& caps = weapon.value("levelMaxGroup", Json::array());
    const int steps = std::min<int>(resonance / kResonanceStep, static_cast<int>(caps.size()));
    return steps > 0 ? caps.at(static_cast<std::size_t>(steps - 1)).get<int>() : weapon.value("levelMaxInit", 0);
}

/// The first row of the weapon's material group that covers the level; none when no row does.
const Json* MaterialRow(Tables& tables, int groupId, int level) {
    for (const Json& group : tables.Rows("EquipMaterialTable")) {
        if (group.value("groupId", -1) != groupId || !group.contains("infoList")) {
            continue;
        }
        for (const Json& row : group.at("infoList")) {
            if (row.value("startLevel", 0) <= level && level < row.value("endLevel", 0)) {
                return &row;
            }
        }
    }
    return nullptr;
}

/// "mix/equippowerup".
Json EquipPowerUp(Call& call) {
    Account& account = call.account();
    Unit& unit = account.OwnedUnit(call.Long("baseUnitNo"), kNotOwned);
    const int target = call.Int("targetLevel");
    const Json& unitRow = call.tables().Row("UnitTable", unit.unitId);
    const Json& weapon = call.tables().Row("EquipTable", unitRow.value("weaponId", 0));
    Require(target > unit.equipLevel, Malformed, "the weapon is there already");
    Require(target <= LevelCap(weapon, unit.resonanceCount), kLevelLimit);

    std::map<int, int> needed;
    for (int level = unit.equipLevel; level < target; ++level) {
        const Json* row = MaterialRow(call.tables(), weapon.value("materialTableId", -1), level);
        if (!row) {
            continue;
        }
        const Json& ids = row->value("materialIds", Json::array());
        const Json& amounts = row->value("materialAmounts", Json::array());
        for (std::size_t j = 0; j < std::min(ids.size(), amounts.size()); ++j) {
            needed[ids[j].get<int>()] += amounts[j].get<int>();
        }
    }
    // Every material is checked before any is spent, so that a refusal takes nothing.
    for (const auto& [id, amount] : needed) {
        Require(Owned(account, kMaterialKind, id) >= amount, kMaterialsShort);
    }
    for (const auto& [id, amount] : needed) {
        Spend(account, {kMaterialKind, id, amount}, kMaterialsShort);
    }
    unit.equipLevel = target;
    return {{"units", UnitsJson(account)}, {"items", ItemsJson(account)}};
}

const Route routes[] = {{"mix/equippowerup", EquipPowerUp}};

// Raises the weapon of a unit of the current deck to the highest level it can ever reach, with the resonance that the
// last cap takes.
std::string RaiseToMax(World& world, Words& words) {
    Account& account = CurrentAccount(world);
    const int place = words.Int();
    Require(place >= 1 && place <= 6, Malformed, "a place is 1 to 6, leader first");
    const std::int64_t no = account.currentDeck().at(static_cast<std::size_t>(place - 1));
    Require(no != 0, Malformed, "that place of the deck is empty");
    Unit& unit = account.OwnedUnit(no, kNotOwned);
    const Json& unitRow = world.tables().Row("UnitTable", unit.unitId);
    const Json& weapon = world.tables().Row("EquipTable", unitRow.value("weaponId", 0));
    const Json& caps = weapon.value("levelMaxGroup", Json::array());
    unit.resonanceCount = std::max(unit.resonanceCount, kResonanceStep * static_cast<int>(caps.size()));
    unit.equipLevel = caps.empty() ? weapon.value("levelMaxInit", 1) : caps.back().get<int>();
    return std::to_string(unit.equipLevel);
}

const Command raise("weapon-max PLACE",
                    "raise the weapon of the unit at that place of the deck (1-6, leader first) "
                    "to its highest level, resonating as far as that takes",
                    RaiseToMax);

} // namespace
} // namespace drevan::sandbox
