#pragma once

#include "engine/scene/component.h"
#include "lists/sorting/filter_sort_view_mode.h"

namespace drevan {

class Toggle;
class UnitFilterItem;

/// The filter panel of the filter and sort dialog: a toggle for each flag of the list, in groups, and two toggles
/// that select or clear them all. Every change is stored at once.
class ItemListFilter : public Component {
public:
    using Items = std::vector<Ref<UnitFilterItem>>;

    void Open();
    void Close();
    /// Shows the groups of the mode with the list's stored filter.
    void SetData(FilterSortViewMode mode);

    /// The filter of the mode that selects everything.
    int GetSaveFilterFlg() const;
    static int GetUnitFilterFlg(int index) { return 1 << index; }
    /// The rarities that no toggle is offered for.
    static bool DisableFilterFlg(int index);

    void SetFilter(int filter);
    void DeleteFilter(int filter);
    void AllSetFilterEnable(bool enable);
    void OnClickAllFilter();
    void OnClickReleaseFilter();

    bool IsAreaFightLeaderEditMode() const { return _mode == FilterSortViewMode::PartyLeaderEdit; }
    bool IsAreaFightSupportEditMode() const { return _mode == FilterSortViewMode::PartySupportEdit; }
    bool IsPracticeMatchFriendMode() const { return _mode == FilterSortViewMode::PracticeMatchFriend; }
    bool IsItemView() const;
    int unitFilter() const { return _unitFilter; }

private:
    COMPONENT(ItemListFilter, Component);

    void SetItems(const Items& items, int& flgIndex);
    void ShowGroup(const Ref<SceneObject>& area, const Items& items, bool show, int& flgIndex);
    void UpdateToggle();
    void SaveFilter();
    static void SetFilterEnable(const Items& filter, bool enable);

    Ref<SceneObject> _changeModeAreaObj;
    // Each group's area and toggles, in the order of their bits.
    Ref<SceneObject> _filterTypeArea;
    Items _filterTypeItems;
    Ref<SceneObject> _filterRarityArea;
    Items _filterRarityItems;
    Ref<SceneObject> _filterKindTypeArea;
    Items _filterKindTypeItems;
    Ref<SceneObject> _filterWeaponTypeArea;
    Items _filterWeaponTypeItems;
    Ref<SceneObject> _filterReleaseAbilityTypeArea;
    Items _filterReleaseAbilityTypeItems;
    Ref<SceneObject> _filterAbilityTypeArea;
    Items _filterAbilityTypeItems;
    Ref<Toggle> _allSelectToggle;
    Ref<Toggle> _allResetToggle;

    int _unitFilter = 0;
    FilterSortViewMode _mode{};
};

} // namespace drevan
