/*
 * Switches one dialog between a filter panel and a sort panel and passes the list's mode to both.
 * SetUnitData and SetItemData are the entry points: they call Open themselves, then store the mode
 * and the close callback and fill the panels. Unit lists get both tabs and start on sorting, while
 * item lists see the filter alone.
 */
#include "lists/sorting/item_list_filter_sort_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/sorting/item_list_filter.h"
#include "lists/sorting/item_list_sort.h"

namespace drevan {

SCHEMA(ItemListFilterSortDialog,
       FIELDS(_itemfilter, _itemSort, _filterChangeToggle, _sortChangeToggle, _ascendingButtonText,
              _descendingButtonText),
       HANDLERS(OnClickFilter, OnClickSort));

namespace {

// Takes a reference to any component type, since toggles and texts are both reached through their
// object; an unbound one is skipped.
void Show(const auto& ref, bool show) {
    if (ref) {
        ref->object().SetActive(show);
    }
}

} // namespace

void ItemListFilterSortDialog::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
    _buttonMode = ButtonMode::Close;
    ShowPanel(false);
}

void ItemListFilterSortDialog::Close() {
    Sound().PlaySeCancel();
    Super::Close();
}

// Exactly one panel is opened and the other closed, so this is the one place that keeps panels and
// tabs in step.
void ItemListFilterSortDialog::ShowPanel(bool filter) {
    if (_itemfilter) {
        filter ? _itemfilter->Open() : _itemfilter->Close();
    }
    if (_itemSort) {
        filter ? _itemSort->Close() : _itemSort->Open();
    }
    // The tab of the panel in view is the one that is on: the two are tabs over one area, and with both off the
    // player could not tell which panel is showing.
    if (_filterChangeToggle) {
        _filterChangeToggle->SetIsOnQuietly(filter);
    }
    if (_sortChangeToggle) {
        _sortChangeToggle->SetIsOnQuietly(!filter);
    }
}

void ItemListFilterSortDialog::SetUnitData(ViewMode mode, Callback<void()> closeCallback) {
    Open();
    _mode = mode;
    _closeCallback = std::move(closeCallback);
    // The filter panel is closed at this point but is filled anyway, because OnClickFilter only
    // shows it and loads nothing.
    if (_itemfilter) {
        _itemfilter->SetData(mode);
    }
    if (_itemSort) {
        _itemSort->SetData(mode);
    }
    Show(_filterChangeToggle, true);
    Show(_sortChangeToggle, true);
    Show(_ascendingButtonText, true);
    Show(_descendingButtonText, true);
    if (_ascendingButtonText) {
        _ascendingButtonText->SetText(Localize("HO_SOT_23"));
    }
    if (_descendingButtonText) {
        _descendingButtonText->SetText(Localize("HO_SOT_24"));
    }
}

void ItemListFilterSortDialog::SetItemData(ViewMode mode, Callback<void()> closeCallback) {
    Open();
    _mode = mode;
    _closeCallback = std::move(closeCallback);
    // Open has just brought up the sort panel, so it is closed again here.
    if (_itemSort) {
        _itemSort->Close();
    }
    if (_itemfilter) {
        // Opened before it is filled: the panel's Open shows the mode area, which its SetData then
        // hides for the item catalog and labo modes.
        _itemfilter->Open();
        _itemfilter->SetData(mode);
    }
    Show(_filterChangeToggle, false);
    Show(_sortChangeToggle, false);
    Show(_ascendingButtonText, false);
    Show(_descendingButtonText, false);
}

void ItemListFilterSortDialog::OnClickFilter() {
    Sound().PlaySeOk();
    ShowPanel(true);
}

void ItemListFilterSortDialog::OnClickSort() {
    Sound().PlaySeOk();
    ShowPanel(false);
}

} // namespace drevan
