/*
 * Drives the neighbouring unit icon for one place of a deck: it shows the leader's mark for place
 * 1 alone and hands the unit and its callbacks on.
 */
#include "areafight/deck/area_fight_home_unit_icon.h"

#include "engine/ui/image.h"

namespace drevan {

SCHEMA(AreaFightHomeUnitIcon, OPTIONAL_FIELDS(leaderIcon));

Ref<HomeUnitIcon> AreaFightHomeUnitIcon::icon() {
    return object().GetComponent<HomeUnitIcon>();
}

void AreaFightHomeUnitIcon::SetAreaFightData(HomeUnitIcon::Unit cp, int posType, HomeUnitIcon::ClickCallback onClick,
                                             HomeUnitIcon::UnitCallback onLongPress) {
    SetEnableLeaderIcon(posType == 1);
    const Ref<HomeUnitIcon> unitIcon = icon();
    unitIcon->SetSimpleDataPlusType(cp, std::move(onClick), std::move(onLongPress));
    // A null unit still goes to the icon above, but its weapon icon is not updated.
    if (cp) {
        unitIcon->UpdateWeaponIcon();
    }
}

void AreaFightHomeUnitIcon::SetEnableLeaderIcon(bool enable) {
    if (leaderIcon) {
        leaderIcon->object().SetActive(enable);
    }
}

} // namespace drevan
