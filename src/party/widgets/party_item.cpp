/*
 * Fills the six panels of a deck's card and turns a tap on one of them into a selection for the
 * owner. `SetData` stores the deck and modes, prepares the units' bonuses and then sets up each
 * panel with `SelectUnit` as its click callback. A tap comes back with a position, and
 * `SelectUnit` looks the unit up in the deck at that moment. The panels are reached through
 * `_itemDic`, which the first `SetData` fills; before that the map is empty and the other methods
 * find no panel.
 */
#include "party/widgets/party_item.h"

#include "engine/scene/objects.h"
#include "party/deck/party_invasion_link.h"
#include "party/widgets/party_unit_item.h"
#include "units/params/chara_param.h"
#include "units/party/party_data.h"

namespace drevan {

SCHEMA(PartyItem,
       FIELDS(_unitIconLeader, _unitIconLeft, _unitIconRight, _unitIconSubLeader, _unitIconSubLeft, _unitIconSubRight),
       OPTIONAL_FIELDS(_storyUiObjects, _invasionUiObjects));

namespace {

bool IsStoryMode(PartyMode mode) {
    return mode == PartyMode::QuestSelect || mode == PartyMode::QuestEdit;
}

// Only the raid and event selections have a bonus category; the other modes, story included, yield
// None.
EventCategory BonusCategory(PartyMode mode) {
    switch (mode) {
    case PartyMode::RaidSelect: return EventCategory::RaidEvent;
    case PartyMode::EventSelect: return EventCategory::QuestEvent;
    default: return EventCategory::None;
    }
}

} // namespace

void PartyItem::SetData(std::shared_ptr<PartyData> data, int index, PartyMode partyMode, ViewMode viewMode,
                        SelectCallback onSelectUnit, Callback<void()> onFavorite) {
    _data = std::move(data);
    _index = index;
    _partyMode = partyMode;
    _viewMode = viewMode;
    _selectUnitCallback = std::move(onSelectUnit);
    _onFavoriteCallback = std::move(onFavorite);
    // Filled once, since the panels stay the same for the card's lifetime. The list must keep the
    // order of the positions: counting starts at the leader with 1, so the left panel gets 2 and
    // the sub leader 4.
    if (_itemDic.empty()) {
        int position = int(PartyPosType::Leader);
        for (const Ref<PartyUnitItem>* panel : {&_unitIconLeader, &_unitIconLeft, &_unitIconRight, &_unitIconSubLeader,
                                                &_unitIconSubLeft, &_unitIconSubRight}) {
            _itemDic[position++] = *panel;
        }
    }
    const PartyInvasionLink* invasion = PartyInvasionLink::Get();
    const int ward = invasion ? invasion->WardBeforeBattle() : 0;
    // The bonuses are created before the panels are set up, because the panels read AP and the
    // special effect mark from these same unit objects.
    for (const auto& unit : _data->units) {
        if (unit) {
            unit->CreateSpecialEffectBonus(BonusCategory(_partyMode), ward);
        }
    }
    SafeActive(_storyUiObjects, IsStoryMode(_partyMode));
    SafeActive(_invasionUiObjects, !IsStoryMode(_partyMode));
    for (const PartyPosType position : kPartyPositions) {
        SetUnitIcon(int(position));
    }
}

void PartyItem::SetUnitIcon(int partyPos) {
    const Ref<PartyUnitItem>& panel = _itemDic.at(partyPos);
    panel->object().SetActive(true);
    auto unit = _data->GetUnit(PartyPosType(partyPos));
    // A unit whose character id is 0 or less counts as an empty slot, so the panel gets null and
    // shows its empty state.
    if (unit && unit->charaId() <= 0) {
        unit = nullptr;
    }
    // A back position lies 3 after the front position it stands behind: position 5 looks at
    // position 2. The back slot is blind while that front slot has no unit.
    const bool isBlind = IsBack(PartyPosType(partyPos)) && !_data->GetUnit(PartyPosType(partyPos - 3));
    panel->SetData(std::move(unit), partyPos, _viewMode, _partyMode, isBlind, Bind(&PartyItem::SelectUnit),
                   _onFavoriteCallback);
}

void PartyItem::ChangeViewMode(ViewMode viewMode) {
    for (const auto& [position, panel] : _itemDic) {
        panel->UpdateViewStatus(viewMode);
    }
}

void PartyItem::SetActiveUnitIconAll(bool isActive) {
    for (const auto& [position, panel] : _itemDic) {
        panel->SetIconActive(isActive);
    }
}

Ref<PartyUnitItem> PartyItem::GetUnitItem(int partyPos) const {
    const auto found = _itemDic.find(partyPos);
    return found == _itemDic.end() ? Ref<PartyUnitItem>() : found->second;
}

// Also returns -1 for a position that has no panel, such as 7.
int PartyItem::GetCharaId(int partyPos) const {
    const Ref<PartyUnitItem> panel = GetUnitItem(partyPos);
    return panel ? panel->GetCharaId() : -1;
}

void PartyItem::InitUnitIcon() {
    for (const auto& [position, panel] : _itemDic) {
        panel->InitInfoArea(_partyMode);
    }
}

void PartyItem::UpdateUnitIcon(const std::shared_ptr<CharaParam>& param, ViewMode viewMode, int index) {
    if (const Ref<PartyUnitItem> panel = GetUnitItem(index)) {
        panel->UpdateUnitViewArea(param, viewMode);
    }
}

// Builds the selection from the deck, not from the panel: the id passed in counts only when the
// deck has no unit at that position.
void PartyItem::SelectUnit(int64_t unitID, int partyPos) {
    SelectPartyUnit select;
    select._partyPosIndex = partyPos;
    select._partyId = _data->partyNo;
    select._isQuestParty = true;
    if (const auto unit = _data->GetUnit(PartyPosType(partyPos))) {
        select._unitId = unit->id;
        const auto& places = unit->PosInParty();
        // `places` has one entry per deck, so a card with index 2 reads `places[2]`. Outside the
        // story modes, for a unit in no party or for an index beyond the list, `_partyPos` keeps
        // its default.
        if (IsStoryMode(_partyMode) && unit->IsParty() && IsValidIndex(places, _index)) {
            select._partyPos = places[size_t(_index)];
        }
    } else {
        select._unitId = unitID;
    }
    _selectUnitCallback(select);
}

} // namespace drevan
