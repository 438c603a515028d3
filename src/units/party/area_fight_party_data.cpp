/*
 * Answers questions about an area-fight deck without changing it: who stands where, which units
 * are members, and whether a candidate may go into a chosen slot. Slot lookups go through
 * GetUnitBase, which turns a position and support slot into a member or null, while the list
 * builders walk the legions directly. Members are told apart by serial id, but the check for
 * duplicates goes by character id.
 */
#include "units/party/area_fight_party_data.h"

namespace drevan {

int AreaFightPartyData::ServerPosConvert(int positionId) {
    return IsActivePos(positionId) ? int(FromServerPosition(positionId)) : -1;
}

std::shared_ptr<AreaFightPartyData> AreaFightPartyData::Clone() const {
    const auto rebuild = []<class Param>(std::shared_ptr<Param>& unit) {
        unit = unit ? std::make_shared<Param>(unit->unitInfo) : nullptr;
    };
    // The copied deck still points at the same parameter objects, so each one is then replaced by
    // a new one built from the same unitInfo. Editing the clone therefore still writes places into
    // records that the source deck uses too.
    auto copy = std::make_shared<AreaFightPartyData>(*this);
    for (AreaFightParty& legion : copy->units) {
        rebuild(legion.leader);
        std::ranges::for_each(legion.supporter, rebuild);
    }
    return copy;
}

bool AreaFightPartyData::IsPartyEdit(const AreaFightPartyData& before, const AreaFightPartyData& after) {
    // Slots are compared pairwise, which works because the lists keep empty slots and a fixed
    // order.
    return !std::ranges::equal(before.GetUnitBaseList(), after.GetUnitBaseList(),
                               [](const auto& a, const auto& b) { return !IsPartyUnit(a.get(), b.get()); });
}

// True means that the two differ. With one side null the pointers themselves differ; two nulls
// count as the same.
bool AreaFightPartyData::IsPartyUnit(const CharaParamBase* before, const CharaParamBase* after) {
    return before && after ? before->id != after->id : before != after;
}

std::shared_ptr<CharaParamBase> AreaFightPartyData::GetUnitBase(PartyPosType posType,
                                                                SupportPosType supportType) const {
    if (!IsActivePos(posType)) {
        return nullptr;
    }
    // Slot numbers start at 1 and the array at 0. Any other support type means the leader.
    if (IsSupporterType(supportType)) {
        return GetUnit(posType).supporter[size_t(supportType) - 1];
    }
    return GetUnit(posType).leader;
}

AreaFightPartyData::Units AreaFightPartyData::GetLeaderUnitList() const {
    Units list;
    for (const AreaFightParty& legion : units) {
        list.push_back(legion.leader);
    }
    return list;
}

AreaFightPartyData::Units AreaFightPartyData::GetSupporterUnitList() const {
    Units list;
    for (const AreaFightParty& legion : units) {
        list.insert(list.end(), legion.supporter.begin(), legion.supporter.end());
    }
    return list;
}

AreaFightPartyData::Units AreaFightPartyData::GetUnitBaseList() const {
    Units list = GetLeaderUnitList();
    std::ranges::copy(GetSupporterUnitList(), std::back_inserter(list));
    return list;
}

int AreaFightPartyData::GetSetNum() const {
    return int(std::ranges::count_if(units, [](const AreaFightParty& legion) { return legion.leader != nullptr; }));
}

int AreaFightPartyData::GetSupportSetNum(PartyPosType leaderPosType) const {
    return bool(GetUnitBase(leaderPosType, SupportPosType::Left)) +
           bool(GetUnitBase(leaderPosType, SupportPosType::Right));
}

int AreaFightPartyData::GetLeaderIndex(const CharaParamBase& unit) const {
    // A supporter in a legion without a leader is not found, so it gives 0 as well.
    const std::optional<Slot> slot = Find(unit.id, {SupportPosType::Left, SupportPosType::Right});
    return slot ? int(slot->position) : 0;
}

bool AreaFightPartyData::IsEditUnit(const CharaParamBase& unit) const {
    return std::ranges::any_of(GetUnitBaseList(), [&](const auto& member) { return member && member->id == unit.id; });
}

bool AreaFightPartyData::IsEditUnit(PartyPosType posType, const CharaParamBase& unit) const {
    return Holds({posType, SupportPosType::Left}, unit.id) || Holds({posType, SupportPosType::Right}, unit.id);
}

bool AreaFightPartyData::IsBlindUnit(const SelectPartyUnit& select, const CharaParamBase& candidate) const {
    // Moving the first leader to an empty slot would leave the deck invalid.
    const bool isFirstLeader = Holds({PartyPosType::Leader, SupportPosType::None}, candidate.id);
    if (candidate.id == select._unitId || (select._unitId == 0 && isFirstLeader)) {
        return true;
    }
    const bool hasTwin = std::ranges::any_of(GetUnitBaseList(), [&](const auto& member) {
        return member && member->charaId() == candidate.charaId() && member->id != candidate.id;
    });
    // One copy of a character may replace another only in the slot that holds that character. If
    // serial 10 of character 5 is a member, serial 11 of character 5 is barred from the slots that
    // hold somebody else or nobody.
    return hasTwin && GetUnitCharaID(select.position(), select.support()) != candidate.charaId();
}

bool AreaFightPartyData::Holds(Slot slot, int64_t serial) const {
    const auto member = GetUnitBase(slot.position, slot.support);
    return member && member->id == serial;
}

auto AreaFightPartyData::Find(int64_t serial, std::initializer_list<SupportPosType> slots) const
    -> std::optional<Slot> {
    for (const PartyPosType position : kPartyPositions) {
        for (const SupportPosType support : slots) {
            if (GetUnit(position).leader && Holds({position, support}, serial)) {
                return Slot{position, support};
            }
        }
    }
    return std::nullopt;
}

} // namespace drevan
