#pragma once

#include "units/master/unit_info.h"

namespace drevan {

class MasterDataHolder;
struct EnemyUnitInfo;
struct MasterUnitInfo;

/// One place of another player's deck.
struct DeckUnitDetail {
    /// As the server counts (see `FromServerPosition`); 0 for an empty place.
    int positionId = 0;
    int kind = 0;
    int unitId = 0;
    int experience = 0;
    int level = 0;
    int resonanceCount = 0;
    int equipLevel = 0;
    RECORD(DeckUnitDetail);
};

/// One copy of a unit as the server tells it: what it adds to its master row. The parameter records built from it
/// share it, so that a deck edit shows in all of them.
struct PlayerUnitInfo : UnitInfo {
    using Ptr = std::shared_ptr<PlayerUnitInfo>;

    static constexpr int MaxPartyCount = 10;
    static constexpr int MaxAreaFightPartyCount = 5;

    /// The serial: positive when owned, 0 for a preview, negative for an opponent or an enemy.
    int64_t no = 0;
    int unitId = 0;
    int level = 0;
    int equipLevel = 0;
    int resonanceCount = 0;
    int experience = 0;
    int getUtcTime = 0;
    /// For each deck, the `PartyPosType` that the unit holds there, or 0. The server may send fewer entries.
    std::vector<int> posInParty = std::vector<int>(MaxPartyCount);
    std::vector<int> posInAreaFightParty = std::vector<int>(MaxAreaFightPartyCount);

    PlayerUnitInfo() = default;
    PlayerUnitInfo(int64_t no, int unitId, int level) : no(no), unitId(unitId), level(level) {}
    explicit PlayerUnitInfo(const DeckUnitDetail& deck);

    /// Throws for an id that `masters` lacks.
    static Ptr CreatePreviewUnit(int unitId, int level, const MasterDataHolder& masters);
    // Without a row, these give unit 1 at level 1.
    static Ptr CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int level);
    static Ptr CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int equipLevel, int level);
    static Ptr CreatePreviewUnit(const MasterUnitInfo* masterUnitInfo, int equipLevel, int resonance, int level);
    /// A copy grown as far as it goes.
    static Ptr CreatePreviewMaxBuidupUnit(int unitID, const MasterDataHolder& masters);
    /// At full resonance.
    static Ptr CreateEnemyUnit(const EnemyUnitInfo& enemyUnitInfo, int64_t no, int weaponLevel, int level,
                               const MasterDataHolder& masters);

    /// The serial of an enemy, from its wave (from 0) and its place (from 1).
    static int64_t CreateEnemySeqNo(int sessionId, int basePos) { return -int64_t{sessionId << 16 | basePos}; }
    static int64_t CreateEnemySeqNo(const DeckUnitDetail& deck) { return -int64_t{deck.positionId}; }

    void LoadRecord(const TableRow& row) override;
    Ptr Clone() const;
    /// -1, 0 or 1; by serial first.
    int CompareTo(const PlayerUnitInfo& other) const;
    static int Compare(int64_t x, int64_t y) { return (x > y) - (x < y); }

    RECORD(PlayerUnitInfo);
};

} // namespace drevan
