#pragma once

#include "engine/scene/component.h"
#include "invasion/model/ward_controller.h"

namespace drevan {

class AffiliationGauge;
class Button;
class Image;
class InvasionInfo;
class Sprite;
class Text;

/// Steps through a list of wards with two arrows, showing the current ward's number and, when it has one, its
/// side gauge.
class WardSelect : public Component {
public:
    using SpriteCallback = Callback<std::shared_ptr<Sprite>(const WardData&, bool)>;
    using TransitAction = Callback<void(EventCategory)>;

    /// The selection starts at the list's first ward, whatever `firstIndex` says.
    void Initialize(Ref<AffiliationGauge> ag, WardList targetWards, int firstIndex);
    /// With a button for the ward's event on the player's side of the gauge, whose picture `callback` gives.
    void Initialize(Ref<AffiliationGauge> ag, WardList targetWards, SpriteCallback callback,
                    TransitAction transitAction, int firstIndex);
    void SetSelectWardInAll(bool) {}
    /// Shows the player's side's event button when the ward has a picture for it.
    void SetWardEvent();
    void OnClickEventIcon();
    void TransitSelectEvent();
    void SetChangeWardCallback(Callback<void(std::shared_ptr<WardData>)> callback) {
        onChangeWardCallback = std::move(callback);
    }
    /// Keeps the place in the list.
    void UpdateWardDatas(WardList targetWards) { wardController.UpdateWardDatas(std::move(targetWards)); }
    /// Announces the current ward again.
    void ForceUpdate() { wardController.OnChangeWardDatas(0); }
    void OnRightButton();
    void OnLeftButton();
    /// Announces nothing.
    void SetSelectWard(const WardData& wd) { wardController.SetSelectWard(wd); }
    std::shared_ptr<WardData> GetSelectedWardData() const { return wardController.GetSelectedWardData(); }
    void SetDisp();

private:
    COMPONENT(WardSelect, Component);
    void OnChangeSelectedWard(std::shared_ptr<WardData> ward);

    bool isUseEventButton = false;
    Ref<Text> areaText;
    Ref<AffiliationGauge> gauge;
    Ref<Button> drevanSideEventButton;
    Ref<Image> drevanSideEventImage;
    Ref<Button> humanSideEventButton;
    Ref<Image> humanSideEventImage;
    SpriteCallback getSpriteCallback;
    TransitAction transitActionCallback;
    std::shared_ptr<InvasionInfo> invasionInfo;
    Callback<void(std::shared_ptr<WardData>)> onChangeWardCallback;
    WardController wardController;
};

} // namespace drevan
