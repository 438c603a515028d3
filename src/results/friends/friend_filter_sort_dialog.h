#pragma once

#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class Text;
class Toggle;
class UnitFilterItem;

/// A sort key of the friend list; choosing it reports the key.
class FriendSortItem : public Component {
public:
    void SetData(int sort, Callback<void(int)> addCallback, bool isOn);
    void EnabledToggle(bool enabled);
    void OnClick();

private:
    COMPONENT(FriendSortItem, Component);

    Ref<Toggle> _toggle;
    Ref<Text> _label;
    int _sort = -1;
    Callback<void(int)> _addFlgCallback;
};

/// A filter toggle that writes its own caption: the attribute's sign or the rarity's letters.
class FriendFilterItem : public Component {
public:
    void SetData(int filter, Callback<void(int)> addCallback, Callback<void(int)> clearCallback, bool isOn);
    void EnabledToggle(bool enabled);
    void OnClick();
    /// Empty for a flag without a caption of its own.
    static std::string_view Caption(int filter);

private:
    COMPONENT(FriendFilterItem, Component);

    Ref<Toggle> _toggle;
    Ref<Text> _label;
    int _filter = 0;
    Callback<void(int)> _addFlgCallback;
    Callback<void(int)> _clearFlgCallback;
};

/// The attribute and rarity toggles of the friend list. Every change is stored at once.
class FriendListFilter : public Component {
public:
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    void SetData(TransitMode mode);
    static int GetUnitFilterFlg(int index) { return 1 << index; }
    void SetFilter(int filter);
    void DeleteFilter(int filter);
    void SaveFilter();
    void OnClickAllFilter();
    void OnClickReleaseFilter();

private:
    COMPONENT(FriendListFilter, Component);

    std::vector<Ref<UnitFilterItem>> _filterTypeItems;
    std::vector<Ref<UnitFilterItem>> _filterRarityItems;
    Ref<Toggle> _allSelectToggle;
    Ref<Toggle> _allResetToggle;
    int _unitFilter = 0;
};

/// The sort keys and the two orders of the friend list. Every change is saved at once.
class FriendListSort : public Component {
public:
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    void SetData(TransitMode mode);
    void SetSort(int sort);
    void OnAscending();
    void OnDescending();

private:
    COMPONENT(FriendListSort, Component);

    std::vector<Ref<FriendSortItem>> _sortItems;
    Ref<Toggle> _ascendingToggle;
    Ref<Toggle> _descendingToggle;
    int _sortType = 2;
    bool _order = false;
    int _sortIndex = 2;
};

/// The friend screen's page for filtering and sorting the friend list.
class FriendFilterSortDialog : public HomeUIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

    void SetData(Callback<void()> closeCallback, TransitMode friendMode);
    void OnClickChange() { BackKeyClose(); }
    void OnClickFilter();
    void OnClickSort();

private:
    COMPONENT(FriendFilterSortDialog, HomeUIBase);
    void Show(bool filter);

    Ref<FriendListFilter> _itemfilter;
    Ref<FriendListSort> _itemSort;
    Ref<Toggle> _filterChangeToggle;
    Ref<Toggle> _sortChangeToggle;
};

} // namespace drevan
