/*
 * Fills the sort dialog from the sort and direction saved for one activity list, and writes a new
 * choice back to the save data. SetData has to run before a choice is made: it sets _mode, by
 * which SetSort and StoreOrder find the entry to write. The items report a tap through a callback
 * into SetSort, while the two direction toggles have handlers of their own. No ward is sorted
 * here; the list window reads the save data again when its close callback runs.
 */
#include "invasion/lists/invasion_list_sort_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "lists/sorting/filter_sort_util.h"

namespace drevan {

SCHEMA(InvasionListSortItem, FIELDS(_label), OPTIONAL_FIELDS(_toggle), HANDLERS(OnClick));
SCHEMA(InvasionListSortDialog, FIELDS(_sortItems, _ascendingToggle, _descendingToggle),
       HANDLERS(OnAscending, OnDescending, onClickClose));

namespace {

// A type without a saved sort, such as BattlePlan, gives nullopt, and the callers then neither
// read nor write the save data.
std::optional<SortedList> SortedListOf(InvasionListType type) {
    switch (type) {
    case InvasionListType::Dispatch: return SortedList::OrderList;
    case InvasionListType::Rescue: return SortedList::RescueList;
    case InvasionListType::Event: return SortedList::EventList;
    case InvasionListType::PvP: return SortedList::PvPList;
    case InvasionListType::Raid: return SortedList::RaidList;
    case InvasionListType::AreaFight: return SortedList::AreaFightList;
    default: return std::nullopt;
    }
}

} // namespace

void InvasionListSortItem::SetData(int sort, Callback<void(int)> callback, bool isOn) {
    _sort = sort;
    _addFlgCallback = std::move(callback);
    EnabledToggle(isOn);
    _label->SetText(FilterSortUtil::GetSortTypeName(InvasionListSortType(sort)));
}

// Set quietly, so that filling the dialog does not come back through OnClick as if the player had
// chosen.
void InvasionListSortItem::EnabledToggle(bool isOn) {
    if (_toggle) {
        _toggle->SetIsOnQuietly(isOn);
    }
}

void InvasionListSortItem::OnClick() {
    if (_toggle && !_toggle->isOn()) {
        return;
    }
    Sound().PlaySeOk();
    // Runs a copy, so that the callable outlives the call even if it leads to SetData, which
    // replaces the member.
    if (const auto add = _addFlgCallback) {
        add(_sort);
    }
}

bool InvasionListSortDialog::IsOffered(ListType mode, SortType kind) {
    switch (mode) {
    case ListType::Dispatch: return SortFunc<OrderSortType>(kind);
    case ListType::Rescue: return SortFunc<RescueSortType>(kind);
    case ListType::Event: return SortFunc<EventSortType>(kind);
    case ListType::PvP: return SortFunc<PvPSortType>(kind);
    case ListType::Raid: return SortFunc<RaidSortType>(kind);
    case ListType::AreaFight: return SortFunc<AreaFightSortType>(kind);
    default: return false;
    }
}

InvasionListSortType InvasionListSortDialog::GetSortType(int number) {
    // The cast accepts any number, so the result is checked; a negative number falls back to
    // AreaNumber even if an enumerator has that value.
    return IsEnumerator(SortType(number)) && number >= 0 ? SortType(number) : SortType::AreaNumber;
}

void InvasionListSortDialog::SetData(ListType mode, Callback<void()> close) {
    _closeCallback = std::move(close);
    _mode = mode;
    if (SortedListOf(mode)) {
        GetSortData(InvasionListWindowBase::StoredSort(mode), InvasionListWindowBase::StoredSortOrder(mode));
        switch (mode) {
        case ListType::Dispatch: InitItems(SortFunc<OrderSortType>); break;
        case ListType::Rescue: InitItems(SortFunc<RescueSortType>); break;
        case ListType::Event: InitItems(SortFunc<EventSortType>); break;
        case ListType::PvP: InitItems(SortFunc<PvPSortType>); break;
        case ListType::Raid: InitItems(SortFunc<RaidSortType>); break;
        default: InitItems(SortFunc<AreaFightSortType>); break;
        }
    }
    // Order 0 is ascending and 1 descending. For a type without a saved sort, _order keeps the
    // value it had, which on a new dialog is false and marks ascending.
    _ascendingToggle->SetIsOnQuietly(!_order);
    _descendingToggle->SetIsOnQuietly(_order);
}

void InvasionListSortDialog::GetSortData(SortType kind, int order) {
    _sortType = kind;
    _order = order > 0;
    _sortIndex = int(kind);
}

void InvasionListSortDialog::InitItems(bool (*offered)(SortType)) {
    for (size_t i = 0; i < _sortItems.size(); ++i) {
        // An item's position is its kind's number, so _sortItems must follow the numbers of
        // SortType: position 3 is what RaidSortType names ActionTime, position 4 what
        // OrderSortType names Difficulty. Kinds that the list does not offer are hidden rather
        // than removed, which keeps the positions.
        const SortType kind = GetSortType(int(i));
        _sortItems[i]->SetData(int(kind), Bind([this](int sort) { SetSort(sort); }), int(kind) == _sortIndex);
        _sortItems[i]->object().SetActive(offered(kind));
    }
}

void InvasionListSortDialog::SetSort(int sort) {
    const auto list = SortedListOf(_mode);
    if (!list) {
        return;
    }
    _sortType = SortType(sort);
    SaveData::Get().SetSort(*list, sort);
}

void InvasionListSortDialog::StoreOrder(int order) const {
    if (const auto list = SortedListOf(_mode)) {
        SaveData::Get().SetSortOrder(*list, order);
    }
}

// The two direction toggles form one group, so a tap reports the one it turns off as well: only the one turned on
// plays the sound and stores its order.
void InvasionListSortDialog::OnAscending() {
    if (!_ascendingToggle->isOn()) {
        return;
    }
    Sound().PlaySeOk();
    StoreOrder(0);
}

void InvasionListSortDialog::OnDescending() {
    if (!_descendingToggle->isOn()) {
        return;
    }
    Sound().PlaySeOk();
    StoreOrder(1);
}

void InvasionListSortDialog::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
    _buttonMode = ButtonMode::Close;
}

void InvasionListSortDialog::Close() {
    Sound().PlaySeCancel();
    Super::Close();
}

} // namespace drevan
