/*
 * Edits an area-fight deck and keeps the places noted in the units' owned records in step with it.
 * SetUnit and SetSupportUnit write the slots, and the other edits are built on them. Neither
 * clears the note of a unit that is replaced, so AddUnit with a selection empties the slot first,
 * while ChangePos overwrites both notes.
 */
#include "units/party/area_fight_party_data.h"

namespace drevan {

using enum SupportPosType;

void AreaFightPartyData::SetUnit(const Owned& unit, PartyPosType posType) {
    if (!IsActivePos(posType)) {
        return;
    }
    units[size_t(posType) - 1].leader = unit ? std::make_shared<AreaFightLeaderParam>(unit) : nullptr;
    if (unit) {
        RecordPosition(*unit, int(posType));
    }
}

void AreaFightPartyData::SetSupportUnit(const Owned& unit, PartyPosType posType, SupportPosType slot) {
    if (!IsActivePos(posType) || !IsSupporterType(slot)) {
        return;
    }
    auto& supporter = units[size_t(posType) - 1].supporter[size_t(slot) - 1];
    // A null unit clears the note of the supporter that leaves; a replacement notes only the
    // newcomer's slot.
    if (unit) {
        RecordPosition(*unit, int(slot));
    } else if (supporter) {
        RecordPosition(*supporter->unitInfo, 0);
    }
    supporter = unit ? std::make_shared<AreaFightSupportParam>(unit) : nullptr;
}

void AreaFightPartyData::AddUnit(const Owned& unit, PartyPosType posType, SupportPosType supportType) {
    if (IsSupporterType(supportType)) {
        SetSupportUnit(unit, posType, supportType);
    } else {
        SetUnit(unit, posType);
    }
}

void AreaFightPartyData::AddUnit(const Owned& unit, const SelectPartyUnit& select) {
    // It may belong to the very record that is about to go.
    const Owned kept = unit;
    if (IsSupporterType(select.support())) {
        DeleteSupport(select.position(), select.support());
    } else {
        DeleteLeader(select.position());
    }
    AddUnit(kept, select.position(), select.support());
}

void AreaFightPartyData::DeleteLeader(PartyPosType posType) {
    if (const auto leader = GetUnitBase(posType)) {
        // The note is cleared here because SetUnit leaves records alone when given null.
        RecordPosition(*leader->unitInfo, 0);
        SetUnit(nullptr, posType);
    }
}

void AreaFightPartyData::DeleteUnit(PartyPosType posType, SupportPosType supportType) {
    if (IsSupporterType(supportType)) {
        DeleteSupport(posType, supportType);
    } else if (GetUnitBase(posType)) {
        DeleteLeader(posType);
        DeleteSupport(posType, Left);
        DeleteSupport(posType, Right);
    }
}

bool AreaFightPartyData::AddEmptyPos(const Owned& unit, const SelectPartyUnit& select) {
    // A support slot can be filled from a leader's or a supporter's place, a leader's place only
    // by another leader.
    const auto from = IsSupporterType(select.support()) ? Find(unit->no, {None, Left, Right}) : Find(unit->no, {None});
    if (!from) {
        return false;
    }
    const Owned moved = unit;
    // For a leader this takes its supporters out of the deck too; they do not move along.
    DeleteUnit(from->position, from->support);
    AddUnit(moved, select.position(), select.support());
    return true;
}

bool AreaFightPartyData::ChangePos(const Owned& unit, const SelectPartyUnit& select) {
    const bool isSupporter = IsSupporterType(select.support());
    const auto from = isSupporter ? Find(unit->no, {Left, Right}) : Find(unit->no, {None});
    const auto displaced = GetUnitBase(select.position(), select.support());
    if (!from || !displaced || (!isSupporter && displaced->id == unit->no)) {
        return false;
    }
    // Each call overwrites one note: a leader going from place 1 to 3 gets 3, then the displaced
    // one gets 1. When leaders swap, the supporters stay in their legions.
    AddUnit(unit, select.position(), select.support());
    AddUnit(displaced->unitInfo, from->position, from->support);
    return true;
}

bool AreaFightPartyData::AllChange(const Owned& unit, const SelectPartyUnit& select) {
    if (Holds({select.position(), select.support()}, unit->no)) {
        DeleteUnit(select.position(), select.support());
        return true;
    }
    // GetUnitBase is also null for what is not a place, so without the first test AddUnit would do
    // nothing and the result would still be true.
    if (!IsActivePos(select.position()) || GetUnitBase(select.position(), select.support())) {
        return false;
    }
    AddUnit(unit, select.position(), select.support());
    return true;
}

} // namespace drevan
