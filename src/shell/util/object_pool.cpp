/*
 * Registers a pooled entry's two ids under their m_ names.
 */
#include "shell/util/object_pool.h"

namespace drevan {

SCHEMA(Zb::DataObjectPool, FIELD_AS(SeqId, "m_SeqId"), FIELD_AS(SlotId, "m_SlotId"));

} // namespace drevan
