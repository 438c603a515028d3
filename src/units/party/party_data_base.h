#pragma once

#include "units/enums/party_pos_type.h"
#include <memory>
#include <vector>

namespace drevan {

class CharaParamBase;
struct PlayerUnitInfo;

/// The slot that the player chose in a party list.
struct SelectPartyUnit {
    /// The serial of the unit in it; 0 when it is empty.
    int64_t _unitId = 0;
    /// The place that the list has recorded for that unit.
    int _partyPos = 0;
    /// The chosen `PartyPosType`.
    int _partyPosIndex = 0;
    int _partyId = 0;
    /// The chosen `SupportPosType`.
    int _supportPos = 0;
    bool _isQuestParty = false;

    PartyPosType position() const { return PartyPosType(_partyPosIndex); }
    SupportPosType support() const { return SupportPosType(_supportPos); }
    bool IsSupporter() const { return _supportPos > 0; }
};

/// What the area fight's swap dialog has selected.
struct SwapPartyData {
    int _leaderUnitIndex = 0;
    int _supportUnitIndex = 0;

    bool IsSupportSelect() const { return _supportUnitIndex > 0; }
};

/// A deck of six places in two rows: a battle deck, or an area-fight deck, where each place also has two supporters.
class PartyDataBase {
public:
    using PartyPosType = drevan::PartyPosType;
    using SupportPosType = drevan::SupportPosType;
    using Owned = std::shared_ptr<PlayerUnitInfo>;

    virtual ~PartyDataBase() = default;

    /// From 1.
    int partyNo = 0;
    bool isCurrent = false;

    virtual std::shared_ptr<PartyDataBase> CloneBase() const = 0;
    virtual bool IsBattleParty() const = 0;

    // Who is in it.

    /// Null for an empty place.
    virtual std::shared_ptr<CharaParamBase> GetUnitBase(PartyPosType posType,
                                                        SupportPosType supportType = SupportPosType::None) const = 0;
    virtual std::vector<std::shared_ptr<CharaParamBase>> GetUnitBaseList() const = 0;
    /// The master id; 0 for an empty place.
    int GetUnitCharaID(PartyPosType posType, SupportPosType supportType = SupportPosType::None) const;
    virtual int GetSetNum() const = 0;
    virtual int GetSupportSetNum(PartyPosType leaderPosType) const = 0;
    virtual int MaxPartyUnit(bool isSupport) const = 0;
    virtual int GetLeaderIndex(const CharaParamBase& unit) const = 0;
    /// Whether the unit is in the deck.
    virtual bool IsEditUnit(const CharaParamBase& unit) const = 0;
    virtual bool IsEditUnit(PartyPosType posType, const CharaParamBase& unit) const = 0;
    virtual bool IsFrontEmptyParty() const = 0;
    /// Whether it can be saved and fight.
    virtual bool IsValid() const = 0;
    /// Whether the candidate cannot be put in the chosen slot.
    virtual bool IsBlindUnit(const SelectPartyUnit& select, const CharaParamBase& candidate) const = 0;

    // Editing. Each keeps the places in the units' owned records up to date.

    virtual void AddUnit(const Owned& unit, PartyPosType posType,
                         SupportPosType supportType = SupportPosType::None) = 0;
    virtual void AddUnit(const Owned& unit, const SelectPartyUnit& select) = 0;
    /// Empties one place.
    virtual void DeleteUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) = 0;
    /// Also empties what cannot stand without that place.
    virtual void RemoveUnit(PartyPosType posType, SupportPosType supportType = SupportPosType::None) = 0;
    /// Takes the unit out of the place recorded for it; with a `posType`, out of the supporters of that place.
    /// False when it is not in the deck.
    bool DeleteLeaderUnit(const CharaParamBase& unit, PartyPosType posType = PartyPosType::None);
    /// Moves a member to the chosen, empty slot. False when it is not a member.
    virtual bool AddEmptyPos(const Owned& unit, const SelectPartyUnit& select) = 0;
    /// Swaps a member with the unit in the chosen slot. False when it is not a member, or is that unit.
    virtual bool ChangePos(const Owned& unit, const SelectPartyUnit& select) = 0;
    /// A tap in quick editing: takes a member out, and puts another unit in. False when there is no room.
    virtual bool AllChange(const Owned& unit, const SelectPartyUnit& select) = 0;

protected:
    PartyDataBase() = default;
    PartyDataBase(const PartyDataBase&) = default;
    PartyDataBase& operator=(const PartyDataBase&) = default;

    /// This deck's entry of the unit's places; 0 when it has none.
    int RecordedPosition(const PlayerUnitInfo& unit) const;
    /// Makes room for the entry if need be. A deck without a number records nothing.
    void RecordPosition(PlayerUnitInfo& unit, int position) const;
};

} // namespace drevan
