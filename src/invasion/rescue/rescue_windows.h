#pragma once

#include "invasion/dispatch/invasion_calculation.h"
#include "invasion/windows/base_invasion_window.h"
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
class Sprite;
class WardData;
class WardSituationUIPart;
struct InvasionSpecialBoostItemData;
struct Response_rescue_forceend;

/// The first step of a rescue: the wards that hold units of the player, how many each holds, and a way to free them
/// at once with a special boost.
class RescueWardSelectWindow : public BaseInvasionWindow {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueWardSelect; }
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

/// The second step of a rescue: who goes. A rescue takes no time, so none is shown.
class RescueCharaSelectWindow : public BaseInvasionWindow {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueCharaSelect; }
    void Open() override;
    void SetData(Callback<void(Callback<void()>)> onSortFilter) { onSortFilterCallback = std::move(onSortFilter); }
    void OnChangeCalc(Units units);
    void ChangeButtonUI();
    void NextButton() override;
    void ToUnitDetail(std::shared_ptr<CharaParamBase> unit);

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueCharaSelectWindow, BaseInvasionWindow);
    Routine Create();

    Ref<DispatchInfoUIPart> dispatchInfo;
    Ref<CharaSelectUIPart> charaSelect;
    std::shared_ptr<Sprite> buttonEnableSprite;
    std::shared_ptr<Sprite> buttonDisableSprite;
    Callback<void(Callback<void()>)> onSortFilterCallback;
};

/// The third step of a rescue: added credit, then the server's preview.
class RescueAddCostWindow : public BaseInvasionWindow {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueAddCost; }
    void OnChangeCost();
    void OnClickCharaList(Units units);
    void NextButton() override;

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueAddCostWindow, BaseInvasionWindow);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<AddCostUIPart> addCost;
    InvasionCalculation::DispatchCalcInfo calcInfo;
};

/// The last step of a rescue: the server's figures, and the start, which brings the result with it.
class RescueConfirmWindow : public BaseInvasionWindow {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchRescueConfirm; }
    void OnClickCharaList(Units units);
    void NextButton() override;

protected:
    void SetWindow() override;

private:
    COMPONENT(RescueConfirmWindow, BaseInvasionWindow);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<ConfirmUIPart> confirm;
};

} // namespace drevan
