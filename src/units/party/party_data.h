#pragma once

#include "assets/ondemand/on_demand_source.h"
#include "units/party/party_data_base.h"

namespace drevan {

class CharaParam;

/// A battle deck. A unit of the back row needs one in front of it, and a character stands in it at most once.
class PartyData : public PartyDataBase, public IOnDemand {
public:
    static constexpr int MaxPartyUnitNum = 6;
    static constexpr int MaxPartyNum = 10;

    using Unit = std::shared_ptr<CharaParam>;
    using Units = std::array<Unit, MaxPartyUnitNum>;

    explicit PartyData(bool isQuest) : isQuestParty(isQuest) {}

    /// One of the player's own decks, whose places are recorded in the units.
    bool isQuestParty;
    /// In the order of `kPartyPositions`; null for an empty place.
    Units units;

    /// Null also for what is not a place.
    Unit GetUnit(PartyPosType posType) const { return IsActivePos(posType) ? units[int(posType) - 1] : nullptr; }
    /// Records nothing in the unit.
    void SetUnit(PartyPosType posType, Unit unit) { units.at(int(posType) - 1) = std::move(unit); }
    Unit leaderUnit() const { return GetUnit(PartyPosType::Leader); }
    Unit leftUnit() const { return GetUnit(PartyPosType::Left); }
    Unit rightUnit() const { return GetUnit(PartyPosType::Right); }
    Unit subLeaderUnit() const { return GetUnit(PartyPosType::SubLeader); }
    Unit subLeftUnit() const { return GetUnit(PartyPosType::SubLeft); }
    Unit subRightUnit() const { return GetUnit(PartyPosType::SubRight); }
    const Units& partyUnitList() const { return units; }
    Units getPartyClone() const { return units; }

    /// With clones of the units, so that editing it leaves their records alone.
    std::shared_ptr<PartyData> Clone() const;
    std::shared_ptr<PartyDataBase> CloneBase() const override { return Clone(); }
    /// Whether any place holds a different unit.
    static bool IsPartyEdit(const PartyData& before, const PartyData& after);
    /// Whether a back unit stands with nobody in front of it.
    static bool IsUnitEnable(const Unit& backPosUnit, const Unit& frontPosUnit) { return backPosUnit && !frontPosUnit; }
    /// The portraits and the voices.
    std::vector<std::string> GetAssetBundles() const override;

    bool IsBattleParty() const override { return true; }
    std::shared_ptr<CharaParamBase> GetUnitBase(PartyPosType posType,
                                                SupportPosType supportType = SupportPosType::None) const override;
    std::vector<std::shared_ptr<CharaParamBase>> GetUnitBaseList() const override;
    int GetSetNum() const override;
    int GetSupportSetNum(PartyPosType) const override { return 0; }
    int MaxPartyUnit(bool) const override { return MaxPartyUnitNum; }
    int GetLeaderIndex(const CharaParamBase&) const override { return 0; }
    bool IsEditUnit(const CharaParamBase& unit) const override;
    bool IsEditUnit(PartyPosType, const CharaParamBase& unit) const override { return IsEditUnit(unit); }
    bool IsFrontEmptyParty() const override { return !leaderUnit() && !leftUnit() && !rightUnit(); }
    bool IsValid() const override;
    bool IsBlindUnit(const SelectPartyUnit& select, const CharaParamBase& candidate) const override;

    /// Places this very record, in place of whoever stood there.
    void AddUnit(const Unit& unit, PartyPosType posType);
    /// Places a new record of the unit.
    void AddUnit(const Owned& unit, PartyPosType posType, SupportPosType supportType = SupportPosType::None) override;
    void AddUnit(const Owned& unit, const SelectPartyUnit& select) override { AddUnit(unit, select.position()); }
    /// The same, but leaves the record of whoever stood there as it is.
    void SetUnitPos(const Owned& unit, PartyPosType posType);
    void DeleteUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) override;
    /// Empties the place behind a front one.
    void DeleteBackUnit(PartyPosType posType);
    void RemoveUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) override;
    bool AddEmptyPos(const Owned& unit, PartyPosType posIndex);
    bool AddEmptyPos(const Owned& unit, const SelectPartyUnit& select) override {
        return AddEmptyPos(unit, select.position());
    }
    bool ChangePos(const Owned& unit, PartyPosType posIndex);
    bool ChangePos(const Owned& unit, const SelectPartyUnit& select) override {
        return ChangePos(unit, select.position());
    }
    bool AllChange(const Owned& unit, const SelectPartyUnit& select) override;

private:
    /// `None` when the unit is not in the deck.
    PartyPosType PositionOf(int64_t no) const;
    void Record(PlayerUnitInfo& unit, PartyPosType posType) const;
};

} // namespace drevan
