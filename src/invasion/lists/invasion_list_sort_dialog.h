#pragma once

#include "invasion/lists/list_enums.h"
#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Text;
class Toggle;

/// One sort kind of the dialog: a toggle in the dialog's group with the kind's name.
class InvasionListSortItem : public Component {
public:
    void SetData(int sort, Callback<void(int)> callback, bool isOn);
    void EnabledToggle(bool isOn);
    /// The toggle's change: choosing the kind, not leaving it.
    void OnClick();
    int sort() const { return _sort; }

private:
    COMPONENT(InvasionListSortItem, Component);

    Ref<Toggle> _toggle;
    Ref<Text> _label;
    int _sort = -1;
    Callback<void(int)> _addFlgCallback;
};

/// The sort of an activity list: a toggle for each kind that the list offers, and the two directions. Every tap is
/// stored at once; the list sorts again when the dialog has closed.
class InvasionListSortDialog : public DialogBase {
public:
    using ListType = InvasionListType;
    using SortType = InvasionListSortType;

    // The kinds that each list offers, by the numbers of `SortType`.
    NESTED_ENUM(OrderSortType, Base, AreaNumber, Difficulty = 4);
    NESTED_ENUM(RescueSortType, Base, AreaNumber, RescueTime);
    NESTED_ENUM(EventSortType, Base, AreaNumber);
    NESTED_ENUM(PvPSortType, Base, AreaNumber);
    NESTED_ENUM(RaidSortType, Base, AreaNumber, ActionTime = 3);
    NESTED_ENUM(AreaFightSortType, Base, AreaNumber);

    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }

    void SetData(ListType mode, Callback<void()> close);
    void GetSortData(SortType kind, int order);
    /// The kind of that number, or the area number for one that is not a kind.
    static SortType GetSortType(int number);
    void SetSort(int sort);
    void OnAscending();
    void OnDescending();
    /// Whether the list of that enumeration offers the kind.
    template <class T>
    static bool SortFunc(SortType kind) {
        return IsEnumerator(T(int(kind)));
    }
    static bool IsOffered(ListType mode, SortType kind);

private:
    COMPONENT(InvasionListSortDialog, DialogBase);
    void InitItems(bool (*offered)(SortType));
    void StoreOrder(int order) const;

    std::vector<Ref<InvasionListSortItem>> _sortItems;
    Ref<Toggle> _ascendingToggle;
    Ref<Toggle> _descendingToggle;
    ListType _mode = ListType::BattlePlan;
    SortType _sortType = SortType::None;
    bool _order = false;
    int _sortIndex = -1;
};

} // namespace drevan
