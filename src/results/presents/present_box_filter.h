#pragma once

#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Text;
class Toggle;

/// One kind that the present box can show; its toggle adds or removes that flag.
class PresentBoxFilterItem : public Component {
public:
    int Filter() const { return _filter; }
    void SetData(bool isSelect, Callback<void(int)> addCallback, Callback<void(int)> clearCallback);
    void EnabledToggle(bool enabled);
    /// The toggle's change.
    void OnClick();

    void OnCreate() override;

private:
    COMPONENT(PresentBoxFilterItem, Component);

    Ref<Text> _nameText;
    int _filter = 0;
    Ref<Toggle> _toggle;
    Callback<void(int)> _addFlgCallback;
    Callback<void(int)> _clearFlgCallback;
};

/// The filter page of the present box: a toggle for each kind, and select-all and reset-all. It hands the flags back
/// when it closes.
class PresentBoxFilter : public UIBase {
public:
    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;

    int PresentFilter() const { return _filterFlg; }
    void SetData(int filter, Callback<void(int)> closeCallback);
    void SetFilter(int flag);
    void DeleteFilter(int flag);
    void OnAllFilter();
    void OnReleaseFilter();
    void OnClickClose() { BackKeyClose(); }
    /// The lowest flag that holds that bit; 0 for none.
    static int GetFilterFlg(int index);

private:
    COMPONENT(PresentBoxFilter, UIBase);

    std::vector<Ref<PresentBoxFilterItem>> _filterItems;
    Ref<Toggle> _allSelectToggle;
    Ref<Toggle> _allResetToggle;
    int _filterFlg = 0;
    Callback<void(int)> _closeCallback;
};

} // namespace drevan
