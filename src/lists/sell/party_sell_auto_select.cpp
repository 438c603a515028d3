/*
 * Edits a rarity mask for choosing units to sell. SetData loads the remembered mask into
 * _rarityFilter and hands each offered box its flag; the boxes report back through SetRarityFilter
 * and DeleteRarityFilter. Only OnClickEnter stores the mask and passes it on, so leaving by
 * OnClickBack drops the edits.
 */
#include "lists/sell/party_sell_auto_select.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"
#include "lists/sorting/filter_sort_items.h"
#include "lists/sorting/unit_filter_flg.h"
#include "shell/shared_objects_filters.h"

namespace drevan {

SCHEMA(PartySellAutoSelect, FIELDS(_filterRarityItems, _allSelectToggle, _allResetToggle),
       OPTIONAL_FIELDS(_filterTypeObj, _filterTypeItems),
       HANDLERS(OnClickAllFilter, OnClickReleaseFilter, OnClickEnter, OnClickBack));

namespace {

using Flg = UnitFilterFlg;

} // namespace

bool PartySellAutoSelect::IsOffered(int flag) {
    return flag == Flg::RarityR || flag == Flg::RaritySR || flag == Flg::RaritySSR;
}

void PartySellAutoSelect::SetData(Callback<void(int)> callback, PartySellMode /*mode*/) {
    _closeCallback = std::move(callback);
    _rarityFilter = FiltersHub().filters.autoSellRarityFilter;
    // The type boxes stay hidden, as the mask here holds rarities only.
    if (_filterTypeObj) {
        _filterTypeObj->SetActive(false);
    }
    for (size_t k = 0; k < _filterRarityItems.size(); ++k) {
        // Box k takes the flag k places above RarityN. Box 0 is RarityN itself, which is not
        // offered, so it gets no data.
        const int flag = Flg::RarityN << k;
        if (const Ref<UnitFilterItem>& item = _filterRarityItems[k]; item && IsOffered(flag)) {
            item->object().SetActive(true);
            item->SetData(flag, Bind(&PartySellAutoSelect::SetRarityFilter),
                          Bind(&PartySellAutoSelect::DeleteRarityFilter), (_rarityFilter & flag) != 0);
        }
    }
    UpdateToggle();
}

void PartySellAutoSelect::SetRarityFilter(int filter) {
    _rarityFilter |= filter;
    UpdateToggle();
}

void PartySellAutoSelect::DeleteRarityFilter(int filter) {
    _rarityFilter &= ~filter;
    UpdateToggle();
}

void PartySellAutoSelect::UpdateToggle() {
    // Both toggles are derived from the mask: one is on when it equals the full set, the other
    // when it is zero. With a part of the set chosen, both are off.
    if (_allSelectToggle) {
        _allSelectToggle->SetIsOnQuietly(_rarityFilter == Flg::ActoUnitAll);
    }
    if (_allResetToggle) {
        _allResetToggle->SetIsOnQuietly(_rarityFilter == 0);
    }
}

void PartySellAutoSelect::OnClickAllFilter() {
    Sound().PlaySeOk();
    for (const auto& item : _filterTypeItems) {
        if (item) {
            item->EnabledToggle(true);
        }
    }
    for (size_t k = 0; k < _filterRarityItems.size(); ++k) {
        if (_filterRarityItems[k] && IsOffered(Flg::RarityN << k)) {
            _filterRarityItems[k]->EnabledToggle(true);
        }
    }
    // OR gives the same mask whether or not the boxes have already reported their own flags.
    _rarityFilter |= Flg::ActoUnitAll;
    UpdateToggle();
}

void PartySellAutoSelect::OnClickReleaseFilter() {
    Sound().PlaySeOk();
    for (const auto& item : _filterTypeItems) {
        if (item) {
            item->EnabledToggle(false);
        }
    }
    for (size_t k = 0; k < _filterRarityItems.size(); ++k) {
        if (_filterRarityItems[k] && IsOffered(Flg::RarityN << k)) {
            _filterRarityItems[k]->EnabledToggle(false);
        }
    }
    // Clears the offered rarities only; another bit in the mask would stay.
    _rarityFilter &= ~Flg::ActoUnitAll;
    UpdateToggle();
}

void PartySellAutoSelect::OnClickEnter() {
    // Stored before the callback runs, so the callback already finds the new mask in the filters.
    // Closing the panel is left to the callback.
    FiltersHub().filters.autoSellRarityFilter = _rarityFilter;
    Sound().PlaySeOk();
    if (const auto close = _closeCallback) {
        close(_rarityFilter);
    }
}

// The remembered mask is untouched, and the next SetData loads it again over the dropped edits.
void PartySellAutoSelect::OnClickBack() {
    Sound().PlaySeCancel();
    Close();
}

void PartySellAutoSelect::Open() {
    object().SetActive(true);
}

void PartySellAutoSelect::Close() {
    object().SetActive(false);
}

int PartySellAutoSelect::GetUnitFilterFlg(int index) {
    // Every bit from 1 to 27 is a flag of its own, and the smallest value holding it.
    return index >= 1 && index <= 27 ? 1 << index : Flg::RarityR;
}

} // namespace drevan
