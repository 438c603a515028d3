/*
 * Turns taps on the toggles of the filter and sort panels into callbacks that carry an int.
 * SetData stores the value and its callbacks and sets the toggle quietly; a later tap reaches
 * OnClick, which reads the toggle's state to decide what to report.
 */
#include "lists/sorting/filter_sort_items.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/sorting/filter_sort_util.h"

namespace drevan {

SCHEMA(UnitFilterItem, FIELDS(_toggle), HANDLERS(OnClick));
SCHEMA(UnitSortItem, FIELDS(_toggle, _label), HANDLERS(OnClick));

void UnitFilterItem::SetData(int filter, Callback<void(int)> addCallback, Callback<void(int)> clearCallback,
                             bool isOn) {
    _filter = filter;
    _addFlgCallback = std::move(addCallback);
    _clearFlgCallback = std::move(clearCallback);
    EnabledToggle(isOn);
}

void UnitFilterItem::EnabledToggle(bool enabled) {
    if (_toggle) {
        _toggle->SetIsOnQuietly(enabled);
    }
}

void UnitFilterItem::OnClick() {
    if (!_toggle) {
        return;
    }
    if (_toggle->isOn()) {
        Sound().PlaySeOk();
        // Calls a local copy, which stays alive even if the call leads back to SetData and
        // replaces the member.
        if (const auto add = _addFlgCallback) {
            add(_filter);
        }
    } else {
        Sound().PlaySeCancel();
        if (const auto clear = _clearFlgCallback) {
            clear(_filter);
        }
    }
}

void UnitSortItem::SetData(int sort, Callback<void(int)> addCallback, bool /*isUnitSort*/, bool isOn) {
    _sort = sort;
    _addFlgCallback = std::move(addCallback);
    EnabledToggle(isOn);
    // Outside Race to Record, as with the default -1, the label keeps the text it had.
    if (_label && sort >= int(UnitSortType::Race) && sort <= int(UnitSortType::Record)) {
        _label->SetText(FilterSortUtil::GetSortTypeName(UnitSortType(sort)));
    }
}

void UnitSortItem::EnabledToggle(bool enabled) {
    if (_toggle) {
        _toggle->SetIsOnQuietly(enabled);
    }
}

void UnitSortItem::OnClick() {
    if (!_toggle || !_toggle->isOn()) {
        return;
    }
    Sound().PlaySeOk();
    if (const auto add = _addFlgCallback) {
        add(_sort);
    }
}

} // namespace drevan
