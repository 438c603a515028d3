#pragma once

#include "invasion/windows/base_invasion_window.h"
#include "invasion/windows/dispatch_steps.h"
#include "ui/pages/modes/dispatch.h"
#include "units/enums/unit_invasion.h"

#include <memory>
#include <vector>

namespace drevan {

class AffiliationGauge;
class CharaParam;
class MapImageUIPart;
class RawImage;
class WardData;
class WardSelect;

/// A ward chosen among those of a flow: its number and gauge, what holds in it, and the ways on from it; for a
/// rescue, how many of the player's units it holds.
class WardSituationUIPart : public BaseInvasionUIPart {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;

    /// The wards to step through are those in `targetWardState`.
    void Initialize(bool isrescue, InvasionUnitState targetWardState);
    /// A button shows exactly when it has an action.
    void SetButtonCallback(Callback<void()> onlySelect, Callback<void()> anySelect, Callback<void()> select);
    void SetOnChangeCallback(Callback<void(std::shared_ptr<WardData>)> callback);
    void SetFirstWard(const std::shared_ptr<WardData>& wd);
    void ForceUpdate();
    void UpdateWardData(const std::shared_ptr<WardData>& wardData);
    void SetAreaEffect(const WardData& wardData);
    void SetRescueCount(int count);
    void SetJailedListCallback(Callback<void(Units)> callback) { onClickJailedListCallback = std::move(callback); }
    /// The forced-rescue button shows exactly when it has an action.
    void SetForceEndCallback(Callback<void()> callback);
    void OnClickJailedListButton();
    void OnClickSpecialBoost();

    Ref<WardSelect> GetWardSelect() const { return wardSelect; }

private:
    COMPONENT(WardSituationUIPart, BaseInvasionUIPart);

    Ref<AffiliationGauge> gauge;
    Ref<WardSelect> wardSelect;
    Ref<Text> areaEffectText;
    Ref<Button> toOnlySelectWardButton;
    Ref<Text> toOnlySelectText;
    Ref<Button> toAnySelectWardButton;
    Ref<Text> toAnySelectText;
    Ref<Button> selectWardButton;
    Ref<Text> selectWardText;
    Ref<SceneObject> buttonParent;
    Ref<SceneObject> rescueParent;
    Ref<Text> rescueCountTitleText;
    Ref<Text> rescueCountText;
    Ref<Text> rescueCheckText;
    Ref<Text> rescueSpecialBoostText;
    Callback<void(Units)> onClickJailedListCallback;
    Callback<void()> onClickForceEnd;
    std::shared_ptr<WardData> selectWard;
};

/// A picture with a caption.
class WardImageUIPart : public BaseInvasionUIPart {
public:
    void Initialize(const std::string& text) { SetText(text); }
    void SetText(const std::string& text);

private:
    COMPONENT(WardImageUIPart, BaseInvasionUIPart);

    Ref<RawImage> image;
    Ref<Text> imageText;
};

/// What holds in a ward.
class WardEffectUIPart : public BaseInvasionUIPart {
public:
    void Initialize() {}
    void SetText(const WardData& targetWard);

private:
    COMPONENT(WardEffectUIPart, BaseInvasionUIPart);

    Ref<Text> text;
    Ref<Text> abilityText;
};

/// The ward effects as lines, each ended by a line feed.
std::string WardEffectLines(const WardData& ward);

/// The first step of a dispatch, from the map: the wards that can take one, and the choice of one ward or several.
class WardSelectWindow : public BaseInvasionWindow,
                         public DispatchStep<WardSelectWindow, NoScreenData, transit::Home_DispatchWardSelect> {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_DispatchWardSelect; }
    void Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> uiParts, Callback<void(bool)> next,
                    Callback<void(bool)> back, Callback<void()> close) override;
    void OnEnter(const NoScreenData&, Slide slide) override { Enter(slide); }
    /// The units for the chosen ward.
    void ToCharaSelect();
    /// The wards ticked on the map, when the scene has that step.
    void ToMultiWardSelect();
    void UpdateWindow(std::shared_ptr<WardData> wardData);
    void OnClickOnlySelectBtton();
    void OnClickAnySelectBtton();
    void NextButton() override;
    /// Adds the selected ward to the chosen ones, or takes it out.
    void AddSelectWardData();

protected:
    void SetWindow() override;

private:
    COMPONENT(WardSelectWindow, BaseInvasionWindow);
    Routine Create();

    Ref<MapImageUIPart> mapImage;
    Ref<WardSituationUIPart> wardSituation;
    std::vector<std::shared_ptr<WardData>> selectWardDataList;
    std::shared_ptr<WardData> selectWardData;
};

} // namespace drevan
