#pragma once

#include "pvp/dialogs/pvp_dialog.h"

// The full-screen notice pages of the cradle's treasures, a reached reward and the ranking. Nothing opens them: the
// result and the top page show those in dialogs of their own.
namespace drevan {

DREVAN_PVP_DIALOG_PAGE(PvPCradleBonusDialogPage, PvP_PvPCradleBonusDialog);
DREVAN_PVP_DIALOG_PAGE(PvPArrivalCompensationDialogPage, PvP_PvPArrivalCompensationDialog);
DREVAN_PVP_DIALOG_PAGE(PvPRankingDialogPage, PvP_PvPRankingDialog);

} // namespace drevan
