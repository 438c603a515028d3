/*
 * Draws one attachment cell for lists, dialogs and the picture book, and passes its clicks to
 * callbacks. Each way of filling it goes through `Init`, which hides the marks, frames and
 * pictures and drops the data and callbacks, so that a reused cell keeps nothing of its last
 * entry. The filler then turns on what it needs, and `ShowIcons` draws the main and group
 * pictures. Selection and number marks are set by separate calls that must come after filling,
 * since filling clears them.
 */
#include "units/attachments/attachment_icon.h"

#include "assets/icons/icon_atlas_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/conditional_ability_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"

namespace drevan {

// The optional parts may be unbound, so the code tests them or goes through `SafeActive`; the
// required ones are used directly. Moving a field between the two lists means changing its uses
// too.
SCHEMA(AttachmentIcon, FIELDS(_topObj, _image, _removeObj, _emptyObj, _frameImage, _groupFrameImage, _groupIconImage),
       OPTIONAL_FIELDS(_selectImage, _valueObj, _valueText, _newObj, _starObj, _numberObj, _numberText, _iconButton,
                       _blindColor, _uniqueIconImage, _setBtnObj, _valueImage, _numberSprite, _conditionalAbilityIcon),
       HANDLERS(OnClick, OnLongPress, OnSetClick));

std::string AttachmentIcon::GetValue(const AttachmentData& data) {
    const auto& status = data.statusUpperInfo;
    if (!status) {
        return "";
    }
    const std::pair<int, const char*> values[] = {{status->hp, "HO_TEA_POS_03"},
                                                  {status->attack, "HO_TEA_POS_04"},
                                                  {status->breakPower, "HO_TEA_POS_05"},
                                                  {status->bent, "HO_TEA_POS_06"}};
    // Only bonuses above 0 count. Attack 12 alone gives its own text with 12 in it; hp 5 with
    // attack 12 gives the one shared text, without a number. The figure is that of a single copy,
    // as `setCount` is not applied.
    const auto positive = std::ranges::count_if(values, [](const auto& value) { return value.first > 0; });
    if (positive == 0) {
        return "";
    }
    if (positive > 1) {
        return Localize("HO_TEA_POS_07");
    }
    // Exactly one value is positive here, so the search cannot come back empty.
    const auto& only = *std::ranges::find_if(values, [](const auto& value) { return value.first > 0; });
    return Format(Localize(only.second), only.first);
}

// Resets everything but `_index`, so a filler must call it before storing its own data and
// callbacks. A `_numberIndex` of -1 means that no number is given.
void AttachmentIcon::Init() {
    _onClickCallback = nullptr;
    _onIconCallback = nullptr;
    _onSetCallback = nullptr;
    _onLongPressCallback = nullptr;
    _data = nullptr;
    _numberIndex = -1;
    _image->object().SetActive(false);
    _removeObj->SetActive(false);
    SafeActive(_selectImage, false);
    SafeActive(_valueObj, false);
    if (_valueText) {
        _valueText->SetText("");
    }
    if (_conditionalAbilityIcon) {
        _conditionalAbilityIcon->SetActive(false);
    }
    SafeActive(_newObj, false);
    SafeActive(_starObj, false);
    SafeActive(_numberObj, false);
    _emptyObj->SetActive(false);
    _frameImage->object().SetActive(false);
    SafeActive(_uniqueIconImage, false);
    SafeActive(_valueImage, false);
    SafeActive(_setBtnObj, false);
    _groupFrameImage->object().SetActive(false);
    _groupIconImage->object().SetActive(false);
}

void AttachmentIcon::SetData(int index, Attachment data, bool /*isSelect*/, ClickCallback onClickCallback,
                             LongPressCallback onLongPressCallback, ViewMode mode) {
    Init();
    _index = index;
    _data = std::move(data);
    _onClickCallback = std::move(onClickCallback);
    _onLongPressCallback = std::move(onLongPressCallback);
    SafeActive(_selectImage, false);
    if (_data) {
        const std::string value = GetValue(*_data);
        if (_valueObj && _valueText && !value.empty()) {
            _valueObj->SetActive(true);
            _valueText->SetText(value);
        }
        // A drawn attachment is never marked new, and one the player owns always is.
        SafeActive(_newObj, mode == ViewMode::PlayerAttachment);
    }
    // A null attachment turns the cell into the remove entry. One whose row is unknown gets
    // neither this mark nor a frame or picture.
    _removeObj->SetActive(!_data);
    if (!_data || !_data->attachmentInfo) {
        return;
    }
    const AttachmentInfo& row = *_data->attachmentInfo;
    const IconNames icons = MasterData().GetAttachmentIconName(row);
    if (_conditionalAbilityIcon) {
        _conditionalAbilityIcon->SetData(*_data);
    }
    _frameImage->object().SetActive(true);
    IconArrayFolder::GetFrameSprite(Rarity(row.rarity)).PutOn(_frameImage);
    ShowIcons(icons.main, icons.sub, row.rarity);
}

void AttachmentIcon::SetData(int index, Attachment data, ClickCallback onClickCallback,
                             LongPressCallback onLongPressCallback) {
    SetData(index, std::move(data), false, std::move(onClickCallback), std::move(onLongPressCallback),
            ViewMode::PlayerAttachment);
}

void AttachmentIcon::SetData(int index, Attachment data, bool isSelect, IconCallback onClickCallback,
                             LongPressCallback onLongPressCallback) {
    SetData(index, std::move(data), isSelect, ClickCallback(), std::move(onLongPressCallback),
            ViewMode::PlayerAttachment);
    // Stored after the call, because `SetData` runs `Init`, which would clear it.
    _onIconCallback = std::move(onClickCallback);
}

void AttachmentIcon::SetData(int index, Attachment data, ClickCallback onClickCallback) {
    SetData(index, std::move(data), false, std::move(onClickCallback), LongPressCallback(), ViewMode::PlayerAttachment);
    // Has to follow `SetData`, which may have just turned on the value and the new mark.
    HideListMarks();
}

void AttachmentIcon::SeDetailtDialogData(Attachment data) {
    Init();
    // The picture book mode keeps the new mark off, but the bonus value may still be shown and is
    // hidden afterwards.
    SetData(0, std::move(data), false, ClickCallback(), LongPressCallback(), ViewMode::PicutreBook);
    HideListMarks();
}

void AttachmentIcon::HideListMarks() {
    SafeActive(_valueObj, false);
    SafeActive(_newObj, false);
    SafeActive(_starObj, false);
    SafeActive(_setBtnObj, false);
}

void AttachmentIcon::ShowIcons(const std::string& main, const std::string& sub, int rarity) {
    _image->object().SetActive(true);
    // Undoes the transparency left by `EmptySetData` or the tint of `SetBlind` when the cell is
    // reused.
    _image->SetColor(kWhite);
    IconAtlasManager::SetAttachmentIcon(_image, main);
    // An empty `sub` means no group, and then the group's frame and picture are both hidden rather
    // than left with the last entry's sprites.
    const bool hasGroup = !sub.empty();
    _groupFrameImage->object().SetActive(hasGroup);
    _groupIconImage->object().SetActive(hasGroup);
    if (hasGroup) {
        IconArrayFolder::GetAttachmentGroupFrameIconSprite(Rarity(rarity)).PutOn(_groupFrameImage);
        IconAtlasManager::SetAttachmentIcon(_groupIconImage, sub);
    }
}

void AttachmentIcon::SetAbilityData(int abilityID) {
    SetAbilityData(MasterData().GetAbilityInfo(abilityID));
}

void AttachmentIcon::SetAbilityData(std::shared_ptr<const AbilityInfo> ability) {
    Init();
    if (!ability) {
        return;
    }
    const IconNames icons = MasterData().GetAttachmentIconName(*ability);
    // The rarity comes from the attachment row that has the ability's own id, or is 0 without one.
    // `_data` stays null, as only an ability is known here.
    const auto row = MasterData().GetAttachmentInfo(ability->id);
    const int rarity = row ? row->rarity : 0;
    if (_conditionalAbilityIcon) {
        _conditionalAbilityIcon->SetData(*ability);
    }
    _frameImage->object().SetActive(true);
    IconArrayFolder::GetFrameSprite(Rarity(rarity)).PutOn(_frameImage);
    ShowIcons(icons.main, icons.sub, rarity);
}

// Has three outcomes: without a row just the number appears, an attachment not yet viewed adds the
// empty mark, and a viewed one gets its frame and pictures.
void AttachmentIcon::PictureBookSetData(Attachment data, ClickCallback onClickCallback) {
    Init();
    _data = std::move(data);
    _onClickCallback = std::move(onClickCallback);
    const auto row = _data ? _data->attachmentInfo : nullptr;
    if (_numberObj && _numberText) {
        // Book ids of attachments that grant no ability are counted from `DigitUpperNumber`: an id
        // 3 above it is shown as 3. The lower bound of 0 covers a missing row, where the
        // subtraction would go negative.
        const int offset = _data && !_data->isAbility() ? AttachmentInfo::DigitUpperNumber : 0;
        _numberObj->SetActive(true);
        _numberText->SetText(std::to_string(std::max((row ? row->picutureBookId : 0) - offset, 0)));
    }
    if (!row) {
        return;
    }
    // `_data` can be used without a test, since a row was found only through it.
    if (!_data->isView) {
        _emptyObj->SetActive(true);
        return;
    }
    const IconNames icons = MasterData().GetAttachmentIconName(*row);
    _frameImage->object().SetActive(true);
    const Rarity rarity = Rarity(row->rarity);
    (_data->isAbility() ? IconArrayFolder::GetFrameSprite(rarity)
                        : IconArrayFolder::GetAttachmentUpperFrameSprite(rarity))
        .PutOn(_frameImage);
    ShowIcons(icons.main, icons.sub, row->rarity);
}

void AttachmentIcon::EmptySetData(ClickCallback onClickCallback) {
    Init();
    _onClickCallback = std::move(onClickCallback);
    _image->object().SetActive(true);
    // The picture object is active but fully transparent; `ShowIcons` makes it visible again at
    // the next filling.
    _image->SetColor(kWhite.WithAlpha(0));
    _emptyObj->SetActive(true);
}

// Call it after filling, which sets the picture back to white. The frame and the group's picture
// keep their colours.
void AttachmentIcon::SetBlind(bool isBlind) {
    const Color color = isBlind ? _blindColor : kWhite;
    _image->SetColor(color);
    if (_conditionalAbilityIcon) {
        _conditionalAbilityIcon->SetColor(color);
    }
}

void AttachmentIcon::SelectEnabled(bool enabled) {
    SafeActive(_selectImage, enabled);
}

void AttachmentIcon::AllSetSelectEnable(bool enabled) {
    SafeActive(_selectImage, enabled);
    SafeActive(_setBtnObj, enabled);
}

void AttachmentIcon::SetSelectNumber(int index) {
    // Kept even when the cell has no number image.
    _numberIndex = index;
    if (!_valueImage) {
        return;
    }
    _valueImage->object().SetActive(true);
    if (!_numberSprite.empty()) {
        // An index outside the sprites falls back to the first: with five sprites, 2 shows the
        // third, while 7 and -1 show the first.
        _valueImage->SetSprite(_numberSprite[IsValidIndex(_numberSprite, index) ? size_t(index) : 0]);
    }
}

void AttachmentIcon::ResetSelectNumber() {
    _numberIndex = -1;
    SafeActive(_valueImage, false);
}

void AttachmentIcon::ChangeFavorite(bool /*favorite*/) {
    SafeActive(_starObj, false);
}

void AttachmentIcon::OnClick() {
    // Copied first, because the callback may refill this very cell, and `Init` would then clear
    // the member while its function is still running. The other handlers copy for the same reason.
    const auto onClick = _onClickCallback;
    onClick(_data, _index);
    // Both callbacks are called untested although a filler sets at most one, so an empty
    // `Callback` has to accept a call.
    const auto onIcon = _onIconCallback;
    onIcon(this);
}

void AttachmentIcon::OnLongPress() {
    const auto onLongPress = _onLongPressCallback;
    onLongPress(_data);
}

void AttachmentIcon::OnSetClick() {
    const auto onSet = _onSetCallback;
    onSet(this);
}

void AttachmentIcon::OnItemView() {
    // Only the content under `_topObj` is switched as the cell enters or leaves the view; its data
    // and callbacks are not touched here.
    _topObj->SetActive(true);
    Super::OnItemView();
}

void AttachmentIcon::OnItemNotView() {
    _topObj->SetActive(false);
    Super::OnItemNotView();
}

} // namespace drevan
