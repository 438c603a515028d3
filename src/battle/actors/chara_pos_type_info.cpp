/*
 * Gives the schema the two fields that record a fallen enemy or part.
 */
#include "battle/actors/chara_pos_type_info.h"

namespace drevan {

SCHEMA(CharaPosTypeInfo, FIELDS(postype, bodyIndex));

} // namespace drevan
