/*
 * Registers the schemas of the two rescue dialogs, nothing more.
 */
#include "invasion/rescue/rescue_dialogs.h"

namespace drevan {

SCHEMA(RescueDialog);
SCHEMA(RescueEndDialog);

} // namespace drevan
