/*
 * Opens the unit detail page over the present page and keeps the footer's mix alert badge up to
 * date. The mix alert manager is made on first need by UpdateMixAlertBadge; until then the queries
 * answer with false or an empty list.
 */
#include "home/footer/home_footer_manager.h"
#include "home/home_scene.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/home.h"
#include "units/detail/unit_detail.h"
#include "units/mix_alert/mix_alert_dialog.h"
#include "units/mix_alert/mix_alert_manager.h"
#include "units/params/chara_param.h"

namespace drevan {

Ref<UnitDetail> HomeScene::GetUnitDetailInstance() const {
    const Ref<UnitDetailManager> unitDetail = FindPanel<UnitDetailManager>();
    return unitDetail ? unitDetail->GetInstance() : Ref<UnitDetail>();
}

bool HomeScene::OpenUnitDetail(const CharaParamBase& unit, UnitDetailMode mode, Callback<void()> onBack,
                               bool onAreaFightStatus) {
    const Ref<UnitDetail> detail = GetUnitDetailInstance();
    // On false neither the page nor onBack has been touched, so the caller has to go on by itself.
    if (!detail) {
        return false;
    }
    // Noted before the transit below, so that the back callback returns to the page the detail was
    // opened from. The caller's onBack runs after that return.
    const TransitMode from = transitMode();
    detail->SetBase(
        unit, Bind([this, from, onBack = std::move(onBack)] {
            TransitTo(from);
            if (onBack) {
                onBack();
            }
        }),
        mode, onAreaFightStatus ? UnitDetail::ViewTabMode::AreaFightStatus : UnitDetail::ViewTabMode::Status, true);
    TransitTo(transit::Home_HomeUnitDetail);
    return true;
}

void HomeScene::OnUpdateMixAlert() {
    if (mixAlertManager) {
        mixAlertManager->OnChangeMixAlertList();
    }
}

void HomeScene::UpdateMixAlertBadge() {
    if (!mixAlertManager) {
        mixAlertManager = std::make_shared<MixAlertManager>();
    }
    // The manager is made even when there is no footer, but the check runs only when an update is
    // due.
    if (_footerManager && mixAlertManager->IsNeedUpdate()) {
        _footerManager->SetEnableMixAlert(mixAlertManager->CheckMixAlert());
    }
}

bool HomeScene::IsMixAlert() const {
    return mixAlertManager && mixAlertManager->CheckMixAlert();
}

MixAlertList HomeScene::GetMixAlertList() const {
    return mixAlertManager ? mixAlertManager->GetMixAlertList() : MixAlertList{};
}

std::vector<std::shared_ptr<CharaParam>> HomeScene::GetMixAlertPossibleList() const {
    const MixAlertList list = GetMixAlertList();
    // Points into the local list, so the units are copied out before that list goes away.
    const MixAlertList::Units* possible = list.TryGetList(MixAlert::Status::OnAndPossible);
    return possible ? *possible : MixAlertList::Units{};
}

void HomeScene::OpenMixAlertDialog(bool isPlaySe) {
    if (mixAlertManager) {
        DialogManager::CreateMixAlertDialog()->Open(GetMixAlertPossibleList(), isPlaySe);
    }
}

void HomeScene::MixAlertCleanupGarbage(int64_t no) {
    // This call also makes sure that the manager exists, which the next line relies on without a
    // test.
    UpdateMixAlertBadge();
    mixAlertManager->CleanupGarbage(no);
}

void HomeScene::MixAlertCleanupGarbage() {
    UpdateMixAlertBadge();
    mixAlertManager->CleanupGarbage();
}

} // namespace drevan
