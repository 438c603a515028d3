#pragma once

#include "invasion/windows/base_invasion_dialog.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/pages/modes/dispatch.h"

namespace drevan {

class Button;
class CharaParam;
class MapUI;
struct InvasionSpecialBoostItemData;
class WardData;

/// A running dispatch: the ward on the map, the time left, the cost, the chance and how many went, with buttons to
/// call it off, to end it at once, and to see who went.
class DispatchCheckUIPart : public BaseInvasionUIPart {
public:
    using WardAction = Callback<void(std::shared_ptr<WardData>)>;
    using UnitsAction = Callback<void(std::vector<std::shared_ptr<CharaParam>>)>;

    void Initialize(std::shared_ptr<InvasionInfo> info, WardAction dispatchCancel, WardAction dispatchReturn,
                    UnitsAction charaList);
    void SetData(std::shared_ptr<WardData> ward);
    void OnClickDispatchCancel();
    void OnClickDispatchReturn();
    void OnClickCharaList();
    const std::shared_ptr<WardData>& targetWard() const { return targetWardData; }

private:
    COMPONENT(DispatchCheckUIPart, BaseInvasionUIPart);
    void OnBegin() override;
    void OnFrame() override;

    Ref<Text> successRateTitleText;
    Ref<Text> charaCountTitleText;
    Ref<Text> costCountTitleText;
    Ref<Text> dispatchTimeTitleText;
    Ref<Text> dispatchCharaButtonText;
    Ref<Text> cancelButtonText;
    Ref<Text> returnButtonText;
    Ref<Text> successRateText;
    Ref<Text> charaCountText;
    Ref<Text> costText;
    Ref<Text> timeText;
    Ref<MapUI> mapUI;
    Ref<Text> areaText;
    std::shared_ptr<WardData> targetWardData;
    WardAction dispatchCancelCallback;
    WardAction dispatchReturnCallback;
    UnitsAction charaListCallback;
};

/// The window of a running dispatch, from the map. Back, and a cancel, lead to the map.
class DispatchCheckWindow
    : public BaseInvasionWindow,
      public DispatchStep<DispatchCheckWindow, std::shared_ptr<WardData>, transit::Home_DispatchCheck> {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchCheck; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    /// The ward whose dispatch runs.
    void OnEnter(const std::shared_ptr<WardData>& ward, Slide slide) override;

    void OnClickCharaList(std::vector<std::shared_ptr<CharaParam>> units);
    /// The cancel button: once the order is called off, back to the map.
    void OnClickDispatchCancel(std::shared_ptr<WardData> ward);
    /// Asks before the running order of `ward` is called off, from this window or from its row in the list of
    /// dispatches; `cancelled` runs once the server has called it off, with the dialog still open.
    void OpenDispatchCancel(std::shared_ptr<WardData> ward, Callback<void()> cancelled);
    /// Calls the order of `wardData` off and takes the invasion's state that the server answers.
    void OnClickCancelDispatch(const WardData& wardData, Callback<void()> callback);
    /// Once the special boost that ends it is bought: the dispatch ends at once.
    void OnClickForceEndNext(const InvasionSpecialBoostItemData& item);
    void OnClickDispatchForceEnd(std::shared_ptr<WardData> ward);
    void OnClickForceEndCancel();

protected:
    void SetWindow() override;

private:
    COMPONENT(DispatchCheckWindow, BaseInvasionWindow);

    Ref<DispatchCheckUIPart> dispatchCheckUI;
    std::shared_ptr<WardData> selectWard;
};

/// Asks before a running dispatch is called off, with its chance and what it cost.
class DispatchCancelDialog : public BaseInvasionDialog {
public:
    /// Before the running dispatch of `ward` is called off.
    void Initialize(const WardData& ward, Callback<void()> next, Callback<void()> back);
    /// What calling it off gives up: the success rate and the cost of the ward's running dispatch.
    void SetText(const WardData& ward);
    void OnClickNextButton();
    void OnClickBackButton();

private:
    COMPONENT(DispatchCancelDialog, BaseInvasionDialog);
    void OnBegin() override;

    Ref<BasicWindowUIPart> basicWindow;
    Ref<Text> infoText;
    Callback<void()> nextCallback;
    Callback<void()> backCallback;
};

/// How long units caught on a failed dispatch can still be rescued.
class RescueInformationUIPart : public BaseInvasionUIPart {
public:
    void Initialize() {}
    void SetEscapeTime(int escapeUtcTime) { escapeTime = escapeUtcTime; }
    int GetEscapeTime() const { return escapeTime; }

private:
    COMPONENT(RescueInformationUIPart, BaseInvasionUIPart);
    void OnBegin() override;
    void OnFrame() override { UpdateTime(); }
    void UpdateTime();

    Ref<Text> rescueTitleText;
    Ref<Text> rescueTimeText;
    Ref<Text> subText;
    Ref<Text> rescueText;
    int escapeTime = 0;
};

/// After a failed dispatch that left units held: the way to their rescue, or back to the dispatches.
class DispatchFailedDialog : public BaseInvasionDialog {
public:
    /// `escapeUtcTime`: when the first held unit escapes by itself, 0 for none.
    void Initialize(int escapeUtcTime, Callback<void()> next, Callback<void()> back);
    void OnClickNextButton();
    void OnClickBackButton();

private:
    COMPONENT(DispatchFailedDialog, BaseInvasionDialog);
    void OnBegin() override;

    Ref<BasicWindowUIPart> basicWindow;
    Ref<RescueInformationUIPart> rescueInfoPart;
    Callback<void()> nextCallback;
    Callback<void()> backCallback;
};

/// Three buttons for a ward's dispatch, over the count of its units out against the most that can go.
class DispatchControlUIPart : public BaseInvasionUIPart {
public:
    void Initialize(Callback<void()> left, Callback<void()> center, Callback<void()> right);
    void UpdateInformation(const WardData& ward);
    void OnLeftButton();
    void OnCenterButton();
    void OnRightButton();

private:
    COMPONENT(DispatchControlUIPart, BaseInvasionUIPart);

    Ref<Text> titleText;
    Ref<Text> countText;
    Ref<Text> leftText;
    Ref<Text> centerText;
    Ref<Text> rightText;
    Ref<Button> leftButton;
    Ref<Button> centerButton;
    Ref<Button> rightButton;
    Callback<void()> leftButtonCallback;
    Callback<void()> rightButtonCallback;
    Callback<void()> centerButtonCallback;
};

} // namespace drevan
