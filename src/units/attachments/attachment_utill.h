#pragma once

#include "engine/core/ref.h"

namespace drevan {

class AttachmentData;
class Text;

namespace AttachmentUtill {

// Attachments keep no "new" marks, so there is nothing to open or to forget.
inline bool IsNewAttachment(const AttachmentData&) {
    return true;
}
inline bool IsGashaNewAttachment(const AttachmentData&) {
    return false;
}

/// Shows an attachment's name and description; nothing for an unknown id.
void SetAttachmentText(int64_t attachmentId, const Ref<Text>& titleText, const Ref<Text>& detailText);

} // namespace AttachmentUtill

} // namespace drevan
