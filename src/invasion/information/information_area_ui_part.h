#pragma once

#include "invasion/windows/base_invasion_window.h"

namespace drevan {

class InvasionInfo;
class MapUI;
class WardSelect;
struct InvasionSchedule;
struct WardData;

/// The body of the information pages: a still map with the chosen ward marked, a ward selector, and either the
/// event's time and the ward's effects or the ward's dispatched or captured units with what can be done about them.
class InformationAreaUIPart : public BaseInvasionUIPart {
public:
    NESTED_ENUM(LayoutType, dispatch, rescue, invasion);
    using WardAction = Callback<void(const WardData&)>;

    void Initialize(std::shared_ptr<InvasionInfo> info, LayoutType layoutType);
    void SetLayout(LayoutType layoutType);
    void SetCallback(WardAction rescue, WardAction stop, WardAction force);
    void SetCharaListCallback(Callback<void()> callback) { charaListButtonCallback = std::move(callback); }
    /// Shows that ward and marks it on the map.
    void UpdateDisp(const WardData& d);
    void SetAreaInfo(const WardData& ward, const InvasionSchedule& schedule);
    /// What the time line reads `secondsLeft` from its end: whole days fall away.
    static std::string FormatRemainingTime(int secondsLeft);

    void OnClickRescue();
    void OnClickForce();
    void OnClickCharaList();
    void OnClickDispatchStop();

    LayoutType layoutType() const { return targetLayoutType; }
    int expireTime() const { return dispExpireTime; }

private:
    COMPONENT(InformationAreaUIPart, BaseInvasionUIPart);
    void OnBegin() override;
    void OnFrame() override;
    std::shared_ptr<WardData> ShownWard() const;

    Ref<MapUI> mapUI;
    Ref<Text> dispatchTitleText;
    Ref<Text> dispatchCountText;
    Ref<Text> dispatchCheckText;
    Ref<Text> dispatchStopText;
    Ref<Button> dispatchStopButton;
    Ref<Text> dispatchForceText;
    Ref<Button> dispatchForceButton;
    Ref<Text> rescueText;
    Ref<Button> rescueButton;
    Ref<WardSelect> wardSelect;
    Ref<Text> invInfoTitleText;
    Ref<Text> invInfoTimeText;
    Ref<Text> areaEffectTitleText;
    Ref<Text> areaEffectText;
    Ref<SceneObject> invasionInformationObj;
    Ref<SceneObject> dispatchInformationObj;

    std::shared_ptr<InvasionInfo> invInfo;
    LayoutType targetLayoutType = LayoutType::invasion;
    WardAction rescueButtonCallback;
    WardAction stopButtonCallback;
    WardAction forceButtonCallback;
    Callback<void()> charaListButtonCallback;
    /// UTC seconds; 0 for none.
    int dispExpireTime = 0;
    /// The number of the ward shown.
    int shownWardNumber = 0;
};

} // namespace drevan
