#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/detail/unit_detail.h"
#include "units/mix_alert/mix_alert_dialog.h"
#include "units/mix_alert/mix_alert_manager.h"
#include "units/params/chara_param.h"

namespace drevan {

Ref<UnitDetail> HomeScene::GetUnitDetailInstance() const {
    return _unitDetailManager ? _unitDetailManager->GetInstance() : Ref<UnitDetail>();
}

bool HomeScene::OpenUnitDetail(const CharaParamBase& unit, UnitDetailMode mode, Callback<void()> onBack) {
    const Ref<UnitDetail> detail = GetUnitDetailInstance();
    if (!detail) {
        return false;
    }
    const TransitMode from = transitMode();
    detail->SetBase(unit, Bind([this, from, onBack = std::move(onBack)] {
                        TransitTo(from);
                        if (onBack) {
                            onBack();
                        }
                    }),
                    mode, true);
    TransitTo(TransitMode::Home_HomeUnitDetail);
    return true;
}

void HomeScene::OnUpdateMixAlert() {
    if (_mixAlertManager) {
        _mixAlertManager->OnChangeMixAlertList();
    }
}

void HomeScene::UpdateMixAlert() {
    if (!_mixAlertManager) {
        _mixAlertManager = std::make_shared<MixAlertManager>();
    }
    if (_footerManager && _mixAlertManager->IsNeedUpdate()) {
        _footerManager->SetEnableMixAlert(_mixAlertManager->CheckMixAlert());
    }
}

bool HomeScene::CheckMixAlert() const {
    return _mixAlertManager && _mixAlertManager->CheckMixAlert();
}

void HomeScene::OpenMixAlertDialog(bool isPlaySe) {
    if (!_mixAlertManager) {
        return;
    }
    const MixAlertList list = _mixAlertManager->GetMixAlertList();
    const MixAlertList::Units* possible = list.TryGetList(MixAlert::Status::OnAndPossible);
    DialogManager::CreateMixAlertDialog()->Open(possible ? *possible : MixAlertList::Units{}, isPlaySe);
}

void HomeScene::CleanupMixAlert(int64_t no) {
    UpdateMixAlert();
    _mixAlertManager->CleanupGarbage(no);
}

void HomeScene::CleanupMixAlert() {
    UpdateMixAlert();
    _mixAlertManager->CleanupGarbage();
}

} // namespace drevan
