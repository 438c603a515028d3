#pragma once

#include "lists/sorting/filter_sort_view_mode.h"
#include "lists/sorting/unit_filter_flg.h"
#include "ui/dialogs/dialog_base.h"
#include "units/enums/unit_sort_type.h"

namespace drevan {

class ItemListFilter;
class ItemListSort;
class Text;
class Toggle;

/// Where the player chooses how a unit or item list is filtered and sorted. Each change is stored at once, the
/// filter in the hub and the sort in the save; on closing, the caller's callback reads them and builds its list again.
class ItemListFilterSortDialog : public DialogBase {
public:
    using ViewMode = FilterSortViewMode;
    using UnitFilterFlg = drevan::UnitFilterFlg;
    using SortType = UnitSortType;

    void Open() override;
    void Close() override;
    /// Opens on the sort panel, with the filter panel a tab away.
    void SetUnitData(ViewMode mode, Callback<void()> closeCallback);
    /// Opens on the filter panel alone.
    void SetItemData(ViewMode mode, Callback<void()> closeCallback);

    void onClickClose() override { Close(); }
    void OnClickFilter();
    void OnClickSort();

    ViewMode mode() const { return _mode; }

private:
    COMPONENT(ItemListFilterSortDialog, DialogBase);

    void ShowPanel(bool filter);

    Ref<ItemListFilter> _itemfilter;
    Ref<ItemListSort> _itemSort;
    Ref<Toggle> _filterChangeToggle;
    Ref<Toggle> _sortChangeToggle;
    Ref<Text> _ascendingButtonText;
    Ref<Text> _descendingButtonText;
    ViewMode _mode{};
};

} // namespace drevan
