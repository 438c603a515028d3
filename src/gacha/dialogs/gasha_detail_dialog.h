#pragma once

#include "engine/scene/component.h"
#include "gacha/dialogs/gasha_detail_dialog_item.h"
#include "gacha/gasha_data.h"

namespace drevan {

class CharaParam;
class SwipeFlickManager;
class Text;

/// The featured units of a gacha, one card at a time at their full growth (`GashaDetailDialogItem`). From a card the
/// player opens that unit's detail; reopened afterwards, it shows the same card and tab.
class GashaDetailDialog : public Component {
public:
    using ViewTabMode = GashaDetailDialogItem::ViewTabMode;

    void Open();
    void Close(bool playse);
    void SetData(const std::vector<GashaPickup>& pickups, Callback<void(std::shared_ptr<CharaParam>)> onDetailCallback);
    /// Opens again on the card last shown.
    void Reload();

    /// The units of the unit pickups, by display order.
    void InitUnitList(const std::vector<GashaPickup>& pickups);
    /// Gives the card the tab and the unit in view; nothing without units.
    void CreateItems(ViewTabMode defaultMode);
    void FinishScroll(int index);
    void OnClickDetail();
    void OnBackList() { Move(-1); }
    void OnNextList() { Move(1); }
    void OnClickClose() { Close(true); }
    /// The tab of every card; the tab buttons report theirs whatever is shown.
    void OnChangeTab(ViewTabMode mode);
    ViewTabMode selectedTabMode() const { return _selectedTabMode; }

    bool isOpen() const { return object().active(); }
    const std::vector<std::shared_ptr<CharaParam>>& unitList() const { return _unitList; }
    int selectIndex() const { return _selectIndex; }
    const Ref<GashaDetailDialogItem>& item() const { return _item; }

private:
    COMPONENT(GashaDetailDialog, Component);
    void OnBegin() override;
    void Move(int step);
    void ShowCard();

    Ref<GashaDetailDialogItem> _item;
    Ref<SceneObject> _rightArrow;
    Ref<SceneObject> _leftArrow;
    Ref<Text> _pageText;
    /// A flick over the portrait pages like the arrows.
    Ref<SwipeFlickManager> _cardFlick;

    std::vector<std::shared_ptr<CharaParam>> _unitList;
    Callback<void(std::shared_ptr<CharaParam>)> _onDetailCallback;
    int _selectIndex = 0;
    int _saveIndex = 0;
    ViewTabMode _selectedTabMode = ViewTabMode::Status;
};

} // namespace drevan
