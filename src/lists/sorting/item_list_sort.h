#pragma once

#include "engine/scene/component.h"
#include "lists/sorting/filter_sort_view_mode.h"
#include "units/enums/unit_sort_type.h"

namespace drevan {

class Text;
class Toggle;
class UnitSortItem;

/// The sort panel of the filter and sort dialog: a toggle for each key that the list offers, and the two orders.
/// A choice is saved at once.
class ItemListSort : public Component {
public:
    void Open();
    void Close();
    void SetData(FilterSortViewMode mode);
    void SetSort(int sort);
    void OnAscending();
    void OnDescending();

    static UnitSortType GetSortType(int index) { return UnitSortType(index); }
    UnitSortType sortType() const { return _sortType; }

private:
    COMPONENT(ItemListSort, Component);

    void InitItems();

    std::vector<Ref<UnitSortItem>> _sortItems;
    Ref<SceneObject> _sortfilterTab;
    Ref<Text> _sortButtonText;
    Ref<Text> _filterButtonText;
    Ref<Toggle> _ascendingToggle;
    Ref<Toggle> _descendingToggle;

    UnitSortType _sortType = UnitSortType::None;
    /// True for the descending choice.
    bool _order = false;
    int _sortIndex = -1;
    FilterSortViewMode _mode{};
    bool _isUnitSort = false;
};

} // namespace drevan
