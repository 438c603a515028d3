/*
 * Writes one attachment's localized name and description into two text fields.
 */
#include "units/attachments/attachment_utill.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {

void AttachmentUtill::SetAttachmentText(int64_t attachmentId, const Ref<Text>& titleText, const Ref<Text>& detailText) {
    const auto info = MasterData().GetAttachmentInfo(attachmentId);
    // An id without a row empties both texts, so nothing of an earlier attachment stays on screen.
    titleText->SetText(info ? Localize(info->name) : "");
    detailText->SetText(info ? Localize(info->text) : "");
}

} // namespace drevan
