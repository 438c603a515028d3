/*
 * Lets the player choose the sort key, the order and the filters of the friend list, and stores
 * each choice as it is made. The dialog's SetData fills both panels from the stored values: the
 * filters from a bit mask in FiltersHub, the key and the order from SaveData. Each toggle then
 * reports its flag or key through a callback bound to its panel, which updates the stored value.
 * One panel is open at a time, and leaving the dialog runs the callback that SetData received.
 */
#include "results/friends/friend_filter_sort_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/sorting/filter_sort_items.h"
#include "lists/sorting/unit_filter_flg.h"
#include "shell/shared_objects_filters.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/home.h"

namespace drevan {

SCHEMA(FriendSortItem, FIELDS(_toggle, _label), HANDLERS(OnClick));
SCHEMA(FriendFilterItem, FIELDS(_toggle, _label), HANDLERS(OnClick));
SCHEMA(FriendListFilter, FIELDS(_filterTypeItems, _filterRarityItems, _allSelectToggle, _allResetToggle),
       HANDLERS(OnClickAllFilter, OnClickReleaseFilter));
SCHEMA(FriendListSort, FIELDS(_sortItems, _ascendingToggle, _descendingToggle), HANDLERS(OnAscending, OnDescending));
SCHEMA(FriendFilterSortDialog, FIELDS(_itemfilter, _itemSort, _filterChangeToggle, _sortChangeToggle),
       HANDLERS(OnClickChange, OnClickFilter, OnClickSort));

namespace {

// Index into the sort items, taken when the saved key does not fit them.
constexpr int kDefaultSort = 2;

/// The rarities that the panel does not offer; `All` holds them all the same.
bool IsHiddenRarity(int flag) {
    return flag == FriendFilterFlg::RarityN || flag == FriendFilterFlg::RarityNPlus ||
           flag == FriendFilterFlg::RarityRPlus || flag == FriendFilterFlg::RaritySRPlus ||
           flag == FriendFilterFlg::RaritySSRPlus;
}

} // namespace

void FriendSortItem::SetData(int sort, Callback<void(int)> addCallback, bool isOn) {
    _sort = sort;
    _addFlgCallback = std::move(addCallback);
    _toggle->SetIsOnQuietly(isOn);
    static constexpr const char* captions[] = {"HO_SOT_06", "HO_SOT_31", "HO_SOT_05", "HO_SOT_13", "HO_SOT_14"};
    // The key is the index into the captions: key 2 takes "HO_SOT_05". A key outside 0 to 4 leaves
    // the label as it is.
    if (sort >= 0 && sort < int(std::size(captions))) {
        _label->SetText(Localize(captions[sort]));
    }
}

void FriendSortItem::EnabledToggle(bool enabled) {
    if (_toggle) {
        _toggle->SetIsOnQuietly(enabled);
    }
}

void FriendSortItem::OnClick() {
    Sound().PlaySeOk();
    // Only a toggle that ends up on reports its key; one that is switched off has no key to set.
    if (_toggle->isOn() && _addFlgCallback) {
        _addFlgCallback(_sort);
    }
}

void FriendFilterItem::SetData(int filter, Callback<void(int)> addCallback, Callback<void(int)> clearCallback,
                               bool isOn) {
    _filter = filter;
    _addFlgCallback = std::move(addCallback);
    _clearFlgCallback = std::move(clearCallback);
    EnabledToggle(isOn);
    // A flag without a caption keeps the text the label already has.
    if (const std::string_view caption = Caption(filter); !caption.empty()) {
        _label->SetText(std::string(caption));
    }
}

std::string_view FriendFilterItem::Caption(int filter) {
    switch (filter) {
    case FriendFilterFlg::AttributeStrength: return "剛";
    case FriendFilterFlg::AttributeSpeed: return "迅";
    case FriendFilterFlg::AttributeWizdom: return "賢";
    case FriendFilterFlg::AttributeDark: return "冥";
    case FriendFilterFlg::AttributeLight: return "閃";
    case FriendFilterFlg::RarityN: return "N";
    case FriendFilterFlg::RarityNPlus: return "N+";
    case FriendFilterFlg::RarityR: return "R";
    case FriendFilterFlg::RarityRPlus: return "R+";
    case FriendFilterFlg::RaritySR: return "SR";
    case FriendFilterFlg::RaritySRPlus: return "SR+";
    case FriendFilterFlg::RaritySSR: return "SSR";
    case FriendFilterFlg::RaritySSRPlus: return "SSR+";
    default: return {};
    }
}

void FriendFilterItem::EnabledToggle(bool enabled) {
    if (_toggle) {
        _toggle->SetIsOnQuietly(enabled);
    }
}

void FriendFilterItem::OnClick() {
    if (!_toggle) {
        return;
    }
    // The toggle's state is read as it stands after the tap: on adds the flag to the mask, off
    // takes it out.
    if (_toggle->isOn()) {
        _addFlgCallback(_filter);
    } else {
        _clearFlgCallback(_filter);
    }
}

void FriendListFilter::SetData(TransitMode /*mode*/) {
    _unitFilter = FiltersHub().filters.friendFilter;
    // Flags go to the toggles by position, starting at bit 1, and the rarities carry on where the
    // types stop. With five type toggles these get 2, 4, 8, 16 and 32, and the first rarity gets
    // 64. Reordering the items in the layout therefore changes what they filter.
    int bit = 1;
    const auto setUp = [this](const Ref<UnitFilterItem>& item, int flag) {
        item->object().SetActive(true);
        item->SetData(flag, Bind(&FriendListFilter::SetFilter), Bind(&FriendListFilter::DeleteFilter),
                      (_unitFilter & flag) != 0);
    };
    for (const Ref<UnitFilterItem>& item : _filterTypeItems) {
        setUp(item, GetUnitFilterFlg(bit++));
    }
    for (const Ref<UnitFilterItem>& item : _filterRarityItems) {
        // The bit is used up before the rarity is tested, so a hidden toggle still takes its place
        // and the ones after it keep their flags.
        const int flag = GetUnitFilterFlg(bit++);
        if (IsHiddenRarity(flag)) {
            item->object().SetActive(false);
        } else {
            setUp(item, flag);
        }
    }
}

// As in the unit lists' filter, the "all" and "none" toggles show a state and stay ticked until a single kind changes.
void FriendListFilter::SetFilter(int filter) {
    // Sets one bit and leaves the rest: a mask of 2 with filter 8 becomes 10. Something is now
    // chosen, so only the "none" toggle can have become untrue.
    _unitFilter |= filter;
    SaveFilter();
    if (_allResetToggle->isOn()) {
        _allResetToggle->SetIsOnQuietly(false);
    }
}

void FriendListFilter::DeleteFilter(int filter) {
    // The reverse of SetFilter: 10 without 8 becomes 2. Something is now missing, so only the
    // "all" toggle is unticked.
    _unitFilter &= ~filter;
    SaveFilter();
    if (_allSelectToggle->isOn()) {
        _allSelectToggle->SetIsOnQuietly(false);
    }
}

void FriendListFilter::SaveFilter() {
    FiltersHub().filters.friendFilter = _unitFilter;
}

void FriendListFilter::OnClickAllFilter() {
    Sound().PlaySeOk();
    if (_allSelectToggle->isOn()) {
        _allResetToggle->SetIsOnQuietly(false);
    }
    for (const auto* items : {&_filterTypeItems, &_filterRarityItems}) {
        for (const Ref<UnitFilterItem>& item : *items) {
            item->EnabledToggle(true);
        }
    }
    // The whole mask is changed in one step, hidden rarities included. Adding the bits, instead of
    // assigning them, keeps whatever the mask holds outside `All`.
    _unitFilter |= FriendFilterFlg::All;
    SaveFilter();
}

void FriendListFilter::OnClickReleaseFilter() {
    Sound().PlaySeOk();
    if (_allResetToggle->isOn()) {
        _allSelectToggle->SetIsOnQuietly(false);
    }
    for (const auto* items : {&_filterTypeItems, &_filterRarityItems}) {
        for (const Ref<UnitFilterItem>& item : *items) {
            item->EnabledToggle(false);
        }
    }
    // Clears the bits of `All` alone; other bits of the mask survive.
    _unitFilter &= ~FriendFilterFlg::All;
    SaveFilter();
}

void FriendListSort::SetData(TransitMode /*mode*/) {
    const SaveData& save = SaveData::Get();
    int sort = save.GetSort(SortedList::Friend);
    // The saved key has to be an index into `_sortItems`. With five items, a saved 5 or -1 falls
    // back to the default, so one item is always marked.
    if (sort < 0 || sort >= int(_sortItems.size())) {
        sort = kDefaultSort;
    }
    // A stored order above zero means descending; OnAscending writes 0 and OnDescending writes 1
    // to match.
    _order = save.GetSortOrder(SortedList::Friend) > 0;
    _sortIndex = sort;
    _sortType = sort;
    for (int i = 0; i < int(_sortItems.size()); ++i) {
        _sortItems[size_t(i)]->object().SetActive(true);
        _sortItems[size_t(i)]->SetData(i, Bind(&FriendListSort::SetSort), _sortIndex == i);
    }
    _ascendingToggle->SetIsOnQuietly(!_order);
    _descendingToggle->SetIsOnQuietly(_order);
}

void FriendListSort::SetSort(int sort) {
    _sortType = sort;
    SaveData::Get().SetSort(SortedList::Friend, sort);
}

void FriendListSort::OnAscending() {
    Sound().PlaySeOk();
    SaveData::Get().SetSortOrder(SortedList::Friend, 0);
}

void FriendListSort::OnDescending() {
    Sound().PlaySeOk();
    SaveData::Get().SetSortOrder(SortedList::Friend, 1);
}

bool FriendFilterSortDialog::isOnTransitMode(TransitMode mode) const {
    // The dialog serves two modes, one of the home pages and one of the friend pages.
    return mode == transit::Home_FriendSortDialog || mode == transit::Friend_FriendSortDialog;
}

void FriendFilterSortDialog::Open() {
    Sound().PlaySeWindowOpen();
    Super::Open();
    // Opens on the sort panel every time, whichever panel was shown last.
    Show(false);
}

void FriendFilterSortDialog::Close() {
    Super::Close();
}

void FriendFilterSortDialog::BackKeyClose() {
    if (_onBackCallback) {
        Sound().PlaySeOk();
        // Runs a copy, so the callable stays alive even if the call leads to SetData, which
        // replaces the member.
        const auto back = _onBackCallback;
        back();
    }
}

void FriendFilterSortDialog::SetData(Callback<void()> closeCallback, TransitMode friendMode) {
    _onBackCallback = std::move(closeCallback);
    // Both panels are read anew from the stored values on each call, so the toggles match what is
    // saved.
    _itemfilter->SetData(friendMode);
    _itemSort->SetData(friendMode);
}

void FriendFilterSortDialog::Show(bool filter) {
    if (filter) {
        _itemfilter->Open();
        _itemSort->Close();
    } else {
        _itemSort->Open();
        _itemfilter->Close();
    }
    // The two tab toggles are set here as well, so they agree with the open panel also when Open
    // chose it and no tab was tapped.
    _filterChangeToggle->SetIsOnQuietly(filter);
    _sortChangeToggle->SetIsOnQuietly(!filter);
}

void FriendFilterSortDialog::OnClickFilter() {
    Sound().PlaySeOk();
    Show(true);
}

void FriendFilterSortDialog::OnClickSort() {
    Sound().PlaySeOk();
    Show(false);
}

} // namespace drevan
