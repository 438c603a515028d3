#pragma once

#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/pages/modes/dispatch.h"

#include <map>
#include <memory>
#include <vector>

namespace drevan {

class AddCostUIPart;
class CharaParam;
class ConfirmUIPart;
class DispatchInfoConfirmAllUIPart;
class DispatchInfoConfirmSoloUIPart;
class MapImageUIPart;
class Sprite;
class WardData;
class WardSituationUIPart;

/// The first step of a dispatch to several wards: wards ticked on the map, each with units chosen for it at once from
/// those that no other ticked ward takes.
class MultiWardSelectWindow
    : public BaseInvasionWindow,
      public DispatchStep<MultiWardSelectWindow, NoScreenData, transit::Home_DispatchMultiWardSelect> {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchMultiWardSelect; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const NoScreenData&, Slide slide) override { Enter(slide); }
    /// The added credit of the orders planned for the ticked wards.
    void ToMultiAddCost();
    void Open() override;
    void UpdateWindow(std::shared_ptr<WardData> ward);
    /// Ticks the shown ward, or unticks it.
    void AddSelectWardData();
    void ChangeButtonUI();
    void NextButton() override;
    /// The ticked wards by number.
    const std::map<int, std::shared_ptr<DispatchData>>& ticked() const { return multiDispatchDic; }

protected:
    void SetWindow() override;

private:
    COMPONENT(MultiWardSelectWindow, BaseInvasionWindow);
    Routine Create();
    DispatchDataList Planned() const;
    void ShowTicks();

    Ref<MapImageUIPart> mapImage;
    Ref<WardSituationUIPart> wardSituation;
    std::map<int, std::shared_ptr<DispatchData>> multiDispatchDic;
    std::shared_ptr<WardData> selectWard;
    std::shared_ptr<Sprite> buttonEnableSprite;
    std::shared_ptr<Sprite> buttonDisableSprite;
};

/// The added credit of a dispatch to several wards, one step for all of them; then the server's preview. Back leads
/// to the list of dispatches.
class MultiAddCostWindow
    : public AddCostStepWindow,
      public DispatchStep<MultiAddCostWindow, DispatchDataList, transit::Home_DispatchMultiAddCost> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchMultiAddCost; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchDataList& data, Slide slide) override;
    /// The confirmation, once the server has previewed the orders.
    void ToMultiConfirm();
    void Open() override;
    void OnChangeCost();
    void OnClickCharaList(Units units);
    void NextButton() override;

protected:
    void SetWindow() override;

private:
    COMPONENT(MultiAddCostWindow, AddCostStepWindow);

    DispatchManager::MultiDispatchInfo multiDispatchInfo;
    DispatchDataList orders;
};

/// The last step of a dispatch to several wards: the server's totals, a change of helper, and one start for all.
class MultiConfirmWindow
    : public BaseInvasionWindow,
      public DispatchStep<MultiConfirmWindow, DispatchDataList, transit::Home_DispatchMultiConfirm> {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchMultiConfirm; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const DispatchDataList& data, Slide slide) override;
    /// The helpers, to change the one that goes with every ward; choosing one comes back here.
    void ToMultiFriendWindow();
    void OnClickCharaList(Units units);
    void NextButton() override;
    void OnClickFriendChange();
    /// Fetches the player's friends, then opens the helpers.
    void UpdateFriend();

protected:
    void SetWindow() override;

private:
    COMPONENT(MultiConfirmWindow, BaseInvasionWindow);

    Ref<DispatchInfoConfirmAllUIPart> dispatchAllInfo;
    Ref<DispatchInfoConfirmSoloUIPart> dispatchSoloInfo;
    Ref<ConfirmUIPart> confirm;
    DispatchManager::MultiDispatchInfo multiDispatchInfo;
    DispatchDataList orders;
};

} // namespace drevan
