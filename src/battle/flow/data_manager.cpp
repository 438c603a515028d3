/*
 * Takes the hub's data manager slot if it is still empty when the component is created, then finds
 * the damage tuning on demand and holds it until it is unloaded.
 */
#include "battle/flow/data_manager.h"

#include "battle/rules/damage_calc_param.h"
#include "engine/archives/resources.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_managers.h"

namespace drevan {

SCHEMA(DataManager);

void DataManager::OnCreate() {
    if (HubExists() && !ManagerHub().dataManager) {
        ManagerHub().dataManager = Ref<DataManager>(this);
    }
}

std::shared_ptr<const DamageCalcParam> DataManager::LoadDamageParam() {
    if (!_damageParam) {
        _damageParam = Resources::Find<DamageCalcParam>("Param/DamageCalcParam");
    }
    return _damageParam;
}

} // namespace drevan
