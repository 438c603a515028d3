/*
 * Declares the schemas of two rescue notices that inherit all behaviour.
 */
#include "pvp/dialogs/rescue_dialogs.h"

namespace drevan {

SCHEMA(RescueDialog);
SCHEMA(RescueEndDialog);

} // namespace drevan
