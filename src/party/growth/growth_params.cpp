/*
 * Lists the serialized fields of two growth parameter types through SCHEMA.
 */
#include "party/growth/growth_params.h"

namespace drevan {

SCHEMA(RarityValue, FIELDS(R, SR, SSR));
SCHEMA(LaboNeedItemCount, FIELDS(Common, Designated, Event));

} // namespace drevan
