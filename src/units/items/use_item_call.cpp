/*
 * Registers the fields of the use-item request and its response.
 */
#include "units/items/use_item_call.h"

namespace drevan {

SCHEMA(Request_player_useitem_common, FIELDS(itemCategory, itemId, itemAmount));
SCHEMA(Response_player_useitem_common, FIELDS(player, items, itemEffects));

} // namespace drevan
