#pragma once

#include "invasion/dispatch/invasion_calculation.h"
#include "invasion/rescue/rescue_result_windows.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/pages/modes/dispatch.h"

#include <memory>
#include <vector>

namespace drevan {

class AddCostUIPart;
class CharaParam;
class CharaParamBase;
class CharaSelectUIPart;
class ConfirmUIPart;
class DispatchInfoConfirmAllUIPart;
class DispatchInfoConfirmSoloUIPart;
class DispatchInfoUIPart;
class MapImageUIPart;
class RescueAddCostWindow;
class RescueAnim;
class RescueCharaSelectWindow;
class RescueConfirmWindow;
class RescueWardSelectWindow;
class Sprite;
class WardData;
class WardSituationUIPart;
struct InvasionSpecialBoostItemData;
struct Response_rescue_forceend;
struct Response_rescue_start;

/// The screens of a rescue's road, which its steps push and pop between them, found once as the scene is set up.
/// The planned rescue is the dispatch model's order to one ward, handed from each step to the next.
struct RescueSteps {
    Ref<RescueWardSelectWindow> wardSelect;
    Ref<RescueCharaSelectWindow> charaSelect;
    Ref<RescueAddCostWindow> addCost;
    Ref<RescueConfirmWindow> confirm;
    /// The show that a started rescue plays before its results.
    Ref<RescueAnim> anim;
    RescueResultScreens results;
};

/// The first step of a rescue: the wards that hold units of the player, how many each holds, and a way to free them
/// at once with a special boost. Back leads to the map.
class RescueWardSelectWindow
    : public BaseInvasionWindow,
      public DispatchStep<RescueWardSelectWindow, NoScreenData, transit::Home_DispatchRescueWardSelect, RescueSteps> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueWardSelect; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const NoScreenData&, Slide slide) override { Enter(slide); }
    /// Who goes to the chosen ward.
    void ToRescueCharaSelect();
    void Open() override;
    void UpdateWindow(std::shared_ptr<WardData> ward);
    void NextButton() override;
    void OnClickCharaList(Units units);
    void OnClickRescueForceEnd();
    void OnClickForceEndNext(const InvasionSpecialBoostItemData& item);
    void OnClickForceEndCancel();
    /// The model, the dialog, the currencies and the items after a forced rescue; then the invasion top.
    void ApplyForceRescue(const Response_rescue_forceend& res);

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueWardSelectWindow, BaseInvasionWindow);
    Routine Create();

    Ref<MapImageUIPart> mapImage;
    Ref<WardSituationUIPart> wardSituation;
    std::shared_ptr<WardData> selectWardData;
};

/// The second step of a rescue: who goes to the order's ward. A rescue takes no time, so none is shown. Back leads to
/// the rescue list, whichever way the rescue began.
class RescueCharaSelectWindow : public UnitSelectStepWindow,
                                public DispatchStep<RescueCharaSelectWindow, DispatchOrder,
                                                    transit::Home_DispatchRescueCharaSelect, RescueSteps> {
public:
    RescueCharaSelectWindow()
        : UnitSelectStepWindow(Road{"HO_DIS_TIT_08", "HO_DIS_TIT_21", true, InvasionListType::Rescue}) {}

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueCharaSelect; }
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    /// The added credit, once the units are chosen.
    void ToRescueAddCost();
    void OnChangeCalc(Units units) override;
    void NextButton() override;

protected:
    void ToNextStep() override { ToRescueAddCost(); }
    void Fill() override;

private:
    COMPONENT(RescueCharaSelectWindow, UnitSelectStepWindow);
};

/// The third step of a rescue: added credit, then the server's preview.
class RescueAddCostWindow
    : public AddCostStepWindow,
      public DispatchStep<RescueAddCostWindow, DispatchOrder, transit::Home_DispatchRescueAddCost, RescueSteps> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueAddCost; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    /// The confirmation, once the server has previewed the rescue.
    void ToRescueConfirm();
    void OnChangeCost();
    void OnClickCharaList(Units units);
    void NextButton() override;

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueAddCostWindow, AddCostStepWindow);

    InvasionCalculation::DispatchCalcInfo calcInfo;
    DispatchOrder order;
};

/// The last step of a rescue: the server's figures, and the start, which brings the result with it.
class RescueConfirmWindow
    : public BaseInvasionWindow,
      public DispatchStep<RescueConfirmWindow, DispatchOrder, transit::Home_DispatchRescueConfirm, RescueSteps> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueConfirm; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchOrder& data, Slide slide) override;
    /// The model and the units as the answer of the rescue's start left them, and the result that it brought for
    /// the ward; nothing is shown yet. A ward that the model no longer has leaves the result without one.
    DispatchResult UpdateRescueResult(int wardNumber, const Response_rescue_start& res);
    /// The rescue's show, once the server has settled it, then the first page of `result`.
    void ToRescueStart(const DispatchResult& result);
    void OnClickCharaList(Units units);
    void NextButton() override;

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueConfirmWindow, BaseInvasionWindow);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<ConfirmUIPart> confirm;
    DispatchOrder order;
};

} // namespace drevan
