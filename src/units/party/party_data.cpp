/*
 * Implements a battle deck: cloning, comparing, checking candidates and editing. Units are found
 * by serial through PositionOf and are placed or taken out through AddUnit, SetUnitPos and
 * DeleteUnit, which also note the place in the unit's owned record by way of Record. IsValid and
 * IsBlindUnit check the rules on leader and back row; the edits do not call them, so a deck can be
 * invalid between edits.
 */
#include "units/party/party_data.h"

#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan {

std::shared_ptr<PartyData> PartyData::Clone() const {
    const auto copy = std::make_shared<PartyData>(*this);
    for (Unit& unit : copy->units) {
        unit = unit ? unit->Clone() : nullptr;
    }
    return copy;
}

bool PartyData::IsPartyEdit(const PartyData& before, const PartyData& after) {
    const auto serial = [](const Unit& unit) { return unit ? unit->id : -1; };
    return !std::ranges::equal(before.units, after.units, {}, serial, serial);
}

std::vector<std::string> PartyData::GetAssetBundles() const {
    CharaResource resource;
    resource.Register(units, CharaResource::Attr::AllPortrait);
    return resource.GetAssetBundles();
}

std::shared_ptr<CharaParamBase> PartyData::GetUnitBase(PartyPosType posType, SupportPosType) const {
    return GetUnit(posType);
}

std::vector<std::shared_ptr<CharaParamBase>> PartyData::GetUnitBaseList() const {
    return {units.begin(), units.end()};
}

int PartyData::GetSetNum() const {
    return MaxPartyUnitNum - int(std::ranges::count(units, Unit()));
}

PartyPosType PartyData::PositionOf(int64_t no) const {
    for (const PartyPosType position : kPartyPositions) {
        if (const Unit unit = GetUnit(position); unit && unit->id == no) {
            return position;
        }
    }
    return PartyPosType::None;
}

bool PartyData::IsEditUnit(const CharaParamBase& unit) const {
    return PositionOf(unit.id) != PartyPosType::None;
}

bool PartyData::IsValid() const {
    // The leader must be present, so the place behind it needs no check of its own.
    return leaderUnit() && !IsUnitEnable(subLeftUnit(), leftUnit()) && !IsUnitEnable(subRightUnit(), rightUnit());
}

bool PartyData::IsBlindUnit(const SelectPartyUnit& select, const CharaParamBase& candidate) const {
    const PartyPosType chosen = select.position();
    const PartyPosType standing = PositionOf(candidate.id);
    if (select._unitId == candidate.id) {
        return true;
    }
    // Stepping back into the empty place behind it would leave nobody in front.
    if (IsFront(standing) && chosen == GetBackPosType(standing) && !GetUnit(chosen)) {
        return true;
    }
    // Moving the leader to an empty place would leave the deck without one, which IsValid rejects.
    if (select._unitId == 0 && standing == PartyPosType::Leader) {
        return true;
    }
    const bool hasOtherCopy = std::ranges::any_of(units, [&candidate](const Unit& unit) {
        return unit && unit->charaId() == candidate.charaId() && unit->id != candidate.id;
    });
    return hasOtherCopy && GetUnitCharaID(chosen) != candidate.charaId();
}

void PartyData::Record(PlayerUnitInfo& unit, PartyPosType posType) const {
    // Without this test, editing some other deck would overwrite the places noted for the player's
    // own.
    if (isQuestParty) {
        RecordPosition(unit, int(posType));
    }
}

void PartyData::AddUnit(const Unit& unit, PartyPosType posType) {
    if (!unit || !IsActivePos(posType)) {
        return;
    }
    // `unit` may be the very element that is about to be emptied.
    const Unit placed = unit;
    // Emptying comes before recording: if the unit already stands here, the deletion sets its note
    // to None and Record then restores it.
    DeleteUnit(posType);
    Record(*placed->unitInfo, posType);
    SetUnit(posType, placed);
}

void PartyData::AddUnit(const Owned& unit, PartyPosType posType, SupportPosType) {
    if (unit) {
        AddUnit(CharaParam::CreateWithDispBonus(unit), posType);
    }
}

void PartyData::SetUnitPos(const Owned& unit, PartyPosType posType) {
    if (unit && IsActivePos(posType)) {
        Record(*unit, posType);
        SetUnit(posType, CharaParam::CreateWithDispBonus(unit));
    }
}

void PartyData::DeleteUnit(PartyPosType posType, SupportPosType) {
    // GetUnit is null for what is not a place, so SetUnit is not reached with an index out of
    // range.
    if (const Unit unit = GetUnit(posType)) {
        Record(*unit->unitInfo, PartyPosType::None);
        SetUnit(posType, nullptr);
    }
}

void PartyData::DeleteBackUnit(PartyPosType posType) {
    if (IsFront(posType)) {
        DeleteUnit(GetBackPosType(posType));
    }
}

void PartyData::RemoveUnit(PartyPosType posType, SupportPosType) {
    DeleteBackUnit(posType);
    DeleteUnit(posType);
}

bool PartyData::AddEmptyPos(const Owned& unit, PartyPosType posIndex) {
    // `unit` may belong to a record that is about to leave the deck.
    const Owned moving = unit;
    const PartyPosType from = PositionOf(moving->no);
    if (from == PartyPosType::None) {
        return false;
    }
    // The unit behind a vacated front place leaves as well: moving Left away also takes out
    // SubLeft. Removing must come before adding, or it would clear the place just noted.
    RemoveUnit(from);
    AddUnit(moving, posIndex);
    return true;
}

bool PartyData::ChangePos(const Owned& unit, PartyPosType posIndex) {
    const Owned moving = unit;
    const PartyPosType found = PositionOf(moving->no);
    const Unit displaced = GetUnit(posIndex);
    if (found == PartyPosType::None || !displaced || displaced->id == moving->no) {
        return false;
    }
    // Read before SetUnitPos overwrites it. If the unit is noted at 2 and goes to 5, the displaced
    // unit goes to 2. When the note is not a place, such as 0, the place found by the search is
    // used.
    const int recorded = RecordedPosition(*moving);
    SetUnitPos(moving, posIndex);
    SetUnitPos(displaced->unitInfo, IsActivePos(recorded) ? PartyPosType(recorded) : found);
    return true;
}

bool PartyData::AllChange(const Owned& unit, const SelectPartyUnit& select) {
    if (const PartyPosType standing = PositionOf(unit->no); standing != PartyPosType::None) {
        // Only this place is emptied; a unit left standing behind it makes the deck invalid until
        // the front is filled again or that unit goes too.
        DeleteUnit(standing);
        return true;
    }
    if (IsActivePos(select.position()) && !GetUnit(select.position())) {
        AddUnit(unit, select.position());
        return true;
    }
    const auto empty = std::ranges::find(units, Unit());
    if (empty == units.end()) {
        return false;
    }
    // The units stand in the order of kPartyPositions, so the index of the first gap also gives
    // its place.
    AddUnit(unit, kPartyPositions[empty - units.begin()]);
    return true;
}

} // namespace drevan
