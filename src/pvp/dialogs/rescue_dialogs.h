#pragma once

#include "pvp/dialogs/pvp_dialog.h"

namespace drevan {

// The PvP block's notices about a rescue: full pages of their own modes, with the base's fade, OK and No.
DREVAN_PVP_DIALOG_PAGE(RescueDialog, PvP_RescueDialog);
DREVAN_PVP_DIALOG_PAGE(RescueEndDialog, PvP_RescueEndDialog);

} // namespace drevan
