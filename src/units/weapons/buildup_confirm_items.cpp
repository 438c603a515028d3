/*
 * Fills the two kinds of row in the weapon build-up dialog. A level row compares two clones of the
 * weapon, before and after the step, and shows the gain, the materials and the attachments that
 * result. A resonance row shows the skill, the attachment and the attack motion that belong to one
 * resonance step. Both mark whether the weapon has already reached the step, and both keep what
 * they were given so that later calls and clicks can use it.
 */
#include "units/weapons/buildup_confirm_items.h"

#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/text.h"
#include "ui/animation/color_animations.h"
#include "ui/dialogs/feature_dialogs.h"
#include "units/attachments/attachment_data.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/unit_info.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"
#include "units/weapons/equip_material_icon.h"

namespace drevan {

SCHEMA(BuildupConfirmLevelItem,
       FIELDS(_beforeLevelText, _levelArrowObj, _levelText, _materialIcons, _plusApAnim, _plusApText, _plusEnergyAnim,
              _plusEnergyText, _openObj, _blindObj),
       OPTIONAL_FIELDS(_equipAttachmentArea, _gainColor, _noGainColor));
SCHEMA(BuildupConfirmResonanceItem,
       FIELDS(_resonanceValueText, _resonanceAttachmentIconCreate, _attachmentIconTemplate, _rockIcon, _skillIconObj,
              _skillTitleText, _skillText, _effectText, _openObj),
       OPTIONAL_FIELDS(_newMotionColor, _plainColor));

// Adds up entries with the same id, so each material takes one icon. Entries of 2 of id 5, 1 of id
// 7 and 3 of id 5 become 5 of id 5 and 1 of id 7, in order of first appearance. A level without a
// material row gives an empty list.
std::vector<ItemData> BuildupConfirmLevelItem::StepMaterials(const WeaponParam& weapon, int level) {
    std::vector<ItemData> summed;
    const auto row = weapon.GetSelectLevelMaterialInfo(level);
    if (!row) {
        return summed;
    }
    for (const ItemData& entry : row->GetEquipMaterial()) {
        const auto same = std::ranges::find_if(summed, [&](const ItemData& item) { return item.id == entry.id; });
        if (same == summed.end()) {
            summed.emplace_back(ItemKind::EquipMaterial, entry.id, entry.num, 0);
        } else {
            same->num += entry.num;
        }
    }
    return summed;
}

void BuildupConfirmLevelItem::SetData(const WeaponParam& weapon, int level, bool isNotBuildup, UnitTypeMode typeMode) {
    _weapon = weapon;
    _level = level;
    _typeMode = typeMode;
    // The clones are set to the row's levels, so `_weapon` keeps the level the player's weapon
    // really has. Both take the same resonance, which leaves the level as the only cause of a
    // difference. On the base row both stand at `level`, so its gains are 0.
    _beforeWeapon = weapon.Clone();
    _beforeWeapon.SetData(level, weapon.Resonance);
    _afterWeapon = weapon.Clone();
    _afterWeapon.SetData(isNotBuildup ? level : level + 1, weapon.Resonance);

    _beforeLevelText->SetText(std::to_string(level));
    _beforeLevelText->SetAlign(isNotBuildup ? TextAlign::Center : TextAlign::Right);
    _levelArrowObj->SetActive(!isNotBuildup);
    _levelText->object().SetActive(!isNotBuildup);
    _levelText->SetText(std::to_string(level + 1));

    SetGain(_afterWeapon.ap() - _beforeWeapon.ap(), _plusApAnim, _plusApText);
    SetGain(_afterWeapon.energy() - _beforeWeapon.energy(), _plusEnergyAnim, _plusEnergyText);

    // The base row costs nothing. The loop then runs over the icons rather than the materials, so
    // icons without a material are switched off when a row is reused.
    const std::vector<ItemData> materials = isNotBuildup ? std::vector<ItemData>() : StepMaterials(weapon, level);
    for (size_t i = 0; i < _materialIcons.size(); ++i) {
        if (_materialIcons[i]->Enable(i < materials.size())) {
            _materialIcons[i]->SetSimpleData(materials[i], Bind(&BuildupConfirmLevelItem::OnMaterial));
        }
    }
    // The area gets the weapon as it is after the step, so an attachment that opens at level 4
    // appears on the row from 3 to 4.
    if (_equipAttachmentArea) {
        if (typeMode == UnitTypeMode::AreaFight) {
            _equipAttachmentArea->SetAreaFightData(_afterWeapon, nullptr, nullptr);
        } else {
            _equipAttachmentArea->SetData(_afterWeapon, nullptr, nullptr);
        }
    }
    // A step counts as done once the weapon stands at its target: the row from 3 to 4 is open from
    // level 4 on. The base row has no step and is always open.
    _openObj->SetActive(isNotBuildup || weapon.Level >= level + 1);
    _blindObj->SetActive(isNotBuildup);
}

// A gain of 1 or more takes `_gainColor`; 0 and less take `_noGainColor`.
void BuildupConfirmLevelItem::SetGain(int gain, const Ref<ColorAnimaiton>& anim, const Ref<Text>& text) const {
    anim->FlashAnim(gain < 1);
    text->SetColor(gain < 1 ? _noGainColor : _gainColor);
    text->SetText(Localize("HO_INV_SPEF_03", gain));
}

void BuildupConfirmLevelItem::OnMaterial(const ItemData& item) {
    FeatureDialogs::OpenAttachmentDialog(item, true);
}

// Compares the weapon at this step with the same weapon one percent lower, for example 3000 with
// 2900, and is true when at least one attack changes to its extra motion exactly here. A motion
// already replaced at the lower step is not new.
bool BuildupConfirmResonanceItem::IsNewMotion(const CharaParam& unit, const WeaponParam& weapon, int resonance) {
    WeaponParam previous = weapon.Clone();
    previous.SetData(weapon.Level, resonance - 100);
    WeaponParam current = weapon.Clone();
    current.SetData(weapon.Level, resonance);
    const MasterUnitResourceInfo& resource = *unit.resourceInfo;
    for (int i = 0; i < std::ssize(resource.attackMotions); ++i) {
        const bool extraBefore = CharaParam::IsOverrideAttackMotion(i, resource, previous);
        const std::string& before =
            extraBefore ? resource.attackExMotions.at(size_t(i)) : resource.attackMotions[size_t(i)];
        // The names are compared, so an attack whose normal and extra motions are the same does
        // not count as new either. The size check comes first because the extra list may be
        // shorter than the normal one.
        const bool isExtra =
            size_t(i) < resource.attackExMotions.size() && before == resource.attackExMotions[size_t(i)];
        if (CharaParam::IsOverrideAttackMotion(i, resource, current) && !isExtra) {
            return true;
        }
    }
    return false;
}

void BuildupConfirmResonanceItem::SetData(const std::shared_ptr<CharaParam>& unit, int resonance,
                                          UnitTypeMode typeMode) {
    _unit = unit;
    _weapon = unit->weapon;
    _resonance = resonance;
    _typeMode = typeMode;
    const bool areaFight = typeMode == UnitTypeMode::AreaFight;
    _attachmentInfo = MasterData().GetAttachmentInfo(areaFight ? _weapon.resonanceAreaFightAttachmentId()
                                                               : _weapon.resonanceAttachmentId());
    // `resonance` is in hundredths of a percent, while the text and the skill lookups want whole
    // percents: 2500 gives 25.
    _resonanceValueText->SetText(Localize("HO_DIS_14", resonance / 100));

    // An order unit shows dashes in place of a skill. Other units get dashes too when the step has
    // no skill, but keep the skill icon.
    if (unit->masterInfo->IsOrder()) {
        _skillIconObj->SetActive(false);
        _skillTitleText->SetText("-");
        _skillText->SetText("-");
    } else {
        const int skillId =
            areaFight ? _weapon.GetAreaEffectSkillId(resonance / 100) : _weapon.GetSkillId(resonance / 100);
        const auto skill = MasterData().GetSkillInfo(skillId);
        _skillTitleText->SetText(skill ? Localize(skill->nameTag) : "-");
        _skillText->SetText(skill ? Localize(skill->textTag) : "-");
        _skillIconObj->SetActive(true);
    }
    // Both sides are in hundredths here, so the step opens exactly when the weapon reaches it,
    // without rounding.
    _openObj->SetActive(_weapon.Resonance >= _resonance);

    // The icon is made once and reused when the row is filled again; without an attachment it is
    // only hidden.
    if (!_attachmentIcon) {
        _attachmentIcon = Instantiate(_attachmentIconTemplate, _resonanceAttachmentIconCreate);
    }
    _attachmentIcon->object().SetActive(bool(_attachmentInfo));
    if (_attachmentInfo) {
        _attachmentIcon->SetData(0, std::make_shared<AttachmentData>(_attachmentInfo),
                                 Bind(&BuildupConfirmResonanceItem::OnClickAttachment));
    }
    // The lock depends on the row's own step, not on what the weapon has reached: rows below the
    // maximum show it and the row at the maximum does not.
    const bool locked = _resonance < UnitInfo::MaxResonance;
    _attachmentIcon->SetBlind(locked);
    _rockIcon->SetActive(locked);
    // Must come after the members are stored, since it reads `_unit`, `_weapon` and `_resonance`.
    InitEffectText();
}

void BuildupConfirmResonanceItem::InitEffectText() {
    const bool newMotion = IsNewMotion(*_unit, _weapon, _resonance);
    _effectText->SetText(Localize(newMotion ? "HO_TEA_STR_CHA_INFO03" : "HO_TEA_STR_CHA_INFO02"));
    _effectText->SetColor(newMotion ? _newMotionColor : _plainColor);
}

void BuildupConfirmResonanceItem::OnClickAttachment(std::shared_ptr<AttachmentData> attachment, int) {
    FeatureDialogs::OpenAttachmentDialog(attachment, nullptr, AttachmentDialog::DetailMode::PlayerAttachment);
}

} // namespace drevan
