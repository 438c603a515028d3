#include "invasion/windows/ward_select.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/shared_objects.h"

namespace drevan {

SCHEMA(WardSelect, FIELDS(areaText), OPTIONAL_FIELDS(gauge), HANDLERS(OnRightButton, OnLeftButton));

void WardSelect::Initialize(Ref<AffiliationGauge> ag, WardList targetWards, int) {
    gauge = ag;
    invasionInfo = Hub().invasionInfo;
    wardController.Initialize(std::move(targetWards), Bind(&WardSelect::OnChangeSelectedWard));
}

void WardSelect::OnRightButton() {
    Sound().PlaySeOk();
    wardController.OnChangeWardDatas(1);
}

void WardSelect::OnLeftButton() {
    Sound().PlaySeOk();
    wardController.OnChangeWardDatas(-1);
}

void WardSelect::SetDisp() {
    const auto ward = wardController.GetSelectedWardData();
    if (!ward) {
        return;
    }
    areaText->SetText(Localize("HO_INV_COM_07", ward->wardNumber));
    if (gauge) {
        gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::High);
        gauge->SetPoint(ward->condition.drevanPoint, ward->condition.humanPoint);
        gauge->SetDisp("");
    }
}

void WardSelect::OnChangeSelectedWard(std::shared_ptr<WardData> ward) {
    SetDisp();
    if (onChangeWardCallback) {
        const auto callback = onChangeWardCallback;
        callback(ward);
    }
}

} // namespace drevan
