/*
 * Builds, loads, copies and orders single copies of units. The preview factories all end in the
 * overload that takes a row, equipment level, resonance and level, and the enemy factory adds a
 * serial to what that one returns. `LoadRecord` fills a copy from a table row, `Clone` gives an
 * independent one to edit, and `CompareTo` orders copies by serial and then by their other values.
 */
#include "units/master/player_unit_info.h"

#include "units/master/enemy_unit_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

SCHEMA(DeckUnitDetail, FIELDS(positionId, kind, unitId, experience, level, resonanceCount, equipLevel));
SCHEMA(PlayerUnitInfo,
       FIELDS(no, unitId, level, equipLevel, resonanceCount, experience, getUtcTime, posInParty, posInAreaFightParty));

// The serial is the negated place, so place 3 gives -3 and an empty place gives 0. The deck's
// experience is not taken over, and both position lists keep their default zeros.
PlayerUnitInfo::PlayerUnitInfo(const DeckUnitDetail& deck)
    : no(CreateEnemySeqNo(deck)),
      unitId(deck.unitId),
      level(deck.level),
      equipLevel(deck.equipLevel),
      resonanceCount(deck.resonanceCount) {}

PlayerUnitInfo::Ptr PlayerUnitInfo::CreatePreviewUnit(int unitId, int level, const MasterDataHolder& masters) {
    return CreatePreviewUnit(masters.GetMasterUnitInfo(unitId).get(), level);
}

PlayerUnitInfo::Ptr PlayerUnitInfo::CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int level) {
    return CreatePreviewUnit(masterUnitInfo, 0, 0, level);
}

PlayerUnitInfo::Ptr PlayerUnitInfo::CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int equipLevel, int level) {
    return CreatePreviewUnit(masterUnitInfo, equipLevel, 0, level);
}

// Without a row `level` is ignored in favour of 1, but `equipLevel` and `resonance` still apply.
// The result keeps the row's id, not the pointer.
PlayerUnitInfo::Ptr PlayerUnitInfo::CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int equipLevel,
                                                      int resonance, int level) {
    const auto unit = masterUnitInfo ? std::make_shared<PlayerUnitInfo>(0, masterUnitInfo->id, level)
                                     : std::make_shared<PlayerUnitInfo>(0, 1, 1);
    unit->equipLevel = equipLevel;
    unit->resonanceCount = resonance;
    return unit;
}

PlayerUnitInfo::Ptr PlayerUnitInfo::CreatePreviewMaxBuidupUnit(int unitID, const MasterDataHolder& masters) {
    const auto master = masters.GetMasterUnitInfo(unitID);
    // The highest equipment level belongs to the weapon in the unit's row, so the row has to be
    // found first.
    const int equipLevel = masters.GetWeaponParam(master->weaponId).MaxBuildLevel();
    return CreatePreviewUnit(master.get(), equipLevel, MaxResonance, master->levelMax);
}

PlayerUnitInfo::Ptr PlayerUnitInfo::CreateEnemyUnit(const EnemyUnitInfo& enemyUnitInfo, int64_t no, int weaponLevel,
                                                    int level, const MasterDataHolder& masters) {
    // Without a master row the enemy stands in as unit 1 at level 1. It keeps its serial all the same: the battle
    // finds its units by serial, and enemies that all had serial 0 would answer for one another.
    const auto master = masters.masterUnitInfos.Find(enemyUnitInfo.unitID);
    const auto unit = CreatePreviewUnit(master.get(), weaponLevel, MaxResonance, level);
    // Set afterwards because every preview starts with serial 0.
    unit->no = no;
    return unit;
}

// Equipment level, resonance, time and area fight positions are not read here and keep what they
// held.
void PlayerUnitInfo::LoadRecord(const TableRow& row) {
    no = row.Int("id");
    unitId = row.Int("uid");
    level = row.Int("lv");
    experience = row.Int("exp");
    // The list starts with ten default zeros; without clearing, the columns `pos1` to `pos10`
    // would land behind them. Deck 1 ends up at index 0.
    posInParty.clear();
    for (int deck = 1; deck <= MaxPartyCount; ++deck) {
        posInParty.push_back(row.Int("pos" + std::to_string(deck)));
    }
}

// Gives empty position lists their full length of zeros, 10 and 5. A list that is merely short
// stays short, so callers still have to mind its size.
PlayerUnitInfo::Ptr PlayerUnitInfo::Clone() const {
    const auto copy = std::make_shared<PlayerUnitInfo>(*this);
    if (posInParty.empty()) {
        copy->posInParty.resize(MaxPartyCount);
    }
    if (posInAreaFightParty.empty()) {
        copy->posInAreaFightParty.resize(MaxAreaFightPartyCount);
    }
    return copy;
}

// The size of `posInParty` is compared before its contents, so a list of 9 sorts before a list of
// 1 and 0. `posInAreaFightParty` takes no part: two copies that differ only there compare as 0.
int PlayerUnitInfo::CompareTo(const PlayerUnitInfo& other) const {
    const auto key = [](const PlayerUnitInfo& unit) {
        return std::tuple(unit.no, unit.unitId, unit.level, unit.experience, unit.resonanceCount, unit.equipLevel,
                          unit.getUtcTime, unit.posInParty.size(), unit.posInParty);
    };
    const auto order = key(*this) <=> key(other);
    // Turns the ordering into a number: less gives 0 - 1 = -1, equal 0, greater 1.
    return (order > 0) - (order < 0);
}

} // namespace drevan
