/*
 * Fills two kinds of gacha widget. A switcher entry keeps its gacha and callback from Setup,
 * derives its event marker and badge from that data, and on a tap reports the gacha's number. An
 * attachment entry shows localized texts, a rarity picture and an icon.
 */
#include "gacha/top/gasha_top_widgets.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/animation/placement_animations.h"
#include "ui/widgets/template_create.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_icon.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

SCHEMA(GashaChangeItem, FIELDS(_image, _eventObj, _titleText, _badgeObj), HANDLERS(OnChangeGasha));
SCHEMA(GashaTopAttachmentItem, FIELDS(_abilityText, _nameText, _rarityImage, _iconHolder));

void GashaChangeItem::Setup(Callback<void(int)> callback, std::shared_ptr<GashaData> data, bool selected) {
    _callback = std::move(callback);
    _data = std::move(data);
    // Without data the number is 0, the name is blank and both event marker and badge are hidden.
    // SetupBadge reads _data, so it must run after this assignment.
    _no = _data ? _data->no : 0;
    _eventObj->SetActive(_data && _data->isNowEvent == 1);
    _titleText->SetText(_data ? _data->name : std::string());
    SetupBadge();
    SetSelect(selected);
}

void GashaChangeItem::SetSelect(bool selected) {
    const Ref<ScaleAnimation> scale = _image->object().GetComponent<ScaleAnimation>();
    if (!scale) {
        return;
    }
    if (!selected) {
        scale->FlashAnim(false);
    }
    scale->SetEnabled(selected);
}

void GashaChangeItem::SetupBadge() {
    _badgeObj->SetActive(CheckBadgeCondition1());
}

void GashaChangeItem::OnChangeGasha() {
    Sound().PlaySeOk();
    // The local copy stays alive even if the callback sets this item up again or destroys it.
    const auto callback = _callback;
    callback(_no);
}

void GashaTopAttachmentItem::SetData(std::shared_ptr<AttachmentData> attachment) {
    if (!attachment || !attachment->attachmentInfo) {
        return;
    }
    const AttachmentInfo& info = *attachment->attachmentInfo;
    _nameText->SetText(Localize(info.name));
    _abilityText->SetText(Localize(info.text));
    IconArrayFolder::GetRaritySprite(Rarity(info.rarity)).PutOn(_rarityImage);
    // The icon is created once; later calls refill it.
    if (!_attachmentIcon) {
        _attachmentIcon = _iconHolder->Create()->GetComponentInTree<AttachmentIcon>();
    }
    _attachmentIcon->PictureBookSetData(attachment, {});
}

} // namespace drevan
