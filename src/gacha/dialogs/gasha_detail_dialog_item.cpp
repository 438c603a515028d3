/*
 * Fills the card of one unit for the tab in force. InitTab stores the mode and the callback, then
 * SetAllData takes the unit, loads its portrait and lets SetData fill the rest from _data and
 * _tabMode. A tab press changes nothing here by itself: it is reported through the callback, and
 * the owner answers with InitTab and SetAllData. Units for which IsOrder holds take their own path
 * through the skill, the icons and the ability area.
 */
#include "gacha/dialogs/gasha_detail_dialog_item.h"

#include "assets/loaders/card_trimming.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "ui/dialogs/feature_dialogs.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/portraits/portrait2d_behavior.h"
#include "units/skills/skill_info.h"
#include "units/weapons/buildup_confirm_dialog.h"

namespace drevan {

SCHEMA(GashaDetailDialogItem,
       FIELDS(_portrait, _unitStatus, _weaponStatus, _skillName, _skillText, _battleTab, _areaFightTab,
              _battleStatusArea, _areaFightStatusArea, _abilityArea, _weaponAttachmentArea),
       OPTIONAL_FIELDS(_skillIconObjs, _emotion, _abilityText),
       HANDLERS(OnBuildUpConfirm, OnChangeBattleStatus, OnChangeAreaFightStatus));

void GashaDetailDialogItem::InitTab(ViewTabMode mode, Callback<void(ViewTabMode)> action) {
    _tabChangeAction = std::move(action);
    _battleTab->SetIsOnQuietly(mode == ViewTabMode::Status);
    // Any mode but Status counts as the area-fight tab, here and in the methods below.
    _areaFightTab->SetIsOnQuietly(mode != ViewTabMode::Status);
    ChangeTabMode(mode);
}

void GashaDetailDialogItem::ChangeTabMode(ViewTabMode mode) {
    _tabMode = mode;
    const bool battle = mode == ViewTabMode::Status;
    _battleStatusArea->SetActive(battle);
    _areaFightStatusArea->SetActive(!battle);
    // _data is still null when InitTab runs before the first unit is set. In the area-fight tab
    // only an order unit keeps this area.
    _abilityArea->SetActive(battle || (_data && _data->masterInfo->IsOrder()));
}

void GashaDetailDialogItem::ChangeTabCommon(ViewTabMode mode) {
    Sound().PlaySeTurnPage();
    if (_tabChangeAction) {
        // The copy keeps the callback alive while it runs: the dialog's OnChangeTab comes back
        // into InitTab, which assigns _tabChangeAction.
        const auto action = _tabChangeAction;
        action(mode);
    }
}

void GashaDetailDialogItem::SetAllData(std::shared_ptr<CharaParam> unit) {
    _data = std::move(unit);
    // A null unit leaves the old card on screen, but SetData and OnBuildUpConfirm then do nothing.
    if (!_data) {
        return;
    }
    _portrait->LoadPortrait(*_data, TrimmingCardType::Gasha);
    SetData();
}

void GashaDetailDialogItem::SetData() {
    if (!_data) {
        return;
    }
    // InitTab made this choice with the previous unit's data, so it is made again for the new one.
    // Paging from an ordinary unit to an order unit in the area-fight tab, InitTab hides the
    // ability area and this call shows it.
    ChangeTabMode(_tabMode);
    if (_tabMode == ViewTabMode::Status) {
        InitStatusArea();
    } else {
        InitAreaFightStatusArea();
    }
    _weaponStatus.SetData(*_data, false, false, false);
    for (const Ref<SceneObject>& icon : _skillIconObjs) {
        icon->SetActive(!_data->masterInfo->IsOrder());
    }
    InitSkill();
    InitAbilities();
    InitEmotion();
}

void GashaDetailDialogItem::InitStatusArea() {
    _unitStatus.SetData(_data, {}, {}, false, false, false, true);
    // The area-fight tab may have hidden the attachments, so they are switched on again here.
    _weaponAttachmentArea->object().SetActive(true);
    _weaponAttachmentArea->SetData(_data->weapon, nullptr, nullptr);
}

void GashaDetailDialogItem::InitAreaFightStatusArea() {
    // The kind of object that comes back decides the layout: a leader shows no attachments, a
    // supporter shows those of its weapon. Null or any other kind fails both casts and ends in the
    // empty display.
    const auto legion = AreaFightCharaParam::CreateAreaFightCharaParam(*_data);
    if (const auto leader = std::dynamic_pointer_cast<AreaFightLeaderParam>(legion)) {
        _unitStatus.SetData(leader.get(), false, false, false);
        _weaponAttachmentArea->object().SetActive(false);
    } else if (const auto supporter = std::dynamic_pointer_cast<AreaFightSupportParam>(legion)) {
        _unitStatus.SetData(supporter.get(), false, false, false);
        _weaponAttachmentArea->object().SetActive(true);
        _weaponAttachmentArea->SetAreaFightData(supporter->weapon, nullptr, nullptr);
    } else {
        _unitStatus.AraeFightEmpty(false);
        _weaponAttachmentArea->object().SetActive(false);
    }
}

// In the battle tab an order unit shows the text of its friend ability under a fixed heading, and
// others show their main skill. In the area-fight tab the first area-fight skill is shown, and
// order units have none. Each case that finds something returns at once, so the dashes at the end
// serve every case that found nothing.
void GashaDetailDialogItem::InitSkill() {
    const bool order = _data->masterInfo->IsOrder();
    const auto show = [this](const std::string& name, const std::string& text) {
        _skillName->SetText(name);
        _skillText->SetText(text);
    };
    if (_tabMode == ViewTabMode::Status) {
        if (order) {
            const auto ability = MasterData().GetAbilityInfo(_data->masterInfo->friendAbilityId);
            return show(Localize("HO_LDR_02"), ability ? Localize(ability->textTag) : "-");
        }
        if (const auto& skill = _data->mainSkillInfo) {
            return show(Localize(skill->nameTag), Localize(skill->textTag));
        }
    } else if (!order) {
        const auto legion = AreaFightCharaParam::CreateAreaFightCharaParam(*_data);
        if (legion && !legion->skillInfos.empty() && legion->skillInfos.front()) {
            return show(Localize(legion->skillInfos.front()->nameTag), Localize(legion->skillInfos.front()->textTag));
        }
    }
    show(" -", "-");
}

void GashaDetailDialogItem::InitAbilities() {
    if (!_abilityText) {
        return;
    }
    std::string names;
    for (const auto& ability : _data->abilityInfos) {
        if (ability && !ability->nameTag.empty()) {
            // The separator goes before each name but the first, and nameless abilities are
            // skipped, so "A", "" and "B" give "A / B".
            names += (names.empty() ? "" : " / ") + Localize(ability->nameTag);
        }
    }
    _abilityText->SetText(names.empty() ? "-" : names);
}

void GashaDetailDialogItem::InitEmotion() {
    SafeActive(_emotion, _data->HasEmotion());
}

void GashaDetailDialogItem::OnBuildUpConfirm() {
    if (!_data) {
        return;
    }
    // If no dialog comes back, the press has no effect.
    if (const auto dialog = FeatureDialogs::CreateBuildupConfirmDialog()) {
        dialog->SetData(_data, BuildupConfirmDialog::UnitTypeMode::Battle);
    }
}

} // namespace drevan
