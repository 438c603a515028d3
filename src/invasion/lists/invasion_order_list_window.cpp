/*
 * Shows the wards of one list as rows that can be ticked for an order, and orders one or several
 * of them at once. A row picks one of three looks from its ward's dispatch status, and passes a
 * tap or a run-out countdown to the page as a ward number. The page holds the ticks in
 * `_multiDispatchDic`, keyed by ward number with the dispatch planned for that ward; rows only
 * mirror it. After a change to that map the rows, the buttons and the count of free units are
 * brought into line with it. A row must be given its ward first, then its tick, and only then its
 * picture and checkbox, since each step reads what the one before stored.
 */
#include "invasion/lists/invasion_order_list_window.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/scene/invasion_scene.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/header/marquee.h"
#include "ui/animation/color_animations.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/attachments/attachment_dialog.h"
#include "units/detail/unit_pages.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_create.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// The code below tests the optional fields before it uses them, but uses the required ones
// directly, so moving a name from the first list to the second needs a guard added at its uses.
SCHEMA(InvasionOrderListItem,
       FIELDS(_dispatchRewadAreaObj, _dispatchRewadContent, _rewardIconTemplate, _dispatchButtonAreaObj, _infoText,
              _timeText, _checkBoxToggle),
       OPTIONAL_FIELDS(_rewardBaseObjs, _orderText, _orderObj, _forcedReturnObj, _stopBtnObj, _finishBtnObj,
                       _difficultImage),
       HANDLERS(OnCheckBox));
SCHEMA(InvasionOrderListWindow, FIELDS(_orderButton, _allRemoveButton, _allFinishButton),
       OPTIONAL_FIELDS(_orderButtonTextAlphaAnim, _memberAreaObj, _memberText, _allRemoveButtonTextAlphaAnim,
                       _allFinishButtonTextAlphaAnim),
       HANDLERS(OnOrder, OnAutoSelectOrder, OnAllRemove, OnAllFinish, OnClickWardSelect));

namespace {

constexpr Color kSuperiorityColor = Color::FromBytes(0xf1, 0xef, 0x20);
constexpr Color kBackColor = Color::FromBytes(0x6b, 0xdb, 0x7b);
constexpr Color kInferiorityColor = Color::FromBytes(0x20, 0xef, 0xf1);

// Takes a null object and does nothing, so that the row setup can name optional parts without
// testing each one.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// A button's label stands at its start while the button can be used, and at its faded end while it cannot.
void EnableButton(const Ref<Button>& button, const Ref<AlphaAnimation>& labelFade, bool enable) {
    button->SetInteractable(enable);
    if (labelFade) {
        labelFade->FlashAnim(!enable);
    }
}

} // namespace

// The row.

void InvasionOrderListItem::SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType,
                                    Action first, Action second, Action third) {
    InvasionListItemBase::SetData(std::move(data), affiliation, listType, std::move(first), std::move(second),
                                  std::move(third));
    // The base's `Init` is not virtual, so the row's own has to be called here, and only after the
    // base call, because it reads `_data`.
    Init();
}

// Sets `_mode`, which `OnFrame` and `InitCheckBox` rely on later. The finished test comes first,
// so a ward that passed both tests would be shown as finished.
void InvasionOrderListItem::Init() {
    const DispatchStatus& status = _data->dispatchStatus;
    if (status.IsFinishOrder()) {
        _mode = OrderType::Finish;
        InitFinish();
    } else if (status.IsStartOrder()) {
        _mode = OrderType::Order;
        InitOrder();
    } else {
        _mode = OrderType::Possible;
        InitPossible();
    }
    // Placement depends on whether the row has a bonus text at this moment; a text changed
    // afterwards needs this call again.
    PlaceUnderHead();
}

// Under an area effect's line the slots and the buttons keep the places that the layout gives them; a row without
// one stands them in the middle between the gauge and the bottom line, where the effect's band would stay empty.
void InvasionOrderListItem::PlaceUnderHead() {
    UiRect& rewards = *_dispatchRewadAreaObj->rect();
    UiRect& buttons = *_dispatchButtonAreaObj->rect();
    // The layout's own bottoms are kept from the first call, before anything is moved. Rows are
    // filled again with other wards, and one that had been centred could not otherwise find its
    // way back to the layout's places.
    if (!_underEffect) {
        _underEffect.emplace(rewards.offsetMin().y, buttons.offsetMin().y);
    }
    const bool effect = _bonusText && !_bonusText->text().empty();
    // The gauge's lower offset is taken as measured from the row's top edge: a height of 200 and
    // an offset of -60 put its bottom at 140 above the row's bottom. Without a gauge the whole
    // height counts as free.
    const float gaugeBottom = _affiliationGauge
                                  ? object().rect()->height() + _affiliationGauge->object().rect()->offsetMin().y
                                  : object().rect()->height();
    const float lineTop = _infoText->object().parent()->rect()->offsetMax().y;
    const auto place = [&](UiRect& area, float bottom) {
        if (!effect) {
            // Half of the space left over goes below the area. With the line's top at 40, the
            // gauge's bottom at 140 and an area 60 high, the bottom becomes 40 + (140 - 40 - 60) /
            // 2 = 60, which leaves 20 on either side.
            bottom = lineTop + (gaugeBottom - lineTop - area.height()) / 2;
        }
        // Both vertical offsets are set from the new bottom and the height read before the move,
        // so the area shifts without being resized.
        area.SetOffsets({area.offsetMin().x, bottom}, {area.offsetMax().x, bottom + area.height()});
    };
    place(rewards, _underEffect->first);
    place(buttons, _underEffect->second);
}

void InvasionOrderListItem::InitFinish() {
    _dispatchRewadAreaObj->SetActive(false);
    _dispatchButtonAreaObj->SetActive(true);
    SetActive(_forcedReturnObj, false);
    SetActive(_stopBtnObj, false);
    SetActive(_finishBtnObj, true);
    SetActive(_orderObj, false);
    // The row's `OnFrame` writes this text only in `Order` mode, so what is set here stays until
    // the row is set up again.
    _timeText->SetText(Localize("HO_TIME_30"));
    // The units are back and only their result waits: "Away" here read as if they were still out, with no time left.
    _infoText->SetText(Localize("HO_DIS_LIST_BACK"));
    _infoText->SetColor(kBackColor);
    if (_orderText) {
        _orderText->SetText("");
    }
}

void InvasionOrderListItem::InitOrder() {
    _dispatchRewadAreaObj->SetActive(false);
    _dispatchButtonAreaObj->SetActive(true);
    SetActive(_forcedReturnObj, true);
    SetActive(_stopBtnObj, true);
    SetActive(_finishBtnObj, false);
    SetActive(_orderObj, true);
    // Cleared so that a reused row does not show its former text; `OnFrame` fills in the order's
    // end time from the next frame on.
    _timeText->SetText("");
    _infoText->SetText(Localize("HO_DIS_35"));
    _infoText->SetColor(kWhite);
    if (_orderText) {
        _orderText->SetText(Localize("HO_DIS_10", _data->dispatchStatus.dispatchUnits.size()));
    }
}

void InvasionOrderListItem::InitPossible() {
    _dispatchRewadAreaObj->SetActive(true);
    _dispatchButtonAreaObj->SetActive(false);
    _timeText->SetText(Localize("HO_TIME_30"));
    switch (_data->GetWardStatus()) {
    case WardStatus::Superiority:
        _infoText->SetText(Localize("HO_DIS_94"));
        _infoText->SetColor(kSuperiorityColor);
        break;
    case WardStatus::Inferiority:
        _infoText->SetText(Localize("HO_DIS_92"));
        _infoText->SetColor(kInferiorityColor);
        break;
    case WardStatus::Rivalry:
        _infoText->SetText(Localize("HO_DIS_93"));
        _infoText->SetColor(kWhite);
        break;
    // Any other status blanks the line, since a reused row would otherwise keep the text and
    // colour of its previous ward.
    default:
        _infoText->SetText("");
        _infoText->SetColor(kWhite);
        break;
    }
    CreateItem(_data->rewardItems);
}

// Icons are kept and reused between wards. All are hidden first, then one is filled and shown for
// each reward: after a ward with five rewards, one with three refills the first three and leaves
// the other two hidden.
void InvasionOrderListItem::CreateItem(const std::vector<SeverItemData>& rewards) {
    for (const Ref<ItemCreate>& icon : _itemCreateList) {
        icon->object().SetActive(false);
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        const ItemData item(rewards[i].category, rewards[i].itemId, rewards[i].amount, 0);
        // Each pass adds at most one icon, so the index can reach the list's size but never pass
        // it. With two icons and three rewards, only index 2 makes a new one.
        if (i == _itemCreateList.size()) {
            const Ref<ItemCreate> icon = Instantiate(_rewardIconTemplate, _dispatchRewadContent);
            icon->object().SetName(_rewardIconTemplate->object().name() + std::to_string(i));
            _itemCreateList.push_back(icon);
        }
        const Ref<ItemCreate>& icon = _itemCreateList[i];
        icon->SetOnClickCallback(Bind(&InvasionOrderListItem::SelectUnit), {}, Bind(&InvasionOrderListItem::SelectItem),
                                 Bind(&InvasionOrderListItem::SelectAttachment));
        icon->SetData(item, false);
        icon->object().SetActive(true);
    }
    // The base objects stand in for slots without a reward: with five of them and three rewards, 0
    // to 2 are hidden and 3 and 4 are shown.
    for (size_t j = 0; j < _rewardBaseObjs.size(); ++j) {
        _rewardBaseObjs[j]->SetActive(j >= rewards.size());
    }
}

void InvasionOrderListItem::InitDifficult() {
    if (!_difficultImage) {
        return;
    }
    // A ward that the last answer named no order for has no difficulty, and no picture for it.
    const int difficulty = _data->dispatchStatus.OrderDifficulty();
    _difficultImage->object().SetActive(difficulty > 0);
    if (difficulty > 0) {
        IconArrayFolder::GetQuestDifficultySprite(difficulty).PutOn(_difficultImage);
    }
}

// Needs `_mode` from `Init` and `_isCheck` from `SetSelectOrderData`, so it has to run after both.
// Only a ward that can still be ordered shows the box.
void InvasionOrderListItem::InitCheckBox() {
    _checkBoxToggle->object().SetActive(_mode == OrderType::Possible);
    _checkBoxToggle->SetIsOnQuietly(_isCheck);
}

// Only stores the tick; it becomes visible with the next `InitCheckBox`.
void InvasionOrderListItem::SetSelectOrderData(bool isSelect, Action onFinish) {
    _isCheck = isSelect;
    _finishCallback = std::move(onFinish);
}

// The row flips its tick before the page has agreed to it. When the page refuses the ward, it sets
// the rows up again from its map, which takes the tick back.
void InvasionOrderListItem::OnCheckBox() {
    Sound().PlaySeOk();
    _isCheck = !_isCheck;
    _checkBoxToggle->SetIsOnQuietly(_isCheck);
    if (const Action first = _firstCallback) {
        first(wardNumber());
    }
}

void InvasionOrderListItem::OnFrame() {
    InvasionListItemBase::OnFrame();
    if (_mode != OrderType::Order || !_data) {
        return;
    }
    _timeText->SetText(Localize("HO_DIS_96", _data->dispatchStatus.GetOrderEndDateTime()));
    // Reported on every frame while the time is below 1 and the row stays in `Order` mode, so the
    // handler has to cope with repeated calls for one ward.
    if (_data->dispatchStatus.GetRemainingTime() < 1) {
        // The callback is copied because the page's handler sets the rows up again, which replaces
        // `_finishCallback` while it is still running.
        if (const Action finish = _finishCallback) {
            finish(wardNumber());
        }
    }
}

void InvasionOrderListItem::SelectUnit(Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase> unit) {
    Sound().PlaySeOk();
    if (unit && UnitPages::IsExist() && UnitPages::Instance().GetUnitDetailInstance()) {
        UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::PointShop, {});
    }
}

void InvasionOrderListItem::SelectItem(const ItemData& item) {
    Sound().PlaySeOk();
    ItemData::ShowItemData(item);
}

void InvasionOrderListItem::SelectAttachment(std::shared_ptr<AttachmentData> attachment) {
    Sound().PlaySeOk();
    if (attachment) {
        DialogManager::OpenAttachmentDialog(attachment, {}, AttachmentDialog::DetailMode::PlayerAttachment);
    }
}

// The page.

void InvasionOrderListWindow::SetCallback(Action selectCallback, Action returnCallback, Action confirmCallback,
                                          Action orderCallback, Callback<void(DispatchDataList)> multiOrderCallback,
                                          Callback<void(std::vector<int>)> multiFinishCallback) {
    _selectCallback = std::move(selectCallback);
    _orderCallback = std::move(orderCallback);
    _multiOrderCallback = std::move(multiOrderCallback);
    _multiFinishCallback = std::move(multiFinishCallback);
    // The rows' first action goes to the page's `OnSelect`, which decides between ticking the ward
    // and passing it to `_selectCallback`. The other two actions go to the rows unchanged.
    SetItemCallback(Bind([this](int number) { OnSelect(number); }), std::move(returnCallback),
                    std::move(confirmCallback));
}

void InvasionOrderListWindow::OnClickWardSelect() {
    if (!IsFinishTween() || !InvasionNavigator::IsExist()) {
        return;
    }
    if (const auto scene = InvasionNavigator::Instance().GetInvasionScene()) {
        scene->OnButtonDispatch();
    }
}

void InvasionOrderListWindow::SetWindow() {
    // On this return nothing is touched: ticks, marquee and rows stay as they were.
    if (Player().userData.MaxSearchPossession()) {
        return;
    }
    // Ticks survive a return to the page but not a fresh entry. They are cleared before the base
    // builds the page, because rows read the map as soon as they are filled.
    if (!isBackIn) {
        _multiDispatchDic.clear();
    }
    Marquee::Set(std::vector<std::string>{Localize("HO_DIS_TIT_14")});
    InvasionListWindowBase::SetWindow();
    UpdateOrderInfo();
}

// Brings everything that depends on the ticks into line with the map; call it after changing
// several ticks at once.
void InvasionOrderListWindow::UpdateOrderInfo() {
    InitOrderItems();
    UpdateButtonEnable();
    UpdateMemberNumText();
}

void InvasionOrderListWindow::InitOrderItems() {
    // The rows still to come are set up as they are filled.
    for (int i = 0; i < filledRows() && i < int(_items.size()); ++i) {
        InitOrderItem(*_items[size_t(i)], i);
    }
}

// A ward may be ticked before its row exists, as the automatic selection can do; the tick appears
// here once the row is filled.
void InvasionOrderListWindow::OnRowFilled(InvasionListItemBase& row, int index) {
    InitOrderItem(row, index);
}

void InvasionOrderListWindow::InitOrderItem(InvasionListItemBase& item, int index) {
    const auto row = dynamic_cast<InvasionOrderListItem*>(&item);
    if (!row) {
        return;
    }
    // The index must mean the same ward in `_items` and `_wardDatas`. If the wards are sorted
    // without the rows being filled again, a row gets the tick of another ward.
    row->SetSelectOrderData(_multiDispatchDic.contains(_wardDatas[size_t(index)]->wardNumber),
                            Bind([this](int number) { ResetList(number); }));
    row->InitDifficult();
    row->InitCheckBox();
}

// Ordering and removing depend on the ticks, finishing on the state of the wards, so this has to
// follow a change to either.
void InvasionOrderListWindow::UpdateButtonEnable() {
    const bool anyTicked = !_multiDispatchDic.empty();
    EnableButton(_orderButton, _orderButtonTextAlphaAnim, anyTicked);
    EnableButton(_allRemoveButton, _allRemoveButtonTextAlphaAnim, anyTicked);
    const bool anyFinished =
        std::ranges::any_of(_wardDatas, [](const auto& ward) { return ward && ward->dispatchStatus.IsFinishOrder(); });
    EnableButton(_allFinishButton, _allFinishButtonTextAlphaAnim, anyFinished);
}

int InvasionOrderListWindow::GetUnitListNum() {
    return int(std::ranges::count_if(Player().CharaParamList(),
                                     [](const auto& unit) { return DispatchManager::IsDispatchSelectable(*unit); }));
}

void InvasionOrderListWindow::UpdateMemberNumText() {
    // The count of free units appears only from two ticked wards on.
    const bool shown = _multiDispatchDic.size() >= 2;
    if (_memberAreaObj) {
        _memberAreaObj->SetActive(shown);
    }
    if (!shown || !_memberText) {
        return;
    }
    int planned = 0;
    for (const auto& [number, dispatch] : _multiDispatchDic) {
        planned += int(dispatch->targetParams.size());
    }
    // The selectable units less those already planned: with 40 selectable and two dispatches of 5
    // and 6 units, 29 are shown. This holds as long as no unit stands in two of the dispatches.
    _memberText->SetText(Localize("HO_DIS_97", GetUnitListNum() - planned));
}

DispatchDataList InvasionOrderListWindow::TickedDispatches() const {
    DispatchDataList dispatches;
    for (const auto& [number, dispatch] : _multiDispatchDic) {
        dispatches.push_back(dispatch);
    }
    return dispatches;
}

void InvasionOrderListWindow::OnSelect(int wardNumber) {
    const auto ward = invasionInfo ? invasionInfo->GetWardByNumber(wardNumber) : nullptr;
    if (!ward) {
        return;
    }
    // A ward whose order is already running is passed on and never enters the map; any other is
    // ticked or unticked.
    if (ward->dispatchStatus.IsStartOrder()) {
        if (const Action select = _selectCallback) {
            select(wardNumber);
        }
    } else {
        AddSelectWardData(ward, false);
    }
    UpdateButtonEnable();
    UpdateMemberNumText();
}

// A tap (`isAutoSelect` false) toggles the ward and announces a refusal with a sound and a dialog.
// The automatic selection only adds, and skips in silence whatever it cannot add.
void InvasionOrderListWindow::AddSelectWardData(const std::shared_ptr<WardData>& ward, bool isAutoSelect) {
    if (!ward->IsOrderReady()) {
        return;
    }
    const auto ticked = _multiDispatchDic.find(ward->wardNumber);
    if (ticked != _multiDispatchDic.end()) {
        // The automatic selection leaves a ticked ward alone, so that its planned dispatch is
        // kept; a tap removes it.
        if (!isAutoSelect) {
            _multiDispatchDic.erase(ticked);
        }
        return;
    }
    if (!DispatchManager::HasOrderLevel(*ward)) {
        if (!isAutoSelect) {
            Sound().PlaySeCancel();
            DispatchManager::OpenWarningDialog("HO_DIS_NO_LEVEL");
            // The row has already ticked itself, and the ward is not in the map, so setting the
            // rows up again clears that tick.
            InitOrderItems();
        }
        return;
    }
    // The dispatches ticked so far are passed in, and this ward is not yet among them. A plan
    // without units counts as a failure, and its `failureReason` goes to the dialog.
    const auto dispatch = DispatchManager::CreateAutoDispatchData(*ward, TickedDispatches());
    if (!dispatch->targetParams.empty()) {
        _multiDispatchDic[ward->wardNumber] = dispatch;
        return;
    }
    if (!isAutoSelect) {
        Sound().PlaySeCancel();
        DispatchManager::OpenMemberWarningDialog(dispatch->failureReason);
        InitOrderItems();
    }
}

void InvasionOrderListWindow::OnAutoSelectOrder() {
    Sound().PlaySeOk();
    AutoSelectChange();
}

void InvasionOrderListWindow::AutoSelectChange() {
    // Wards are tried in list order, and each one added is among the dispatches handed to the
    // next, so the current sort can affect which wards get a plan.
    for (const auto& ward : _wardDatas) {
        AddSelectWardData(ward, true);
    }
    UpdateOrderInfo();
}

void InvasionOrderListWindow::OnAllRemove() {
    Sound().PlaySeOk();
    AllRemove();
}

// Drops only the plans held on this page; orders already running are not in the map.
void InvasionOrderListWindow::AllRemove() {
    _multiDispatchDic.clear();
    UpdateOrderInfo();
}

void InvasionOrderListWindow::OnOrder() {
    Sound().PlaySeOk();
    if (_multiDispatchDic.empty()) {
        return;
    }
    // A single ward is passed on by its number alone, without its planned dispatch; two or more go
    // out as the list of plans. The ticks are not cleared here.
    if (_multiDispatchDic.size() == 1) {
        if (const Action order = _orderCallback) {
            order(_multiDispatchDic.begin()->first);
        }
        return;
    }
    if (const auto multiOrder = _multiOrderCallback) {
        multiOrder(TickedDispatches());
    }
}

void InvasionOrderListWindow::OnAllFinish() {
    Sound().PlaySeOk();
    std::vector<int> finished;
    // Collected from the wards rather than the rows, so finished wards whose rows are not filled
    // yet are included.
    for (const auto& ward : _wardDatas) {
        if (ward && ward->dispatchStatus.IsFinishOrder()) {
            finished.push_back(ward->wardNumber);
        }
    }
    if (const auto multiFinish = _multiFinishCallback) {
        multiFinish(finished);
    }
}

// Runs when a row's countdown is over. A ward that is not ticked makes the erase do nothing. The
// wards are collected and sorted before the rows are filled, since rows and wards are matched by
// index.
void InvasionOrderListWindow::ResetList(int wardNumber) {
    _multiDispatchDic.erase(wardNumber);
    GetWardData();
    // Sorted again, so that the faces, ticks and difficulty marks that follow are those of each row's own ward.
    UpdateWardSort();
    CreateListItems();
    UpdateOrderInfo();
}

// Ticks are keyed by ward number, so they survive a new sort and only have to be shown on the rows
// again. The map does not change, so the buttons and the unit count need no update.
void InvasionOrderListWindow::CloseSortDialog() {
    UpdateWardSort();
    CreateListItems();
    InitOrderItems();
}

} // namespace drevan
