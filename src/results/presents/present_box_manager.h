#pragma once

#include "engine/core/callback.h"
#include "results/presents/present_data.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class PresentBoxDialog;
class PresentBoxFilter;

/// The present box of the home scene: fetches the box, narrows it by kind, receives one present or all that the filter
/// admits, and tells the player what came of it. Its pages are the list and the filter.
class PresentBoxManager : public UIBase {
public:
    void OnCreate() override;
    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;

    /// Fetches the box and opens it; closing it calls `backCallback`, which goes back to the page that opened it.
    void RequestPresentBox(Callback<void()> backCallback);
    /// Hands the held box to the list with the stored filter.
    void Init();
    /// With no presents held nothing changes, not even the stored filter.
    void SetFilter(int filter);
    void OpenFilter();
    void ClosePresentBoxDialog();
    static bool IsActivePresent(const PresentData& data);
    void GetPresent(PresentData data);
    void GetAllPresent();
    void RequestGetPresent(int64_t presentId);
    void RequestGetAllPresent();

    /// Without the presents whose unit or attachment the game data lacks: they can be neither shown nor taken one by
    /// one.
    static std::vector<PresentData> Showable(std::vector<PresentData> presents);
    /// The presents that `filter` shows: all in server order for `Max`, otherwise those that pass, by kind.
    static std::vector<PresentData> FilterPresents(const std::vector<PresentData>& presents, int filter);
    /// Those that receive-all may collect: active, and passing by the bit rule even under `Max`.
    static std::vector<PresentData> CollectablePresents(const std::vector<PresentData>& presents, int filter);

    void CreateWarningDialog();
    void CreateDisableDialog();
    void CreateNotReceiveDialog(ItemKind category, bool allFlg);
    void CreateReceiveDialog(const std::string& title, const std::string& body);

private:
    COMPONENT(PresentBoxManager, UIBase);
    void OnReceived(const PresentReceipt& response);

    Ref<PresentBoxDialog> _presentBoxDialog;
    Ref<PresentBoxFilter> _filterDialog;
    std::vector<PresentData> _presentDatas;
    int _filterFlg = PresentItemFilterFlg::Max;
    Callback<void()> _backCallback;
};

} // namespace drevan
