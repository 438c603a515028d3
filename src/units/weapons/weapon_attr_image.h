#pragma once

#include "units/enums/weapon_attribute.h"

namespace drevan {

/// The sprite of a basic weapon type; empty for a combined one.
constexpr const char* GetWeaponAttrImageName(WeaponAttribute attribute) {
    switch (attribute) {
    case WeaponAttribute::Vestrel: return "icon_thrane_01";
    case WeaponAttribute::Harnox: return "icon_thrane_04";
    case WeaponAttribute::Tolvane: return "icon_thrane_03";
    case WeaponAttribute::Esquill: return "icon_thrane_02";
    case WeaponAttribute::None:
    case WeaponAttribute::Unknown: return "icon_thrane_05";
    default: return "";
    }
}

} // namespace drevan
