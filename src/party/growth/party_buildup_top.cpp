/*
 * Fills the growth page of one unit and passes its buttons on to the callbacks received in
 * SetData. SetData stores the unit first, because InitCharaStatus and InitEquipData read it from
 * _data. Both switch the layout on whether the unit is an order unit: such a unit shows no battle,
 * area fight status or skill parts, but gets the area fight attachment parts instead. The same
 * page object can be filled again for another unit, so each switch is set both ways.
 */
#include "party/growth/party_buildup_top.h"

#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/stack.h"
#include "engine/ui/text.h"
#include "shell/header/marquee.h"
#include "ui/dialogs/feature_dialogs.h"
#include "units/attachments/attachment_utill.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/skills/skill_info.h"
#include "units/weapons/buildup_confirm_dialog.h"

namespace drevan {

// _orderUnitCardHeight is listed here, while _unitCardHeight is not: it is measured from the card
// at run time.
SCHEMA(PartyBuildupTop,
       FIELDS(_displayStatus, _areafightDisplayStatus, _maxLevelText, _unitCard, _orderUnitCardHeight, _battleStatus,
              _areafightStatus, _displayEquip, _equipAttachmentArea, _areafightEquipAttachmentArea,
              _resonanceAbilityTitleText, _resonanceAbilityDetailText, _areafightResonanveAttachmentArea,
              _areafightResonanceAbilityTitleText, _areafightResonanceAbilityDetailText, _skillArea,
              _skillTitleLayoutGroup, _skillObjs, _paddingValue, _skillTitleText, _skillDetailText, _resonanceText),
       HANDLERS(OnSelectUnit, OnBuildUp, OnEquipBuildUp, OnBuildUpConfirm));

void PartyBuildupTop::SetData(std::shared_ptr<CharaParam> unit, UnitCallback onClick, Callback<void()> onBuildup,
                              Callback<void()> onEquipBuildup, Callback<void()> onBackCallback) {
    _data = std::move(unit);
    _onClick = std::move(onClick);
    _onBuildup = std::move(onBuildup);
    _onEquipBuildup = std::move(onEquipBuildup);
    _onBackCallback = std::move(onBackCallback);
    InitCharaStatus();
    InitEquipData();
    InitLocalizedString();
}

void PartyBuildupTop::BackKeyClose() {
    if (_onBackCallback) {
        // Copied before the call, so the callable survives if the callback sets this page up anew
        // and replaces the member. The handlers below do the same.
        const auto back = _onBackCallback;
        back();
    }
}

void PartyBuildupTop::InitLocalizedString() {
    Marquee::Set(Localize("HO_TEA_STR_MQ_02"));
}

// With no unit it returns at once and leaves the rows as they were.
void PartyBuildupTop::InitCharaStatus() {
    if (!_data) {
        return;
    }
    const bool isOrder = _data->masterInfo->IsOrder();
    _displayStatus.SetData(_data, nullptr, nullptr, true, true, true, true);
    _areafightDisplayStatus.SetAreaFightData(*AreaFightCharaParam::CreateAreaFightCharaParam(*_data), true, true, true);
    SafeActive(_battleStatus, !isOrder);
    if (_unitCard) {
        // Zero means not measured yet. The height is read once, before the first SetHeight, so the
        // normal size is remembered. If a 400 high card is cut to 250 for an order unit, the next
        // battle unit gets 400 back; measuring again at that point would yield 250.
        if (_unitCardHeight == 0) {
            _unitCardHeight = _unitCard->height();
        }
        _unitCard->SetHeight(isOrder ? _orderUnitCardHeight : _unitCardHeight);
    }
    SafeActive(_areafightStatus, !isOrder);
    SafeActive(_skillArea, !isOrder);
    if (_skillTitleLayoutGroup) {
        // Works on a copy of the whole padding, so the other three sides keep their values while
        // the left one changes.
        Padding padding = _skillTitleLayoutGroup->padding;
        padding.left = isOrder ? _paddingValue : 0;
        _skillTitleLayoutGroup->SetPadding(padding);
    }
    for (const Ref<SceneObject>& obj : _skillObjs) {
        SafeActive(obj, !isOrder);
    }
    // A unit may have no main skill. CheckSkill then receives an empty string in place of the name
    // and the detail.
    const auto& skill = _data->mainSkillInfo;
    _skillTitleText->SetText(CharaUtill::CheckSkill(*_data, skill ? Localize(skill->nameTag) : ""));
    _skillDetailText->SetText(CharaUtill::CheckSkill(*_data, skill ? Localize(skill->textTag) : ""));
    _maxLevelText->SetText(std::to_string(_data->maxLevel));
}

// Shows the weapon and its resonance ability for every unit, and the area fight counterparts for
// order units alone.
void PartyBuildupTop::InitEquipData() {
    if (!_data) {
        return;
    }
    const WeaponParam& weapon = _data->weapon;
    _displayEquip.SetData(*_data, true, true, true);
    if (_equipAttachmentArea) {
        _equipAttachmentArea->SetData(weapon, nullptr, nullptr);
    }
    AttachmentUtill::SetAttachmentText(weapon.resonanceAttachmentId(), _resonanceAbilityTitleText,
                                       _resonanceAbilityDetailText);
    const bool isOrder = _data->masterInfo->IsOrder();
    SafeActive(_areafightResonanveAttachmentArea, isOrder);
    SafeActive(_areafightEquipAttachmentArea, isOrder);
    // The area fight data is filled in only when its area is shown; for other units the area is
    // hidden just above.
    if (isOrder && _areafightEquipAttachmentArea) {
        _areafightEquipAttachmentArea->SetAreaFightData(weapon, nullptr, nullptr);
    }
    if (isOrder) {
        AttachmentUtill::SetAttachmentText(weapon.resonanceAreaFightAttachmentId(), _areafightResonanceAbilityTitleText,
                                           _areafightResonanceAbilityDetailText);
    }
    _resonanceText->SetText(weapon.ResonanceText());
}

void PartyBuildupTop::OnSelectUnit() {
    if (_onClick) {
        const auto click = _onClick;
        click(_data);
    }
}

void PartyBuildupTop::OnBuildUp() {
    if (_onBuildup) {
        const auto next = _onBuildup;
        next();
    }
}

void PartyBuildupTop::OnEquipBuildUp() {
    if (_onEquipBuildup) {
        const auto next = _onEquipBuildup;
        next();
    }
}

// Opens the confirm dialog directly instead of going through a callback. If no dialog could be
// created, the press does nothing.
void PartyBuildupTop::OnBuildUpConfirm() {
    if (const auto dialog = FeatureDialogs::CreateBuildupConfirmDialog()) {
        dialog->SetData(_data, BuildupConfirmDialog::UnitTypeMode::Battle);
    }
}

} // namespace drevan
