/*
 * Shows the saved sort key and order of a list mode and saves a new choice as soon as it is made.
 * SetData looks up the mode's save slot and fills the key toggles through InitItems; later clicks
 * arrive in SetSort, OnAscending or OnDescending, which look the slot up again from the mode. A
 * mode without a slot saves nothing.
 */
#include "lists/sorting/item_list_sort.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/sorting/filter_sort_items.h"
#include "lists/sorting/view_mode_settings.h"

namespace drevan {

SCHEMA(ItemListSort,
       FIELDS(_sortItems, _sortfilterTab, _sortButtonText, _filterButtonText, _ascendingToggle, _descendingToggle),
       HANDLERS(OnAscending, OnDescending));

void ItemListSort::Open() {
    object().SetActive(true);
}

void ItemListSort::Close() {
    object().SetActive(false);
}

void ItemListSort::SetData(FilterSortViewMode mode) {
    if (_sortButtonText) {
        _sortButtonText->SetText(Localize("HO_SOT_01"));
    }
    if (_filterButtonText) {
        _filterButtonText->SetText(Localize("HO_SOT_02"));
    }
    // Must be set before InitItems, which finds the offered keys through it.
    _mode = mode;
    if (_sortfilterTab) {
        _sortfilterTab->SetActive(true);
    }
    const ViewModeSettings* settings = ViewModeSettings::Of(mode);
    // Without a slot the key, order and toggles keep what an earlier call left in them.
    if (settings && settings->sortSlot) {
        _isUnitSort = true;
        _sortType = UnitSortType(SaveData::Get().GetSort(*settings->sortSlot));
        // The save holds the order as a number: 0 is ascending, anything above it descending.
        _order = SaveData::Get().GetSortOrder(*settings->sortSlot) > 0;
        _sortIndex = int(_sortType);
        InitItems();
    }
    if (_ascendingToggle) {
        _ascendingToggle->SetIsOnQuietly(!_order);
    }
    if (_descendingToggle) {
        _descendingToggle->SetIsOnQuietly(_order);
    }
}

// An entry's position is its key's number, so entry 3 stands for UnitSortType(3). Keys the mode
// does not offer are hidden but keep their place, and the entries must not be reordered.
void ItemListSort::InitItems() {
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    for (size_t i = 0; i < _sortItems.size(); ++i) {
        if (const Ref<UnitSortItem>& item = _sortItems[i]) {
            const int key = int(i);
            item->SetData(key, Bind(&ItemListSort::SetSort), _isUnitSort, _sortIndex == key);
            item->object().SetActive(settings && settings->IsOffered(GetSortType(key)));
        }
    }
}

void ItemListSort::SetSort(int sort) {
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    if (settings && settings->sortSlot) {
        _sortType = UnitSortType(sort);
        SaveData::Get().SetSort(*settings->sortSlot, sort);
    }
}

// Writes the save only; _order keeps its value until SetData reads the slot again.
void ItemListSort::OnAscending() {
    Sound().PlaySeOk();
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    if (settings && settings->sortSlot) {
        SaveData::Get().SetSortOrder(*settings->sortSlot, 0);
    }
}

void ItemListSort::OnDescending() {
    Sound().PlaySeOk();
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    if (settings && settings->sortSlot) {
        SaveData::Get().SetSortOrder(*settings->sortSlot, 1);
    }
}

} // namespace drevan
