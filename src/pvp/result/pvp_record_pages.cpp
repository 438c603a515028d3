/*
 * Holds the schema definitions of the three full-screen notice pages.
 */
#include "pvp/result/pvp_record_pages.h"

namespace drevan {

SCHEMA(PvPCradleBonusDialogPage);
SCHEMA(PvPArrivalCompensationDialogPage);
SCHEMA(PvPRankingDialogPage);

} // namespace drevan
