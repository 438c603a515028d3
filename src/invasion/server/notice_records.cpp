/*
 * Lists the fields of the activity log's entries and of the pop-up pages.
 */
#include "invasion/server/notice_records.h"

namespace drevan {

SCHEMA(InvResActivityParam, FIELDS(mainId, subId, param));
SCHEMA(InvResActivity, FIELDS(text, dateUtcTime, additional));
SCHEMA(InvResPopup, FIELDS(title, hash, kind, releaseUtcTime, expireUtcTime));

} // namespace drevan
