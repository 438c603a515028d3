#include "gacha/dialogs/gasha_detail_dialog.h"

#include "areafight/units/area_fight_chara_param.h"
#include "assets/loaders/card_trimming.h"
#include "assets/sound/sound_manager.h"
#include "battle/conditions/ability_info.h"
#include "battle/skills/skill_info.h"
#include "data/master/master_data_holder.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_scene.h"
#include "lists/icons/icon_array_folder.h"
#include "lists/portraits/portrait2d_behavior.h"
#include "shell/header/user_info_manager.h"
#include "units/master/master_unit_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"

namespace drevan {

SCHEMA(GashaDetailDialog,
       FIELDS(_portrait, _rarity, _name, _alias, _hp, _atk, _def, _skillName, _skillText, _rightArrow, _leftArrow,
              _pageText, _battleTab, _areaFightTab),
       HANDLERS(OnClickDetail, OnBackList, OnNextList, OnClickClose, OnChangeBattleStatus, OnChangeAreaFightStatus));

void GashaDetailDialog::Open() {
    UserInfoManager::SetActive(false);
    if (HomeScene::IsExist()) {
        HomeScene::Instance().SetFooterActive(false);
    }
    object().SetActive(true);
}

void GashaDetailDialog::Close(bool playse) {
    if (playse) {
        Sound().PlaySeCancel();
    }
    UserInfoManager::SetActive(true);
    if (HomeScene::IsExist()) {
        HomeScene::Instance().SetFooterActive(true);
    }
    object().SetActive(false);
}

void GashaDetailDialog::SetData(const std::vector<GashaPickup>& pickups,
                                Callback<void(std::shared_ptr<CharaParam>)> onDetailCallback) {
    _saveIndex = 0;
    _selectedTabMode = ViewTabMode::Status;
    _onDetailCallback = std::move(onDetailCallback);
    InitUnitList(pickups);
    FinishScroll(0);
}

void GashaDetailDialog::Reload() {
    Open();
    FinishScroll(_saveIndex);
}

void GashaDetailDialog::InitUnitList(const std::vector<GashaPickup>& pickups) {
    _unitList.clear();
    std::vector<GashaPickup> sorted = pickups;
    std::ranges::stable_sort(sorted, {}, &GashaPickup::displayOrder);
    for (const GashaPickup& pickup : sorted) {
        if (pickup.itemCategory != GashaItemType::Unit) {
            continue;
        }
        auto unit = std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewMaxBuidupUnit(pickup.itemId));
        unit->CreateDispBonus();
        _unitList.push_back(std::move(unit));
    }
}

void GashaDetailDialog::FinishScroll(int index) {
    if (_unitList.empty()) {
        return;
    }
    index = std::clamp(index, 0, int(_unitList.size()) - 1);
    _rightArrow->SetActive(index + 1 < int(_unitList.size()));
    _leftArrow->SetActive(index > 0);
    _selectIndex = _saveIndex = index;
    Sound().PlaySeSwipe();
    ShowCard();
}

void GashaDetailDialog::Move(int step) {
    FinishScroll(_selectIndex + step);
}

void GashaDetailDialog::PressTab(ViewTabMode mode) {
    Sound().PlaySeTurnPage();
    OnChangeTab(mode);
}

void GashaDetailDialog::OnChangeTab(ViewTabMode mode) {
    _selectedTabMode = mode;
    if (!_unitList.empty()) {
        ShowCard();
    }
}

void GashaDetailDialog::ShowCard() {
    const CharaParam& unit = *_unitList[size_t(_selectIndex)];
    const bool battle = _selectedTabMode == ViewTabMode::Status;
    _battleTab->SetIsOn(battle);
    _areaFightTab->SetIsOn(!battle);
    _portrait->LoadPortrait(unit, TrimmingCardType::Gasha);
    IconArrayFolder::GetRaritySprite(unit.rarity()).PutOn(_rarity);
    _name->SetText(unit.name);
    _alias->SetText(unit.alias);
    _pageText->SetText(Format("{0} / {1}", _selectIndex + 1, _unitList.size()));
    const bool order = unit.masterInfo->IsOrder();
    if (battle) {
        _hp->SetText(Format("{0:#,0}", unit.dispHp()));
        _atk->SetText(Format("{0:#,0}", unit.dispAtk()));
        _def->SetText(Format("{0:#,0}", unit.dispDef()));
        // An order unit leads with its ability in place of a skill.
        if (order) {
            const auto ability = MasterData().GetAbilityInfo(unit.masterInfo->friendAbilityId);
            _skillName->SetText(Localize("HO_LDR_02"));
            _skillText->SetText(ability ? Localize(ability->textTag) : "-");
            return;
        }
        if (const auto& skill = unit.mainSkillInfo) {
            _skillName->SetText(Localize(skill->nameTag));
            _skillText->SetText(Localize(skill->textTag));
            return;
        }
    } else {
        const auto legion = AreaFightCharaParam::CreateAreaFightCharaParam(unit);
        _hp->SetText(legion ? Format("{0:#,0}", legion->dispHp()) : "-");
        _atk->SetText(legion ? Format("{0:#,0}", legion->dispAtk()) : "-");
        _def->SetText(legion ? Format("{0:#,0}", legion->dispDef()) : "-");
        if (!order && legion && !legion->skillInfos.empty() && legion->skillInfos.front()) {
            _skillName->SetText(Localize(legion->skillInfos.front()->nameTag));
            _skillText->SetText(Localize(legion->skillInfos.front()->textTag));
            return;
        }
    }
    _skillName->SetText(" -");
    _skillText->SetText("-");
}

void GashaDetailDialog::OnClickDetail() {
    if (_selectIndex < int(_unitList.size())) {
        const auto detail = _onDetailCallback;
        detail(_unitList[size_t(_selectIndex)]);
    }
}

} // namespace drevan
