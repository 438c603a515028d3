/*
 * Fills the menu's unit detail page from one battle actor: status, equipment, attachments, skills
 * and the list of conditions. SetData stores the actor and draws everything once; the skill
 * buttons then read the stored actor again and swap only the skill texts. _isDispAwakeSkill
 * chooses between the normal and the awake form for both the first and the second skill. Each
 * condition line keeps what it needs to open a breakdown dialog of its own, apart from the page.
 */
#include "battle/menu/battle_menu_unit_detail.h"

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/conditions/breakdown/ability_break_down_list.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/chara_status.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/viewing_content_dialog.h"
#include "ui/widgets/template_create.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/icons/icon_array_folder.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/skills/skill_info.h"
#include "units/skills/sub_action_info.h"

namespace drevan {

SCHEMA(BattleMenuStatusItem, FIELDS(_icon, _text), OPTIONAL_FIELDS(_breakdownPref), HANDLERS(CreateAbilityBreakdown));
SCHEMA(BattleMenuOtherItem, FIELDS(_icon, _text));
SCHEMA(BattleMenuUnitDetail, HANDLERS(OnClickSkillButton, OnClickSkill2Button, OnClickSkillAwakeButton, OnClickBack));

// A line.

void BattleMenuStatusItem::SetData(Ref<BattleActor> owner, ConditionKind kind, const std::string& message,
                                   std::shared_ptr<const StatusIconSprite> sprites, bool isFixed,
                                   const std::string& tag) {
    // The line keeps the owner, kind, sprites and tag because the breakdown is built later, when
    // the line is pressed.
    _owner = std::move(owner);
    _kind = kind;
    _sprites = std::move(sprites);
    _isFixed = isFixed;
    _tagString = tag;
    _text->SetText(message);
    // Without sprites the icon keeps the picture it had.
    if (_sprites) {
        _icon->SetSprite(_sprites->GetSprite(kind));
    }
}

bool BattleMenuStatusItem::HasBreakdown(ConditionKind kind) {
    using enum ConditionKind;
    // The zero kind never has a breakdown; it is tested apart from the named kinds below.
    if (int(kind) == 0) {
        return false;
    }
    // New kinds fall to the default and get a breakdown, so a kind without one has to be listed
    // here.
    switch (kind) {
    case Bleed:
    case Paralysed:
    case Confused:
    case Regenerate:
    case Awake:
    case SkillCharge:
    case NewParalysed:
    case DefDownInBreaked: return false;
    default: return true;
    }
}

void BattleMenuStatusItem::CreateAbilityBreakdown() {
    // Everything is checked before the sound and the dialog, so a line without a breakdown ignores
    // the press entirely.
    if (!HasBreakdown(_kind) || !_breakdownPref || !_owner) {
        return;
    }
    Sound().PlaySeOk();
    const auto dialog = DialogManager::CreateViewingContentDialog();
    dialog->SetSize(DialogSizeType::M);
    dialog->SetWindowStyle(ViewingContentDialog::WindowStyle::Common);
    dialog->CreateCloseDialog(Localize("BAT_TXT_04"), Localize("HO_BTN_04"), nullptr);
    dialog->SetTextAnchor(TextAlign::Center);
    const Ref<SceneObject> content = dialog->SetViewContent(_breakdownPref);
    // The list is looked up in the content just placed in the dialog, inactive objects included,
    // and gets the line's stored values. Without it the dialog still opens with its title and
    // close button.
    if (const auto list = content ? content->GetComponentInTree<AbilityBreakDownList>(Include::Inactive) : nullptr) {
        list->SetInit(_owner, _kind, _isFixed, _tagString, _sprites);
    }
}

void BattleMenuOtherItem::SetData(std::shared_ptr<Sprite> sprite, const std::string& message) {
    _icon->SetSprite(std::move(sprite));
    _text->SetText(message);
}

// The page.

void BattleMenuUnitDetail::SetData(Ref<BattleActor> actor, std::shared_ptr<const StatusIconSprite> sprites) {
    // Stored before anything is drawn, since AwakeSkillChange and the skill buttons read _owner.
    // With no actor the page keeps its old contents, and the skill buttons do nothing.
    _owner = actor;
    _sprites = std::move(sprites);
    if (!actor) {
        return;
    }
    const std::shared_ptr<CharaParam>& unit = actor->charaStatus()->charaParam;
    _dispCharaStatus.SetData(unit, nullptr, nullptr, true, false, true, true);
    _dispEquipStatus.SetData(*unit, true, false, true);
    if (_typeImage) {
        // The attribute picture shows only for a unit whose master data says IsBuildup().
        if (unit->masterInfo->IsBuildup()) {
            _typeImage->object().SetActive(true);
            IconArrayFolder::GetTypeSprite(actor->ActorAttribute()).PutOn(_typeImage);
        } else {
            _typeImage->object().SetActive(false);
        }
    }
    _textAp->SetText(std::to_string(actor->GetMaxAp()));
    _textDur->SetText(Format("{0}", actor->GetBrd()));
    if (_levelMaxText) {
        _levelMaxText->SetText(std::to_string(unit->maxLevel));
    }
    if (_equipAttachmentArea) {
        _equipAttachmentArea->SetData(unit->weapon, nullptr, nullptr);
    }

    // AwakeSkillChange flips the form, so the flag is first set to the opposite of the one wanted.
    // For an actor that is awaking it starts as false and flips to true if the unit can awake; for
    // another it starts as true and flips to false.
    _isDispAwakeSkill = !actor->isAwaking();
    AwakeSkillChange();

    // The attachment icons are made at the first filling and reused afterwards. A creator that is
    // missing or makes nothing still adds a null, so the icon at index 2 belongs to creator 2.
    if (_setAttachmentIcons.empty()) {
        for (const Ref<TemplateCreate>& creator : _createAttachmentIcons) {
            const Ref<SceneObject> icon = creator ? creator->Create() : nullptr;
            _setAttachmentIcons.push_back(icon ? icon->GetComponentInTree<AttachmentIcon>(Include::Inactive) : nullptr);
        }
        _attachmentDispList.assign(_setAttachmentIcons.size(), false);
    }
    // Comes after the block above, so that the icon list and its display flags already exist.
    CreateAttachment(*unit, unit->weapon.openAttachments());

    ShowAbilityInvalid(actor->charaStatus()->isBreak());
    CreateStatusList(*actor);
}

void BattleMenuUnitDetail::ShowAbilityInvalid(bool isBreak) {
    // The effect is copied once, when the effect manager and a usable original are there; until
    // then each call tries again. The root is switched in either case.
    if (!_abillityInvlidDisp && EffectManager::IsExist()) {
        const Ref<SceneObject> original = EffectManager::Instance().GetEffect("StatusDisplay");
        if (original && original->GetComponent<StatusDisp>()) {
            _abillityInvlidDisp =
                SceneObjectExtensions::CopyAndGetPart<StatusDisp>(original, _abilityInvalidRoot, Vec3(0), Vec3(1));
            _abillityInvlidDisp->Set(true);
            _abillityInvlidDisp->OnFinish();
        }
    }
    _abilityInvalidRoot->SetActive(isBreak);
}

// Skills.

void BattleMenuUnitDetail::AwakeSkillChange() {
    if (!_owner) {
        return;
    }
    const CharaParam& unit = *_owner->charaStatus()->charaParam;
    // From the awake form it goes back to the normal one; from the normal form it goes on only if
    // the unit can awake, so other units stay on normal.
    _isDispAwakeSkill = _isDispAwakeSkill ? false : unit.isAbleToAwake();
    _awakeChangeButtonText->SetText(Localize(_isDispAwakeSkill ? "HO_DETAIL_09" : "HO_DETAIL_08"));
    _awakeChangeButtonsObj->SetActive(unit.isAbleToAwake());
    // A change of form starts at the first skill, so the text does not stay on a second skill of
    // the form just left.
    OnClickSkillButton();
    // Read after the flip, because one form may have a sub action while the other has none; both
    // skill buttons show only when there is a second skill to switch to.
    const bool hasSecond = ShownSubAction() != nullptr;
    _skillChangeButtonsObj->SetActive(hasSecond);
    _skill2ChangeButtonsObj->SetActive(hasSecond);
}

const SubActionInfo* BattleMenuUnitDetail::ShownSubAction() const {
    // Needs an owner; both callers return early without one.
    const CharaParam& unit = *_owner->charaStatus()->charaParam;
    return (_isDispAwakeSkill ? unit.awakeSubActionInfo : unit.subActionInfo).get();
}

void BattleMenuUnitDetail::ShowSkill(const SkillInfo* skill) {
    // A unit may have no skill of that form: its texts are then empty.
    _skillTitleText->SetText(skill ? Localize(skill->nameTag) : std::string());
    _skillDetailText->SetText(skill ? Localize(skill->textTag) : std::string());
    Sound().PlaySeOk();
}

void BattleMenuUnitDetail::OnClickSkillButton() {
    if (!_owner) {
        return;
    }
    const CharaParam& unit = *_owner->charaStatus()->charaParam;
    const auto& skills = _isDispAwakeSkill ? unit.awakeSkillInfos : unit.skillInfos;
    // Only the first skill of the form is shown, and an empty list gives null, which ShowSkill
    // turns into empty texts.
    ShowSkill(skills.empty() ? nullptr : skills.front().get());
}

void BattleMenuUnitDetail::OnClickSkill2Button() {
    if (!_owner) {
        return;
    }
    // The second skill is the first ID of the sub action, looked up in the master data. Without a
    // sub action or an ID the skill is null and the texts are emptied.
    const SubActionInfo* subAction = ShownSubAction();
    const auto skill =
        subAction && !subAction->skillIDs.empty() ? MasterData().GetSkillInfo(subAction->skillIDs.front()) : nullptr;
    ShowSkill(skill.get());
}

void BattleMenuUnitDetail::OnClickSkillAwakeButton() {
    AwakeSkillChange();
    Sound().PlaySeOk();
}

void BattleMenuUnitDetail::OnClickBack() {
    // The menu is found among the objects above the page, so the page needs no link to its host;
    // without one the button does nothing.
    if (const auto menu = object().GetComponentAbove<BattleDialogUI>()) {
        menu->ReturnToTop();
    }
}

} // namespace drevan
