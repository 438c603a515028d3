/*
 * Fills one dialog for an attachment, an item or a unit's skill. Each entry that has something to
 * show opens the dialog, chooses the icon and the info buttons, then writes the texts. The icons
 * are made from their templates on first use and kept for later calls. The attachment, the item
 * and the back callback are stored as well, because the button handlers run later and read them
 * from there.
 */
#include "units/attachments/attachment_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/items/drop_info_link.h"
#include "units/items/item_icon.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param_base.h"
#include "units/params/chara_utill.h"
#include "units/skills/skill_info.h"

namespace drevan {

// The header and the info row may be unbound, which is why they are switched through `SafeActive`
// while the required objects are used directly.
SCHEMA(AttachmentDialog,
       FIELDS(_titleText, _nameText, _detailText, _attachmentIconCreate, _itemIconCreate, _dropInfoObj,
              _formationInfoObj),
       OPTIONAL_FIELDS(_headerObj, _infoRowObj), HANDLERS(OnChangeFavorite, OnDropInfo, OnFormationInfo));

void AttachmentDialog::Open() {
    OpenAtOnce(ButtonMode::Close);
    object().rect()->SetSizeDelta({0, 0});
}

void AttachmentDialog::Close() {
    CloseAtOnce();
}

void AttachmentDialog::onClickClose() {
    // Copied and called last, so that the callback finds the dialog closed and may open it again
    // with another `_onBack` without replacing the function that is running.
    const auto onBack = _onBack;
    Close();
    onBack();
}

void AttachmentDialog::SetData(std::shared_ptr<AttachmentData> attachment, Callback<void()> onBack,
                               DetailMode /*mode*/) {
    Open();
    _attachment = std::move(attachment);
    _onBack = std::move(onBack);
    ShowIcons(true, false);
    if (!_attachmentIcon) {
        _attachmentIcon = _attachmentIconCreate->Create()->GetComponentInTree<AttachmentIcon>();
    }
    _attachmentIcon->SeDetailtDialogData(_attachment);
    SetTitle("");
    // A missing attachment and an unknown id end alike, with empty name and detail texts.
    const auto row = _attachment ? _attachment->attachmentInfo : nullptr;
    _nameText->SetText(row ? Localize(row->name) : "");
    _detailText->SetText(row ? Localize(row->text) : "");
    // Must follow the storing of `_attachment`, from which `FormationId` reads. The button needs
    // both an id above 0 and an opener to handle the click.
    ShowInfoButtons(false, FormationId() > 0 && FormationOpener());
}

void AttachmentDialog::SetItemData(const std::optional<ItemData>& data, bool isOpenDrop) {
    // Without an item the dialog is left as it was, open or closed.
    if (!data) {
        return;
    }
    Open();
    ShowIcons(false, true);
    ShowItemIcon(*data, isOpenDrop);
    SetTitle("");
    _nameText->SetText(data->GetName(data->category, data->id));
    _detailText->SetText(data->GetItemExplanation());
}

void AttachmentDialog::ShowItemIcon(const ItemData& data, bool isOpenDrop) {
    _item = data;
    // The caller's wish alone is not enough: the item must also have a drop spot that can be
    // viewed.
    ShowInfoButtons(isOpenDrop && ItemData::IsViewDropSpot(&data), false);
    if (!_itemIcon) {
        _itemIcon = _itemIconCreate->Create()->GetComponentInTree<ItemIcon>();
        _itemIcon->SetDetailtDialogData(data, {});
        return;
    }
    _itemIcon->SetData(data, {}, {});
}

void AttachmentDialog::OnDropInfo() {
    DropInfoLink* drops = DropInfoLink::Get();
    // The link is fetched at each click, and without it or a stored item the click does nothing.
    if (_item && drops) {
        drops->ShowDropInfo(*_item);
    }
}

void AttachmentDialog::SetSkillLevelUpData(std::shared_ptr<CharaParamBase> unit, Callback<void()> onBack) {
    if (!unit) {
        return;
    }
    _onBack = std::move(onBack);
    Open();
    ShowIcons(false, false);
    ShowInfoButtons(false, false);
    SetTitle(Localize("HO_TEA_STR_CHA_TRA_37"));
    // A unit may have no main skill; its texts are then empty.
    const auto& skill = unit->mainSkillInfo;
    _nameText->SetText(skill ? CharaUtill::CheckSkill(*unit, Localize(skill->nameTag)) : "");
    _detailText->SetText(skill ? CharaUtill::CheckSkill(*unit, Localize(skill->textTag)) : "");
}

void AttachmentDialog::SetTitle(const std::string& title) {
    _titleText->SetText(title);
    SafeActive(_headerObj, !title.empty());
}

void AttachmentDialog::ShowIcons(bool attachment, bool item) {
    _attachmentIconCreate->object().SetActive(attachment);
    _itemIconCreate->object().SetActive(item);
}

void AttachmentDialog::ShowInfoButtons(bool drop, bool formation) {
    _dropInfoObj->SetActive(drop);
    _formationInfoObj->SetActive(formation);
    SafeActive(_infoRowObj, drop || formation);
}

int AttachmentDialog::FormationId() const {
    return _attachment ? _attachment->FormationId() : 0;
}

std::function<void(int)>& AttachmentDialog::FormationOpener() {
    // One opener serves all dialogs. As a local static it is built on the first call, so another
    // source file can set it during start-up whatever the order of initialization.
    static std::function<void(int)> opener;
    return opener;
}

void AttachmentDialog::OnFormationInfo() {
    if (const int id = FormationId(); id > 0 && FormationOpener()) {
        FormationOpener()(id);
    }
}

void AttachmentDialog::OnChangeFavorite() {
    if (_attachment) {
        Sound().PlaySeOk();
    }
}

} // namespace drevan
