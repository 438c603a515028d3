#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// A Drevan's living weapon, or a Pelm's forged one.
ENUM(WeaponCategory, Thrane, Brandel);

/// The type of a weapon. The table "WeaponAttr" says which basic types a combined one counts as.
ENUM(WeaponAttribute, None, Vestrel, Harnox, Tolvane, Esquill, HarnoxTolvane, HarnoxEsquill, Unknown, Denial,
     EsquillVestrel, HarnoxVestrel, Max);

} // namespace drevan
