#include "engine/ui/cached_layer.h"

namespace drevan {

SCHEMA(CachedLayer);

} // namespace drevan
