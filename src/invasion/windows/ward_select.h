#pragma once

#include "engine/scene/component.h"
#include "invasion/model/ward_controller.h"

namespace drevan {

class AffiliationGauge;
class InvasionInfo;
class Text;

/// Steps through a list of wards with two arrows, showing the current ward's number and, when it has one, its
/// side gauge.
class WardSelect : public Component {
public:
    /// The selection starts at the list's first ward, whatever `firstIndex` says.
    void Initialize(Ref<AffiliationGauge> ag, WardList targetWards, int firstIndex);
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

    Ref<Text> areaText;
    Ref<AffiliationGauge> gauge;
    std::shared_ptr<InvasionInfo> invasionInfo;
    Callback<void(std::shared_ptr<WardData>)> onChangeWardCallback;
    WardController wardController;
};

} // namespace drevan
