/*
 * Registers the needed counts, grouped by material type and then rarity.
 */
#include "units/items/labo_need_item_count.h"

namespace drevan {

SCHEMA(RarityValue, FIELDS(R, SR, SSR));
SCHEMA(LaboNeedItemCount, FIELDS(Common, Designated, Event));

} // namespace drevan
