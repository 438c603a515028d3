/*
 * Holds its own copy of the marks by unit id: InitMixAlertList() takes it, GetMixAlertStatus()
 * looks units up in it, and OnReupdate() renews it before the derived list redraws.
 */
#include "lists/catalog/catalog_list_base.h"

#include "units/mix_alert/mix_alert_manager.h"
#include "units/params/chara_param_base.h"

namespace drevan {

SCHEMA(CatalogListBase);

void CatalogListBase::InitMixAlertList() {
    // Dropped first, so a list without marks answers Off.
    _mixAlertList.reset();
    if (!IsDispMixAlert()) {
        return;
    }
    _mixAlertList = MixAlertManager().GetMixAlertList().GetCharaList();
}

MixAlertStatus CatalogListBase::GetMixAlertStatus(const CharaParamBase* unit) const {
    if (!unit || !_mixAlertList) {
        return MixAlertStatus::Off;
    }
    const auto found = _mixAlertList->find(unit->id);
    return found == _mixAlertList->end() ? MixAlertStatus::Off : found->second;
}

void CatalogListBase::OnReupdate() {
    InitMixAlertList();
    OnReupdateInternal();
}

} // namespace drevan
