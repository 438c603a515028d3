/*
 * Shows the unit of one deck slot in one of three areas: status, weapon or attachments. `SetData`
 * stores the unit, colours the texts, picks the visible area and fills all three.
 * `UpdateUnitViewArea` can draw a different unit into one area without storing it, so
 * `InitInfoArea` brings the slot's own unit back. Clicks and long presses go by the stored unit,
 * even during such a preview.
 */
#include "party/widgets/party_unit_item.h"
#include "units/detail/unit_pages.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/params/chara_param.h"
#include "units/status/change_status_anim.h"

namespace drevan {

SCHEMA(PartyUnitItem,
       FIELDS(_displayStatus, _charaStatusObj, _displayEquip, _equipArealevelText, _equipStatusObj,
              _attachArealevelText, _attachmentArea, _equipAttachmentArea, _iconButton, _blindObj, _positionText,
              _apInfoObj, _apInfoText),
       OPTIONAL_FIELDS(_storyWindowBgObj, _invasionWindowBgObj, _specialEffectArea), HANDLERS(OnClick, OnLongPress));

namespace {

/// The AP number of unit panels.
const Color kApColor = *Color::Parse("#FFF600");

} // namespace

void PartyUnitItem::SetData(std::shared_ptr<CharaParam> data, int posIndex, PartyViewMode viewMode, PartyMode partyMode,
                            bool isBlind, ClickCallback onClick, Callback<void()> onFavorite) {
    _data = std::move(data);
    _partyMode = partyMode;
    _posIndex = posIndex;
    _onClickUnit = std::move(onClick);
    _onFavorite = std::move(onFavorite);

    SafeActive(_storyWindowBgObj, IsStory());
    SafeActive(_invasionWindowBgObj, !IsStory());
    if (_allTextList.empty()) {
        // Inactive texts are included because the areas not on show are switched off and would
        // otherwise keep their old colour. The list is gathered once, so texts added to the tree
        // later are not recoloured.
        _allTextList = object().GetComponentsInTree<Text>(Include::Inactive);
    }
    const Color tone = ChangeStatusAnim::BaseColor(IsStory());
    for (const Ref<Text>& text : _allTextList) {
        if (text) {
            text->SetColor(tone);
        }
    }
    // The position and AP texts get their own colours after the loop, which would otherwise paint
    // over them with the common tone.
    _positionText->SetColor(kWhite);
    // A blind slot cannot be clicked, but its panel is still filled and shown under the cover.
    _iconButton->SetInteractable(!isBlind);
    _blindObj->SetActive(isBlind);

    _apInfoObj->SetActive(bool(_data));
    if (_data) {
        _apInfoText->SetText(std::to_string(_data->dispTotalBonusAp()));
        _apInfoText->SetColor(kApColor);
    }
    UpdateViewStatus(viewMode);
    // Fills the hidden areas too, which is why `UpdateViewStatus` can switch areas later by
    // visibility alone.
    InitInfoArea(partyMode);
}

void PartyUnitItem::UpdateViewStatus(PartyViewMode viewMode) {
    _charaStatusObj->SetActive(viewMode == PartyViewMode::CharaStatus);
    _equipStatusObj->SetActive(viewMode == PartyViewMode::EquipStatus);
    _attachmentArea->SetActive(viewMode == PartyViewMode::Attachment);
}

void PartyUnitItem::InitInfoArea(PartyMode partyMode) {
    _partyMode = partyMode;
    SetCharaStatus(_data);
    SetEquipStatus(_data);
    SetAttachment(_data);
    SetSpecialEffect(_data);
}

// Redraws only the area of `viewMode` and leaves `_data`, the AP number and the special effect
// mark alone. It does not make that area visible either.
void PartyUnitItem::UpdateUnitViewArea(const std::shared_ptr<CharaParam>& param, PartyViewMode viewMode) {
    switch (viewMode) {
    case PartyViewMode::CharaStatus: return SetCharaStatus(param);
    case PartyViewMode::EquipStatus: return SetEquipStatus(param);
    case PartyViewMode::Attachment: return SetAttachment(param);
    }
}

void PartyUnitItem::SetCharaStatus(const std::shared_ptr<CharaParam>& unit) {
    if (unit) {
        _displayStatus.SetData(unit, nullptr, nullptr, true, true, IsStory(), false);
    } else {
        _displayStatus.Empty(IsStory());
    }
}

void PartyUnitItem::SetEquipStatus(const std::shared_ptr<CharaParam>& unit) {
    if (unit) {
        _displayEquip.SetData(*unit, true, true, IsStory());
        // This is the level of the unit, not of its weapon; the attachment area shows the same
        // number.
        _equipArealevelText->SetText(std::to_string(unit->level));
    } else {
        _displayEquip.Empty(IsStory());
        _equipArealevelText->SetText("-");
    }
}

void PartyUnitItem::SetAttachment(const std::shared_ptr<CharaParam>& unit) {
    if (unit) {
        _equipAttachmentArea->SetData(unit->weapon, nullptr, nullptr);
    } else {
        _equipAttachmentArea->Empty();
    }
    _attachArealevelText->SetText(unit ? std::to_string(unit->level) : "-");
}

void PartyUnitItem::SetSpecialEffect(const std::shared_ptr<CharaParam>& unit) {
    SafeActive(_specialEffectArea, unit && unit->isSpecialEffectBonus());
}

void PartyUnitItem::SetIconActive(bool isActive) {
    _iconButton->object().SetActive(isActive);
    // Showing the icons again must not bring the AP box back on an empty slot, so the unit is
    // checked as well.
    _apInfoObj->SetActive(_data && isActive);
}

int PartyUnitItem::GetCharaId() const {
    return _data ? _data->charaId() : -1;
}

void PartyUnitItem::OnClick() {
    // An empty slot reports id 0 with its position, for example 0 and 4 for an empty sub leader,
    // so that the owner can still offer a unit for it.
    _onClickUnit(_data ? _data->id : 0, _posIndex);
}

void PartyUnitItem::OnLongPress() {
    // A long press on an empty slot does nothing and makes no sound, as there is no unit to open.
    if (!_data) {
        return;
    }
    Sound().PlaySeOk();
    if (UnitPages::IsExist()) {
        // The favourite may change there.
        UnitPages::Instance().OpenUnitDetail(*_data, UnitDetailMode::PlayerUnit, _onFavorite);
    }
}

} // namespace drevan
