#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;
class Toggle;

/// One toggle of the filter panel: the flag it stands for, added while it is on.
class UnitFilterItem : public Component {
public:
    void SetData(int filter, Callback<void(int)> addCallback, Callback<void(int)> clearCallback, bool isOn);
    /// Quietly: only a tap reports a change.
    void EnabledToggle(bool enabled);
    /// The toggle's handler for a tap.
    void OnClick();
    int filter() const { return _filter; }

private:
    COMPONENT(UnitFilterItem, Component);

    Ref<Toggle> _toggle;
    int _filter = 0;
    Callback<void(int)> _addFlgCallback;
    Callback<void(int)> _clearFlgCallback;
};

/// One key of the sort panel, captioned with its name.
class UnitSortItem : public Component {
public:
    void SetData(int sort, Callback<void(int)> addCallback, bool isUnitSort, bool isOn);
    void EnabledToggle(bool enabled);
    /// The toggle's handler for a tap: choosing the key, not leaving it.
    void OnClick();
    int sort() const { return _sort; }

private:
    COMPONENT(UnitSortItem, Component);

    Ref<Toggle> _toggle;
    Ref<Text> _label;
    int _sort = -1;
    Callback<void(int)> _addFlgCallback;
};

} // namespace drevan
