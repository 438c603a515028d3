/*
 * Fills and opens the dialog that lists an enemy's attachments, one to a row. Both SetData
 * overloads end in the same path: each row is cleared, rows with a valid id are filled, and the
 * dialog is shown. The overload that takes ability infos first turns them into ids and stores the
 * callback that OnClose runs.
 */
#include "battle/hud/enemy_attachment_dialog.h"

#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_master_data.h"
#include "ui/widgets/template_create.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(EnemyAttachment, FIELDS(_nameText, _detailText, _breakObj), OPTIONAL_FIELDS(_createAttachmentIcon));
SCHEMA(EnemyAttachmentDialog, FIELDS(_abilities), HANDLERS(OnClose));

void EnemyAttachment::Clear() {
    _nameText->SetText("");
    _detailText->SetText("");
    _breakObj->SetActive(false);
    // The icon is hidden and kept, so the next SetData can show it again without making another.
    if (_attachmentIcon) {
        _attachmentIcon->object().SetActive(false);
    }
}

void EnemyAttachment::SetData(int id, bool isBreak) {
    _breakObj->SetActive(isBreak);
    const auto attachment = MasterDataHub().masterDataHolder->GetAttachmentInfo(id);
    if (!attachment) {
        return;
    }
    _nameText->SetText(Localize(attachment->name));
    _detailText->SetText(Localize(attachment->text));
    if (!_attachmentIcon && _createAttachmentIcon) {
        if (const Ref<SceneObject> icon = _createAttachmentIcon->Create()) {
            // Inactive objects are searched too, so an icon that its template leaves hidden is
            // still found.
            _attachmentIcon = icon->GetComponentInTree<AttachmentIcon>(Include::Inactive);
        }
    }
    if (_attachmentIcon) {
        _attachmentIcon->object().SetActive(true);
        _attachmentIcon->SetAbilityData(id);
    }
}

void EnemyAttachmentDialog::SetData(const std::vector<std::shared_ptr<const AbilityInfo>>& infos, int breakNum,
                                    Callback<void()> closeCallback) {
    std::vector<int> ids;
    for (const auto& info : infos) {
        // -1 holds the place of a missing ability, so the later ids stay level with their rows and
        // with breakNum: ids 5, none, 7 become 5, -1, 7 and the middle row stays blank.
        ids.push_back(info ? info->id : -1);
    }
    onCloseCallBack = std::move(closeCallback);
    SetData(ids, breakNum);
}

void EnemyAttachmentDialog::SetData(const std::vector<int>& abilityIds, int breakNum) {
    for (size_t i = 0; i < _abilities.size(); ++i) {
        _abilities[i]->Clear();
        if (i < abilityIds.size() && abilityIds[i] >= 0) {
            _abilities[i]->SetData(abilityIds[i], int(i) < breakNum);
        }
    }
    OnOpen();
}

void EnemyAttachmentDialog::OnOpen() {
    object().SetActive(true);
}

void EnemyAttachmentDialog::OnClose() {
    // Hidden before the callback runs, so a callback that opens the dialog again leaves it open.
    object().SetActive(false);
    if (onCloseCallBack) {
        // A copy is called, so a callback that stores a new one through SetData does not replace
        // the function while it is running.
        const Callback<void()> callback = onCloseCallBack;
        callback();
    }
}

} // namespace drevan
