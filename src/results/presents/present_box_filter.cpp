/*
 * Edits a bit mask of present kinds through a page of toggles and hands the mask back when the
 * page closes. SetData stores the mask and gives each item two callbacks, SetFilter and
 * DeleteFilter; an item's OnClick calls one of them with its own flag, which sets or clears bits
 * in _filterFlg. Select-all and reset-all write no bits themselves but switch the items. SetData
 * has to run before a click, since OnClick calls its callbacks unchecked.
 */
#include "results/presents/present_box_filter.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "results/presents/present_data.h"
#include "ui/pages/modes/present_box.h"

namespace drevan {

SCHEMA(PresentBoxFilterItem, FIELDS(_filter), OPTIONAL_FIELDS(_nameText), HANDLERS(OnClick));
SCHEMA(PresentBoxFilter, FIELDS(_filterItems, _allSelectToggle, _allResetToggle),
       HANDLERS(OnAllFilter, OnReleaseFilter, OnClickClose));

void PresentBoxFilterItem::OnCreate() {
    Super::OnCreate();
    _toggle = object().GetComponent<Toggle>();
}

void PresentBoxFilterItem::SetData(bool isSelect, Callback<void(int)> addCallback, Callback<void(int)> clearCallback) {
    _addFlgCallback = std::move(addCallback);
    _clearFlgCallback = std::move(clearCallback);
    // Setting up shows what is stored; it changes no flag.
    if (_toggle) {
        _toggle->SetIsOnQuietly(isSelect);
    }
}

void PresentBoxFilterItem::EnabledToggle(bool enabled) {
    if (_toggle) {
        _toggle->SetIsOn(enabled);
    }
}

void PresentBoxFilterItem::OnClick() {
    if (_toggle && _toggle->isOn()) {
        _addFlgCallback(_filter);
    } else {
        _clearFlgCallback(_filter);
    }
}

void PresentBoxFilter::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
}

void PresentBoxFilter::Close() {
    Super::Close();
}

bool PresentBoxFilter::isOnTransitMode(TransitMode mode) const {
    return mode == transit::PresentBox_PresentBoxFilter;
}

void PresentBoxFilter::SetData(int filter, Callback<void(int)> closeCallback) {
    _filterFlg = filter;
    _closeCallback = std::move(closeCallback);
    for (const Ref<PresentBoxFilterItem>& item : _filterItems) {
        // The toggle starts on when the mask holds all bits of the item's flag: with filter 18 (16
        // + 2), flag 2 starts on and flag 32 starts off.
        item->SetData((filter & item->Filter()) == item->Filter(), Bind(&PresentBoxFilter::SetFilter),
                      Bind(&PresentBoxFilter::DeleteFilter));
    }
    _allSelectToggle->SetIsOnQuietly(false);
    _allResetToggle->SetIsOnQuietly(false);
}

void PresentBoxFilter::SetFilter(int flag) {
    Sound().PlaySeOk();
    _filterFlg |= flag;
    // Once one kind is on, "everything reset" no longer holds, so that mark goes. DeleteFilter
    // does the same for select-all.
    if (_allResetToggle->isOn()) {
        _allResetToggle->SetIsOnQuietly(false);
    }
}

void PresentBoxFilter::DeleteFilter(int flag) {
    Sound().PlaySeOk();
    _filterFlg &= ~flag;
    if (_allSelectToggle->isOn()) {
        _allSelectToggle->SetIsOnQuietly(false);
    }
}

void PresentBoxFilter::OnAllFilter() {
    Sound().PlaySeOk();
    if (_allSelectToggle->isOn()) {
        _allResetToggle->SetIsOnQuietly(false);
    }
    for (const Ref<PresentBoxFilterItem>& item : _filterItems) {
        item->EnabledToggle(true);
    }
}

void PresentBoxFilter::OnReleaseFilter() {
    Sound().PlaySeOk();
    if (_allResetToggle->isOn()) {
        _allSelectToggle->SetIsOnQuietly(false);
    }
    for (const Ref<PresentBoxFilterItem>& item : _filterItems) {
        item->EnabledToggle(false);
    }
}

void PresentBoxFilter::BackKeyClose() {
    if (_closeCallback) {
        Sound().PlaySeCancel();
        // The call runs on a copy, so the callback stays alive even if it leads to SetData
        // replacing the member.
        const auto close = _closeCallback;
        close(_filterFlg);
    }
    Close();
}

int PresentBoxFilter::GetFilterFlg(int index) {
    static constexpr int flags[] = {PresentItemFilterFlg::Item,          PresentItemFilterFlg::Unit,
                                    PresentItemFilterFlg::Credit,        PresentItemFilterFlg::Crystal,
                                    PresentItemFilterFlg::EquipMaterial, PresentItemFilterFlg::Max};
    for (const int flag : flags) {
        // The range check keeps the shift within a positive int. Index 4 gives 16 and returns
        // Credit; index 2 gives 4, which no flag holds, and returns 0.
        if (index >= 0 && index < 31 && (flag & (1 << index)) != 0) {
            return flag;
        }
    }
    return 0;
}

} // namespace drevan
