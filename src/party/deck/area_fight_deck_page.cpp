/*
 * Defines the page's schema, which names no fields or handlers.
 */
#include "party/deck/area_fight_deck_page.h"

namespace drevan {

SCHEMA(AreaFightDeckPage);

} // namespace drevan
