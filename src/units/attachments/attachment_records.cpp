/*
 * Lists the fields of the two attachment records for the schema.
 */
#include "units/attachments/attachment_records.h"

namespace drevan {

SCHEMA(userAttachmentData, FIELDS(no, attachmentId, getUtcTime));
SCHEMA(ChangeAttachmentSlot, FIELDS(slotType, slotNo, attachmentMode, attachmentNo));

} // namespace drevan
