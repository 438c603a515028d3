/*
 * Shows a prompt with yes, no and detail buttons and forwards each click to the callback given in
 * SetData. Yes and no also close the prompt; closing only hides the object, and the callbacks stay
 * until the next SetData replaces them.
 */
#include "gacha/shop/dialogs/soul_recovert_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(SoulRecovertDialog, FIELDS(messageText), HANDLERS(OnClickYes, OnClickNo, OnClickDetail, Close));

void SoulRecovertDialog::SetData(const std::string& message, Callback<void()> onClickYes, Callback<void()> onClickNo,
                                 Callback<void()> onClickDetail) {
    Sound().PlaySeOk();
    messageText->SetText(message);
    _onClickYesCallback = std::move(onClickYes);
    _onClickNoCallback = std::move(onClickNo);
    _onClickDetailCallback = std::move(onClickDetail);
    // Shown last, once the text and the callbacks are those of the new prompt.
    object().SetActive(true);
}

void SoulRecovertDialog::OnClickYes() {
    // A local copy, so the running callback stays alive even if it replaces the member through
    // SetData.
    if (const auto yes = _onClickYesCallback) {
        yes();
    }
    Close();
}

void SoulRecovertDialog::OnClickNo() {
    if (const auto no = _onClickNoCallback) {
        no();
    }
    Close();
}

void SoulRecovertDialog::OnClickDetail() {
    if (const auto detail = _onClickDetailCallback) {
        detail();
    }
}

void SoulRecovertDialog::Close() {
    // The callers' no closes the prompt itself before no does: one cancel sound, not two.
    if (!object().active()) {
        return;
    }
    Sound().PlaySeCancel();
    object().SetActive(false);
}

} // namespace drevan
