/*
 * Lists the schema fields of both masks: showGraphic for ShapeMask, none for ClipRect.
 */
#include "engine/ui/masks.h"

namespace drevan {

SCHEMA(ClipRect);
SCHEMA(ShapeMask, FIELDS(showGraphic));

} // namespace drevan
