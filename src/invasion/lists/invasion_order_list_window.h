#pragma once

#include <optional>

#include "invasion/dispatch/dispatch_data.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "ui/pages/modes/invasion_list.h"

#include <map>

namespace drevan {

class AttachmentData;
struct ItemData;
class Button;
class HomeUnitIcon;
class ItemCreate;
class Toggle;

/// A ward of the dispatch list, in one of three faces: free for an order (its rewards and a tick), with an order
/// under way (how many went, when they come back, and the stop button), or finished (the button that collects it).
class InvasionOrderListItem : public InvasionListItemBase {
public:
    NESTED_ENUM(OrderType, Possible, Order, Finish);

    void SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType, Action first,
                 Action second, Action third) override;
    void SetSelectOrderData(bool isSelect, Action onFinish);
    void InitDifficult();
    void InitCheckBox();
    void OnCheckBox();

    OrderType mode() const { return _mode; }
    bool isCheck() const { return _isCheck; }

protected:
    void OnFrame() override;

private:
    COMPONENT(InvasionOrderListItem, InvasionListItemBase);
    void Init();
    void InitFinish();
    void InitOrder();
    void InitPossible();
    void PlaceUnderHead();
    void CreateItem(const std::vector<SeverItemData>& rewards);
    void SelectUnit(Ref<HomeUnitIcon> icon, std::shared_ptr<CharaParamBase> unit);
    void SelectItem(const ItemData& item);
    void SelectAttachment(std::shared_ptr<AttachmentData> attachment);

    Ref<SceneObject> _dispatchRewadAreaObj;
    Ref<SceneObject> _dispatchRewadContent;
    Ref<ItemCreate> _rewardIconTemplate;
    Ref<SceneObject> _dispatchButtonAreaObj;
    Ref<Text> _infoText;
    Ref<Text> _timeText;
    std::vector<Ref<SceneObject>> _rewardBaseObjs;
    Ref<Toggle> _checkBoxToggle;
    Ref<Text> _orderText;
    Ref<SceneObject> _orderObj;
    Ref<SceneObject> _forcedReturnObj;
    Ref<SceneObject> _stopBtnObj;
    Ref<SceneObject> _finishBtnObj;
    Ref<Image> _difficultImage;

    OrderType _mode = OrderType::Possible;
    /// Where the layout sets the bottom of the slots and of the buttons: under the area effect's line.
    std::optional<std::pair<float, float>> _underEffect;
    std::vector<Ref<ItemCreate>> _itemCreateList;
    bool _isCheck = false;
    Action _finishCallback;
};

/// The dispatch list: wards free for an order, those with one under way, and those whose order waits to be
/// collected. Wards can be ticked for a dispatch to several at once, each with units chosen for it, and every
/// finished order collected together.
class InvasionOrderListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_Dispatch; }

    void SetCallback(Action selectCallback, Action returnCallback, Action confirmCallback, Action orderCallback,
                     Callback<void(DispatchDataList)> multiOrderCallback,
                     Callback<void(std::vector<int>)> multiFinishCallback);
    void UpdateOrderInfo();
    void CloseSortDialog() override;
    /// A row whose order has just ended.
    void ResetList(int wardNumber);
    static int GetUnitListNum();

    void OnSelect(int wardNumber);
    void OnOrder();
    void OnAutoSelectOrder();
    void OnAllRemove();
    void OnAllFinish();
    /// The scene's dispatch button: the chosen ward's dispatch collected or checked, or else the ward select, from
    /// which several wards can be ticked on the map.
    void OnClickWardSelect();

    const std::map<int, std::shared_ptr<DispatchData>>& ticked() const { return _multiDispatchDic; }

protected:
    void SetWindow() override;
    void OnRowFilled(InvasionListItemBase& row, int index) override;

private:
    COMPONENT(InvasionOrderListWindow, InvasionListWindowBase);
    void InitOrderItems();
    void InitOrderItem(InvasionListItemBase& row, int index);
    void UpdateButtonEnable();
    void UpdateMemberNumText();
    void AddSelectWardData(const std::shared_ptr<WardData>& ward, bool isAutoSelect);
    void AutoSelectChange();
    void AllRemove();
    DispatchDataList TickedDispatches() const;

    Ref<Button> _orderButton;
    Ref<AlphaAnimation> _orderButtonTextAlphaAnim;
    Ref<SceneObject> _memberAreaObj;
    Ref<Text> _memberText;
    Ref<Button> _allRemoveButton;
    Ref<AlphaAnimation> _allRemoveButtonTextAlphaAnim;
    Ref<Button> _allFinishButton;
    Ref<AlphaAnimation> _allFinishButtonTextAlphaAnim;

    /// By ward number, so that the ticks go in ward order.
    std::map<int, std::shared_ptr<DispatchData>> _multiDispatchDic;
    Action _selectCallback;
    Action _orderCallback;
    Callback<void(DispatchDataList)> _multiOrderCallback;
    Callback<void(std::vector<int>)> _multiFinishCallback;
};

} // namespace drevan
