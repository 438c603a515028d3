#pragma once

#include "invasion/windows/base_invasion_window.h"

#include <memory>
#include <vector>

namespace drevan {

class Button;
class CharaParam;
class DisplayCharaStatus;
class MapUI;
class WardData;
class WardSelect;
struct DispatchData;
namespace InvasionCalculation {
struct DispatchCalcInfo;
}

/// The length of a planned order in hours, minutes and seconds, which are always "00".
std::string DispatchTimeText(int minutes);

/// The figures of one planned order while its units are chosen: its time, cost and rate, and its ward.
class DispatchInfoUIPart : public BaseInvasionUIPart {
public:
    /// A rescue takes no time.
    void SetLayout(bool isRescue);
    void SetArea(int areaNumber);
    void SetText(int minute, int cost, int rate);

private:
    COMPONENT(DispatchInfoUIPart, BaseInvasionUIPart);
    void OnCreate() override;

    Ref<Text> timeTitleText;
    Ref<Text> costTitleText;
    Ref<Text> successRateTitleText;
    Ref<Text> timeText;
    Ref<Text> costText;
    Ref<Text> successRateText;
    Ref<Text> areaText;
    Ref<SceneObject> timeObj;
};

/// The totals line of the added-cost and confirm steps: time, cost, rate, how many units go of how many may.
class DispatchInfoConfirmAllUIPart : public BaseInvasionUIPart {
public:
    void SetArea(int areaNumber);
    /// The rate shown is at most 100.
    void SetText(int minute, int cost, int rate);
    void SetCharaCount(int count, int maxCount);
    /// For an order of several wards: names how many, and sets back its time, which each ward has of its own.
    void SetMulti(int wardCount);
    /// Shows the time in a colour that stands back: a figure that the player is not to read as time spent away.
    void SetTimeAside();

private:
    COMPONENT(DispatchInfoConfirmAllUIPart, BaseInvasionUIPart);
    void OnCreate() override;

    Ref<Text> timeTitleText;
    Ref<Text> costTitleText;
    Ref<Text> successRateTitleText;
    Ref<Text> charaCountTitleText;
    Ref<Text> timeText;
    Ref<Text> costText;
    Ref<Text> successRateText;
    Ref<Text> charaCountText;
    Ref<Text> areaText;
};

/// The block of one ward of the added-cost and confirm steps: the helper's unit and its friend ability, the
/// figures, the units, the ward on the map; for several wards, a selector through them.
class DispatchInfoConfirmSoloUIPart : public BaseInvasionUIPart {
public:
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    using Wards = std::vector<std::shared_ptr<WardData>>;

    using Orders = std::vector<std::shared_ptr<DispatchData>>;

    /// The block of `order`, the order that the step shows, on its ward.
    void Initialize(std::shared_ptr<InvasionInfo> info, bool isRescue, bool isMulti,
                    const std::shared_ptr<DispatchData>& order, bool isConfirm);
    /// The block of `shown`, the orders that the step shows, on the first one's ward.
    void Initialize(std::shared_ptr<InvasionInfo> info, bool isRescue, bool isMulti, Orders shown, bool isConfirm);
    /// The wards of `shown`, in their order.
    static Wards TargetWards(const Orders& shown);
    void UpdateTargetWard(const Wards& targetWards);
    void UpdateTargetWard(const std::shared_ptr<WardData>& targetWard) { UpdateTargetWard(Wards{targetWard}); }
    /// The full block for several wards, the time alone for one.
    void SetInfoDisp();
    void UpdateDisp();
    void SetText(int minute, int cost, int rate);
    void SetCharaCount(int count, int maxCount);
    void SetArea(int areaNumber);
    void SetWardChangeCallback(Callback<void()> callback) { wardChangeCallback = std::move(callback); }
    void SetCharaListCallback(Callback<void(Units)> callback) { charaListButtonCallback = std::move(callback); }
    void SetChangeFriendCallback(Callback<void()> callback) { changeFriendButtonCallback = std::move(callback); }

    std::shared_ptr<WardData> GetSelectWard() const { return selectWard; }
    std::shared_ptr<DispatchData> GetTargetDispatchData() const;
    /// The figures that the display would show before the server's preview.
    InvasionCalculation::DispatchCalcInfo GetTargetCalcInfo(const std::shared_ptr<WardData>& ward);

    void OnClickCharaListButton();
    void OnChangeFriend();
    void OnChangeWardSelect(std::shared_ptr<WardData> ward);

private:
    COMPONENT(DispatchInfoConfirmSoloUIPart, BaseInvasionUIPart);
    void OnCreate() override;
    /// The helper's ability and unit; the ward number for one ward. The data of the shown ward.
    std::shared_ptr<DispatchData> ShowHelper();

    Ref<Text> timeTitleText;
    Ref<Text> costTitleText;
    Ref<Text> successRateTitleText;
    Ref<Text> charaCountTitleText;
    Ref<Text> friendBonusTitleText;
    Ref<Text> timeText;
    Ref<Text> costText;
    Ref<Text> successRateText;
    Ref<Text> charaCountText;
    Ref<Button> anyCharaListButton;
    Ref<Text> anyButtonText;
    Ref<SceneObject> infoObj;
    Ref<Text> onlyTimeTitleText;
    Ref<Text> onlyTimeText;
    Ref<Button> onlyCharaListButton;
    Ref<Text> onlyButtonText;
    Ref<SceneObject> onlyTimeObj;
    Ref<SceneObject> onlyInfoObj;
    Ref<WardSelect> wardSelect;
    Ref<Text> areaText;
    Ref<DisplayCharaStatus> displayStatus;
    Ref<Text> friendBonusText;
    Ref<MapUI> mapUI;

    std::shared_ptr<WardData> selectWard;
    std::shared_ptr<InvasionInfo> invInfo;
    Orders orders;
    Callback<void()> wardChangeCallback;
    Callback<void()> changeFriendButtonCallback;
    Callback<void(Units)> charaListButtonCallback;
    bool isMulti = false;
    bool isConfirm = false;
    bool isRescue = false;
};

} // namespace drevan
