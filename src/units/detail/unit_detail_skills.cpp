/*
 * Fills the skill panel and switches between the skills of a unit. Two members steer it:
 * `_tabMode` picks the battle or the area-fight record, and `_isViewAwakeSkill` picks the normal
 * or the awake form. `SetSkillArea` starts with the main skill in the normal form, the click
 * handlers then show the first skill of a list, and all of them write the texts through
 * `SetSkillInfo`.
 */
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "units/detail/unit_detail.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"
#include "units/skills/sub_action_info.h"

namespace drevan {

namespace {

// The pointer is borrowed from the unit's list. An empty list gives null, which `SetSkillInfo`
// shows as empty texts.
const SkillInfo* FirstSkill(const CharaParamBase::Skills& skills) {
    return skills.empty() ? nullptr : skills.front().get();
}

/// The sub-action of the form whose skills are shown.
const SubActionInfo* SubAction(const CharaParamBase& unit, bool awake) {
    return (awake ? unit.awakeSubActionInfo : unit.subActionInfo).get();
}

} // namespace

// Dereferences `_data` outside the area-fight case, so the click handlers check it first.
const CharaParamBase& UnitDetail::SkillUnit() const {
    if (_tabMode == ViewTabMode::AreaFightSkill && _areafight) {
        return *_areafight;
    }
    return *_data;
}

void UnitDetail::SetSkillArea(const CharaParamBase& unit) {
    // The weapon comes from the stored battle record even when `unit` is the area-fight one.
    const WeaponParam& weapon = _data->weapon;
    if (_equipImage) {
        IconAtlasManager::SetWeaponIcon(_equipImage, weapon.icon());
    }
    _equipNameText->object().SetActive(true);
    _equipNameText->SetText(weapon.Name());
    _equipTypeText->object().SetActive(true);
    _equipTypeText->SetText(weapon.GetTypeString());

    // Reset before the buttons are updated, as their label and visibility depend on it.
    _isViewAwakeSkill = false;
    UpdateChangeButtons();
    // A unit may have no main skill: its skill texts are then empty.
    SetSkillInfo(unit.mainSkillInfo.get());
}

void UnitDetail::UpdateChangeButtons() {
    // The area-fight tab stays on the main skill, so nothing can be switched there.
    if (_tabMode == ViewTabMode::AreaFightSkill) {
        _awakeChangeButton->object().SetActive(false);
        _skillChangeButton->object().SetActive(false);
        _subSkillChangeButton->object().SetActive(false);
        return;
    }
    const CharaParamBase& unit = SkillUnit();
    _awakeChangeButton->object().SetActive(unit.isAbleToAwake());
    _awakeChangeButtonText->SetText(Localize(_isViewAwakeSkill ? "HO_DETAIL_09" : "HO_DETAIL_08"));
    // Looks at the form on show, so changing form can make both buttons appear or vanish.
    const bool hasSubAction = SubAction(unit, _isViewAwakeSkill) != nullptr;
    _skillChangeButton->object().SetActive(hasSubAction);
    _subSkillChangeButton->object().SetActive(hasSubAction);
}

void UnitDetail::SetSkillInfo(const SkillInfo* skillInfo) {
    _skillNameText->SetText(skillInfo ? Localize(skillInfo->nameTag) : std::string());
    _skillDetailText->SetText(skillInfo ? Localize(skillInfo->textTag) : std::string());
    // The fit must follow the new text, as it works on what the label holds.
    if (_skillTextBestFit) {
        _skillTextBestFit->Populate(*_skillDetailText);
    }
}

void UnitDetail::OnClickAwakeChangeSkill() {
    Sound().PlaySeTurnPage();
    if (!_data) {
        return;
    }
    // A second click returns to the normal form, but to the first entry of `skillInfos` rather
    // than to `mainSkillInfo`.
    _isViewAwakeSkill = !_isViewAwakeSkill;
    UpdateChangeButtons();
    const CharaParamBase& unit = SkillUnit();
    SetSkillInfo(FirstSkill(_isViewAwakeSkill ? unit.awakeSkillInfos : unit.skillInfos));
}

void UnitDetail::OnClickChangeSkill() {
    Sound().PlaySeTurnPage();
    if (!_data) {
        return;
    }
    const CharaParamBase& unit = SkillUnit();
    SetSkillInfo(FirstSkill(_isViewAwakeSkill ? unit.awakeSkillInfos : unit.skillInfos));
}

void UnitDetail::OnClickChangeSubSkill() {
    Sound().PlaySeTurnPage();
    if (!_data) {
        return;
    }
    const SubActionInfo* subAction = SubAction(SkillUnit(), _isViewAwakeSkill);
    // Leaves the current texts in place, whereas a null skill from the lookup below would empty
    // them.
    if (!subAction || subAction->skillIDs.empty()) {
        return;
    }
    const auto skill = MasterData().GetSkillInfo(subAction->skillIDs.front());
    SetSkillInfo(skill.get());
}

} // namespace drevan
