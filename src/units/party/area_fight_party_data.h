#pragma once

#include "units/params/area_fight_chara_param.h"
#include "units/party/party_data_base.h"

namespace drevan {

/// One legion of a deck.
struct AreaFightParty {
    bool IsSetSupporter() const { return supporter[0] || supporter[1]; }

    std::shared_ptr<AreaFightLeaderParam> leader;
    AreaFightSupporters supporter;
};

/// An area-fight deck of six legions. A unit's owned record notes its place here: a leader its legion, and a supporter
/// its slot. The deck does not mind who may lead and who may support; that is for the lists that offer units.
///
/// A place that is not one of the six holds nobody, and takes nobody.
class AreaFightPartyData : public PartyDataBase {
public:
    using Units = std::vector<std::shared_ptr<CharaParamBase>>;

    static constexpr int NUM_DISPATCH = std::tuple_size_v<AreaFightSupporters>;

    /// -1 for a number that is not a place.
    static int ServerPosConvert(int positionId);
    /// Shares the owned records, but nothing that was worked out from them.
    std::shared_ptr<AreaFightPartyData> Clone() const;
    std::shared_ptr<PartyDataBase> CloneBase() const override { return Clone(); }
    /// Whether any slot holds another unit.
    static bool IsPartyEdit(const AreaFightPartyData& before, const AreaFightPartyData& after);
    static bool IsPartyUnit(const CharaParamBase* before, const CharaParamBase* after);
    static bool IsSupporterType(SupportPosType slot) {
        return slot == SupportPosType::Left || slot == SupportPosType::Right;
    }

    /// Throws for a place that is not one of the six.
    const AreaFightParty& GetUnit(PartyPosType posType) const { return units.at(size_t(posType) - 1); }
    std::shared_ptr<CharaParamBase> GetUnitBase(PartyPosType posType,
                                                SupportPosType supportType = SupportPosType::None) const override;
    // With the empty slots.
    Units GetLeaderUnitList() const;
    Units GetSupporterUnitList() const;
    Units GetUnitBaseList() const override;
    int GetSetNum() const override;
    int GetSupportSetNum(PartyPosType leaderPosType) const override;
    int MaxPartyUnit(bool isSupport) const override { return isSupport ? NUM_DISPATCH : int(units.size()); }
    /// The legion that the unit supports, or 0.
    int GetLeaderIndex(const CharaParamBase& unit) const override;
    bool IsEditUnit(const CharaParamBase& unit) const override;
    /// Whether it supports that legion.
    bool IsEditUnit(PartyPosType posType, const CharaParamBase& unit) const override;
    bool IsBattleParty() const override { return false; }
    bool IsFrontEmptyParty() const override { return false; }
    bool IsValid() const override { return units.front().leader != nullptr; }
    bool IsBlindUnit(const SelectPartyUnit& select, const CharaParamBase& candidate) const override;

    // Editing (area_fight_party_data_editing.cpp). Null empties the slot.

    /// Leaves the place of a leader that it replaces as it was noted.
    void SetUnit(const Owned& unit, PartyPosType posType);
    void SetSupportUnit(const Owned& unit, PartyPosType posType, SupportPosType slot);
    void AddUnit(const Owned& unit, PartyPosType posType, SupportPosType supportType = SupportPosType::None) override;
    void AddUnit(const Owned& unit, const SelectPartyUnit& select) override;
    /// Its supporters stay.
    void DeleteLeader(PartyPosType posType);
    void DeleteSupport(PartyPosType posType, SupportPosType slot) { SetSupportUnit(nullptr, posType, slot); }
    /// A leader takes its supporters along.
    void DeleteUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) override;
    void RemoveUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) override {
        DeleteUnit(posType, supportType);
    }
    bool AddEmptyPos(const Owned& unit, const SelectPartyUnit& select) override;
    bool ChangePos(const Owned& unit, const SelectPartyUnit& select) override;
    bool AllChange(const Owned& unit, const SelectPartyUnit& select) override;

    std::array<AreaFightParty, kPartyPositions.size()> units;

private:
    struct Slot {
        PartyPosType position;
        SupportPosType support;
    };

    bool Holds(Slot slot, int64_t serial) const;
    /// Looks only in legions that have a leader.
    std::optional<Slot> Find(int64_t serial, std::initializer_list<SupportPosType> slots) const;
};

} // namespace drevan
