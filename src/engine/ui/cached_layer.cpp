/*
 * Lists the layer's one field, until, as an optional one.
 */
#include "engine/ui/cached_layer.h"

namespace drevan {

SCHEMA(CachedLayer, OPTIONAL_FIELDS(until));

} // namespace drevan
