/*
 * Turns the stored filter of a list mode into rows of toggles and writes changes back to the
 * filter hub as they are made. The filter is one int of bits, and a toggle's bit comes from its
 * position: a running index passes through the groups in a fixed order, so the layout must match
 * the order of UnitFilterFlg. SetData loads the stored bits and deals them out; toggle clicks then
 * reach SetFilter or DeleteFilter, which end in SaveFilter.
 */
#include "lists/sorting/item_list_filter.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"
#include "lists/sorting/filter_sort_items.h"
#include "lists/sorting/unit_filter_flg.h"
#include "lists/sorting/view_mode_settings.h"
#include "shell/shared_objects_filters.h"

namespace drevan {

SCHEMA(ItemListFilter,
       FIELDS(_changeModeAreaObj, _filterTypeArea, _filterTypeItems, _filterRarityArea, _filterRarityItems,
              _filterKindTypeArea, _filterKindTypeItems, _filterWeaponTypeArea, _filterWeaponTypeItems,
              _filterReleaseAbilityTypeArea, _filterReleaseAbilityTypeItems, _filterAbilityTypeArea,
              _filterAbilityTypeItems, _allSelectToggle, _allResetToggle),
       HANDLERS(OnClickAllFilter, OnClickReleaseFilter));

namespace {

void SetShown(const Ref<SceneObject>& area, bool show) {
    if (area) {
        area->SetActive(show);
    }
}

} // namespace

void ItemListFilter::Open() {
    object().SetActive(true);
    SetShown(_changeModeAreaObj, true);
}

void ItemListFilter::Close() {
    object().SetActive(false);
}

// This also holds for the practice match friend list, whose all value has no type bits, so its
// type group is hidden too. An unknown mode counts as a unit list.
bool ItemListFilter::IsItemView() const {
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    return settings && settings->isItemView;
}

// Call it after Open, which shows the mode area again; in the reverse order the area would
// reappear for the two item modes that hide it here.
void ItemListFilter::SetData(FilterSortViewMode mode) {
    _mode = mode;
    if (mode == FilterSortViewMode::ItemCatalog || mode == FilterSortViewMode::LaboItems) {
        SetShown(_changeModeAreaObj, false);
    }
    // Loaded before the groups are shown, because SetItems reads it to decide which toggles start
    // ticked.
    _unitFilter = ViewModeSettings::StoredFilter(mode);

    // Bit 0 is unused. With 5 type entries and 8 rarity entries, the type group takes bits 1 to 5,
    // rarity 6 to 13, and the next group starts at 14, which is TypeUnit.
    int flgIndex = 1;
    ShowGroup(_filterTypeArea, _filterTypeItems, true, flgIndex);
    ShowGroup(_filterRarityArea, _filterRarityItems, true, flgIndex);
    // The type bits are skipped over along with their group.
    ShowGroup(_filterKindTypeArea, _filterKindTypeItems, !IsItemView(), flgIndex);
    ShowGroup(_filterWeaponTypeArea, _filterWeaponTypeItems, IsAreaFightLeaderEditMode(), flgIndex);
    ShowGroup(_filterReleaseAbilityTypeArea, _filterReleaseAbilityTypeItems, IsAreaFightSupportEditMode(), flgIndex);
    ShowGroup(_filterAbilityTypeArea, _filterAbilityTypeItems, IsAreaFightSupportEditMode(), flgIndex);
    UpdateToggle();
}

// A hidden group still moves the index on by its size; otherwise the groups after it would be
// bound to the wrong bits.
void ItemListFilter::ShowGroup(const Ref<SceneObject>& area, const Items& items, bool show, int& flgIndex) {
    SetShown(area, show);
    if (show) {
        SetItems(items, flgIndex);
    } else {
        flgIndex += int(items.size());
    }
}

int ItemListFilter::GetSaveFilterFlg() const {
    const ViewModeSettings* settings = ViewModeSettings::Of(_mode);
    return settings ? settings->allFilter : UnitFilterFlg::UnitAll;
}

bool ItemListFilter::DisableFilterFlg(int index) {
    using Flg = UnitFilterFlg;
    const int flag = GetUnitFilterFlg(index);
    return flag == Flg::RarityN || flag == Flg::RarityNPlus || flag == Flg::RarityRPlus || flag == Flg::RaritySRPlus ||
           flag == Flg::RaritySSRPlus;
}

void ItemListFilter::SetItems(const Items& items, int& flgIndex) {
    for (size_t i = 0; i < items.size(); ++i) {
        const int index = flgIndex + int(i);
        // An empty slot keeps its bit, so the entries after it do not shift.
        if (!items[i]) {
            continue;
        }
        // In the rarity group, indexes 6, 7, 9, 11 and 13 are hidden, which leaves 8, 10 and 12:
        // R, SR and SSR.
        const bool offered = !DisableFilterFlg(index);
        items[i]->object().SetActive(offered);
        if (offered) {
            const int flag = GetUnitFilterFlg(index);
            items[i]->SetData(flag, Bind(&ItemListFilter::SetFilter), Bind(&ItemListFilter::DeleteFilter),
                              (_unitFilter & flag) != 0);
        }
    }
    flgIndex += int(items.size());
}

// The two toggles show a state, as the filter's rules fix them: "all" is ticked while every kind is shown, "none"
// while none is, and each clears once a single kind is set or cleared.
void ItemListFilter::UpdateToggle() {
    if (_allSelectToggle) {
        _allSelectToggle->SetIsOnQuietly(_unitFilter == UnitFilterFlg::UnitAll || _unitFilter == GetSaveFilterFlg());
    }
    if (_allResetToggle) {
        _allResetToggle->SetIsOnQuietly(_unitFilter == 0);
    }
}

void ItemListFilter::SaveFilter() {
    // The settings name the hub field through a member pointer. For an unknown mode nothing is
    // stored and only the panel's own value changes.
    if (const ViewModeSettings* settings = ViewModeSettings::Of(_mode)) {
        FiltersHub().filters.*settings->filterStore = _unitFilter;
    }
    UpdateToggle();
}

void ItemListFilter::SetFilter(int filter) {
    _unitFilter |= filter;
    SaveFilter();
}

void ItemListFilter::DeleteFilter(int filter) {
    _unitFilter &= ~filter;
    SaveFilter();
}

void ItemListFilter::SetFilterEnable(const Items& filter, bool enable) {
    for (const Ref<UnitFilterItem>& item : filter) {
        if (item) {
            item->EnabledToggle(enable);
        }
    }
}

void ItemListFilter::AllSetFilterEnable(bool enable) {
    for (const Items* group : {&_filterTypeItems, &_filterRarityItems, &_filterKindTypeItems, &_filterWeaponTypeItems,
                               &_filterReleaseAbilityTypeItems, &_filterAbilityTypeItems}) {
        SetFilterEnable(*group, enable);
    }
}

void ItemListFilter::OnClickAllFilter() {
    Sound().PlaySeOk();
    AllSetFilterEnable(true);
    _unitFilter |= GetSaveFilterFlg();
    SaveFilter();
}

void ItemListFilter::OnClickReleaseFilter() {
    Sound().PlaySeOk();
    AllSetFilterEnable(false);
    // Only the bits of the mode's all value are cleared; a bit outside it stays as it was.
    _unitFilter &= ~GetSaveFilterFlg();
    SaveFilter();
}

} // namespace drevan
