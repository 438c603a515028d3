/*
 * Lists the button's one field, onClick, in its schema.
 */
#include "engine/ui/controls/button.h"

namespace drevan {

SCHEMA(Button, FIELDS(onClick));

} // namespace drevan
