#pragma once

#include "invasion/dispatch/invasion_calculation.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/input/long_press_controller.h"
#include "ui/pages/modes/dispatch.h"

#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
class DispatchInfoConfirmAllUIPart;
class DispatchInfoConfirmSoloUIPart;
class DispatchInfoUIPart;
class FriendBonusListItem;
class FriendInfiniteScroll;
struct DispatchData;
struct FriendData;
struct OrderStartPreviewResponse;
struct OrderStartResponse;

/// The friend helpers that the server offers, with a way to ask again.
class FriendSelectUIPart : public BaseInvasionUIPart {
public:
    using Helpers = std::vector<std::shared_ptr<FriendData>>;

    void Initialize(std::shared_ptr<InvasionInfo> info, Callback<void(std::shared_ptr<FriendData>)> onClick,
                    Callback<void(Callback<void()>)> friendUpdate, Callback<void(Ref<FriendBonusListItem>)> reqFriend);
    void SetHelpers(const Helpers& helpers);
    void OnClickUpdate();
    void OnClickFriendRequest(Ref<FriendBonusListItem> item);

private:
    COMPONENT(FriendSelectUIPart, BaseInvasionUIPart);
    void OnCreate() override;

    Ref<FriendInfiniteScroll> unitScroll;
    Ref<Text> friendSelectTitleText;
    Ref<Text> friendUpdateButtonText;
    Ref<Text> emptyText;
    Callback<void(Callback<void()>)> friendUpdateCallback;
    Callback<void(Ref<FriendBonusListItem>)> requestFriend;
    Callback<void(std::shared_ptr<FriendData>)> onClickFriend;
    std::shared_ptr<InvasionInfo> invInfo;
};

/// The third step of a dispatch, and the change of helper of a dispatch to several wards: a tap on a helper goes on.
/// Back returns to the step it was opened from; for several wards, choosing returns there as well.
class FriendSelectWindow : public BaseInvasionWindow,
                           public DispatchStep<FriendSelectWindow, HelperChoice, transit::Home_DispatchFriendSelect> {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchFriendSelect; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const HelperChoice& data, Slide slide) override;
    /// The added credit of the order to one ward.
    void ToAddCost();
    void OnClickSelectFriend(std::shared_ptr<FriendData> data);
    /// Asks the server for fresh helpers, then runs `callback`.
    void UpdateFriend(Callback<void()> callback);
    void RequestFriend(Ref<FriendBonusListItem> item);

protected:
    void SetWindow() override;

private:
    COMPONENT(FriendSelectWindow, BaseInvasionWindow);

    Ref<DispatchInfoUIPart> dispatchInfo;
    Ref<DispatchInfoConfirmAllUIPart> multiDispatchInfo;
    Ref<FriendSelectUIPart> friendSelect;
    HelperChoice choice;
};

/// Steps of added credit, each a point more of success, for one dispatch or several at once; a held button repeats.
class AddCostUIPart : public BaseInvasionUIPart {
public:
    static constexpr int MaxPercent = 100;
    using Targets = std::vector<std::shared_ptr<DispatchData>>;

    void Initialize(std::shared_ptr<InvasionInfo> info, std::shared_ptr<DispatchData> target, Callback<void()> onchange,
                    int basecost);
    void Initialize(std::shared_ptr<InvasionInfo> info, Targets target, Callback<void()> onchange, int basecost);
    void Reset();
    void UpdateDisp();
    void OnClickR();
    void OnClickRR();
    void OnClickL();
    void OnClickLL();
    void OnLongUp() { longPressController.OnLongUp(); }
    void OnLongUpRelase() { longPressController.OnLongUpRelase(); }
    void OnLongDown() { longPressController.OnLongDown(); }
    void OnLongDownRelase() { longPressController.OnLongDownRelase(); }
    bool IsEnableUp() const { return add < maxUpCount; }
    bool IsEnableDown() const { return add > 0; }
    void AddCost(int delta);
    /// The added credit of that many steps over all targets; `isSetValue` also gives each target its steps.
    int GetCalcDispatchCost(int addcount, bool isSetValue);
    /// The most steps that the credit of an earlier visit pays for.
    void CostUpToTargetCost(int targetCost);
    void UpdateDispatchCost() { cost = GetCalcDispatchCost(add, true); }
    int GetAddCostEffect() const { return add; }
    int GetAddCostCredit() const { return cost; }
    static int GetAddCostMaster(int count);
    int GetAverageSuccess() const;

    float firstIntervalTime = 0.4f;
    float secondIntervalTime = 0.05f;
    float nextIntervalTime = 1.5f;

private:
    COMPONENT(AddCostUIPart, BaseInvasionUIPart);
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void Step(int delta, bool up);

    Ref<Text> costText;
    Ref<Text> addCostTitleText;
    Ref<Text> addCostTipsText;
    Ref<Text> stepText;
    int baseCost = 0;
    int cost = 0;
    int add = 0;
    Callback<void()> onChangeCost;
    Targets targetDispatchData;
    LongPressController longPressController;
    int maxUpCount = 0;
};

/// A step of added credit, as a dispatch, several wards and a rescue have it: the totals above, the credit to buy in
/// the middle and the wards' card below.
class AddCostStepWindow : public BaseInvasionWindow {
protected:
    /// Places the parts and names the step, its way on and its way back (`backKey`); once, as it is first built.
    void AddCostParts(const char* backKey);
    /// The added credit of one ward's order, as it was left when coming back to it, and its ward and units on the
    /// totals; `onChange` hears every change of the credit.
    void FillForOrder(const DispatchOrder& data, Callback<void()> onChange);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<AddCostUIPart> addCost;

private:
    COMPONENT(AddCostStepWindow, BaseInvasionWindow);
};

/// The fourth step of a dispatch: added credit, then the server's preview.
class AddCostWindow : public AddCostStepWindow,
                      public DispatchStep<AddCostWindow, DispatchOrder, transit::Home_DispatchAddCost> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchAddCost; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    /// The confirmation, once the server has previewed the order.
    void ToConfirm();
    void OnChangeCost();
    void OnClickCharaList(Units units);
    void NextButton() override;
    void ApplyOrderStartPreview(DispatchData& data, const OrderStartPreviewResponse& res);

protected:
    void SetWindow() override;

private:
    COMPONENT(AddCostWindow, AddCostStepWindow);

    InvasionCalculation::DispatchCalcInfo calcInfo;
    DispatchOrder order;
};

/// The caption that asks the player to confirm.
class ConfirmUIPart : public BaseInvasionUIPart {
public:
    void Initialize(bool isRescue);

private:
    COMPONENT(ConfirmUIPart, BaseInvasionUIPart);

    Ref<Text> titleText;
    Ref<Text> subText;
};

/// The last step of a dispatch: the server's figures, and the start with its preview's token.
class ConfirmWindow : public BaseInvasionWindow,
                      public DispatchStep<ConfirmWindow, DispatchOrder, transit::Home_DispatchConfirm> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchConfirm; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    void OnClickCharaList(Units units);
    void NextButton() override;
    void ApplyOrderStart(const OrderStartResponse& res);

protected:
    void SetWindow() override;

private:
    COMPONENT(ConfirmWindow, BaseInvasionWindow);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<ConfirmUIPart> confirm;
    DispatchOrder order;
};

/// Fills the last step of a single order, a dispatch's or a rescue's, which show alike: the units and figures of
/// `order`, the order the step shows, on its ward, the question, and the server's preview of the whole order.
void ShowOrderConfirmation(const std::shared_ptr<InvasionInfo>& info, const DispatchOrder& order, bool isRescue,
                           DispatchInfoConfirmAllUIPart& all, DispatchInfoConfirmSoloUIPart& solo,
                           ConfirmUIPart& confirm,
                           Callback<void(std::vector<std::shared_ptr<CharaParam>>)> onCharaList);

} // namespace drevan
