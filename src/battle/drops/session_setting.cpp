/*
 * Registers the schemas of the session and drop records, each naming its struct's fields in the
 * order of declaration.
 */
#include "battle/drops/session_setting.h"

namespace drevan {

SCHEMA(DropData, FIELDS(pos, dropKind, partsEnemyId, itemCategory, itemId, itemLevel, amount));
SCHEMA(SessionSetting, FIELDS(enemyGroupId, sessionId, sessionType, order, dropList));
SCHEMA(DropMilestone, FIELDS(sessionIndex, dropIndex));
SCHEMA(DropResultData, FIELDS(sessionType, order, pos, dropKind, partsEnemyId));

} // namespace drevan
