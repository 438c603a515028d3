#include "lists/catalog/catalog_list_base.h"

#include "data/save/save_data.h"
#include "units/params/chara_param_base.h"

namespace drevan {

SCHEMA(CatalogListBase);

void CatalogListBase::InitMixAlertList() {
    _mixAlertList.reset();
    if (!IsDispMixAlert()) {
        return;
    }
    // TODO(growth): `OnAndPossible` once the weapon's next level knows its materials.
    auto& list = _mixAlertList.emplace();
    for (const int64_t no : SaveData::Get().GetMixAlert()) {
        list[no] = MixAlertStatus::On;
    }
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
