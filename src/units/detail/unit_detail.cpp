/*
 * Fills the unit page and switches its tabs. The `SetBase` and `SetData` overloads make whichever
 * of the battle and area-fight records the caller lacks, and all end in the `SetData` with six
 * arguments. That one stores the pair, sets up tabs and buttons, and draws the first tab through
 * `ChangeTabMode`. The tab handlers later call `ChangeTabMode` again, which redraws from the
 * stored pair and leaves the skill panel to `SetSkillArea`.
 */
#include "units/detail/unit_detail.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/icon.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_parties.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/tween.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/mix_alert/mix_alert_button.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/portraits/portrait2d_behavior.h"

namespace drevan {

// Required fields such as `_root` are used without a null test. A field that moves to the optional
// list needs a test at each use, as `_backIcon` has.
SCHEMA(UnitDetail,
       FIELDS(_root, _charaImage, _uiRoot, _charaRoot, _statusObj, _displayStatus, _displayEquip, _equipAttachmentArea,
              _maxLevelText, _battleStatusArea, _areafightStatusArea, _skillObj, _equipNameText, _equipTypeText,
              _skillNameText, _skillDetailText, _orderSkillObj, _orderSkillDetailText, _favoriteAreaObj, _favoriteOnObj,
              _favoriteOffObj, _mixAlertObj, _statusTab, _skillTab, _skillTabText, _areaFightStatusTab,
              _areaFightSkillTab, _3dPreviewButton, _2dPreviewButton, _awakePreviewButton, _awakeChangeButton,
              _awakeChangeButtonText, _skillChangeButton, _subSkillChangeButton, _uiMask),
       OPTIONAL_FIELDS(_equipImage, _emotion, _uiTweenObj, _backIcon, _backCaption),
       HANDLERS(OnClickBack, OnTabStatus, OnTabSkill, OnTabAreaFightStatus, OnTabAreaFightSkill, OnChangeFavorite,
                OnChangeMixAlert, OnPlay3DPreview, OnAwakePortrait, OnClickAwakeChangeSkill, OnClickChangeSkill,
                OnClickChangeSubSkill, OnClickBuildupInfo, OnHideUI, OnShowUI, OnTweenOn, OnTweenOff));
SCHEMA(UnitDetailManager, FIELDS(_unitDetail));

namespace {

void SetIsOn(const Ref<Toggle>& toggle, bool isOn) {
    toggle->SetIsOnQuietly(isOn);
}

} // namespace

void UnitDetail::SetBase(const CharaParamBase& data, Callback<void()> onBack, DetailMode mode, bool isControlInfo) {
    SetBase(data, std::move(onBack), mode, ViewTabMode::Status, isControlInfo);
}

void UnitDetail::SetBase(const CharaParamBase& data, Callback<void()> onBack, DetailMode mode, ViewTabMode tabMode,
                         bool isControlInfo) {
    SetData(CreateCharaParam(data), AreaFightCharaParam::CreateAreaFightCharaParam(data), std::move(onBack), mode,
            tabMode, isControlInfo);
}

void UnitDetail::SetData(Unit data, Callback<void()> onBack, DetailMode mode, bool isControlInfo) {
    // Must come before the next line, which moves `data` away. A null unit gives a null record and
    // ends in the early return of the full `SetData`.
    AreaFightUnit areafight = data ? AreaFightCharaParam::CreateAreaFightCharaParam(*data) : nullptr;
    SetData(std::move(data), std::move(areafight), std::move(onBack), mode, ViewTabMode::Status, isControlInfo);
}

// The reverse of the overload above: the battle record is derived from the area-fight one, and the
// page opens on the area-fight status.
void UnitDetail::SetData(AreaFightUnit data, Callback<void()> onBack, DetailMode mode, bool isControlInfo) {
    Unit unit = data ? CreateCharaParam(*data) : nullptr;
    SetData(std::move(unit), std::move(data), std::move(onBack), mode, ViewTabMode::AreaFightStatus, isControlInfo);
}

UnitDetail::Unit UnitDetail::CreateCharaParam(const CharaParamBase& data) {
    auto unit = std::make_shared<CharaParam>(data.unitInfo);
    unit->CreateDispBonus();
    return unit;
}

void UnitDetail::SetData(Unit data, AreaFightUnit areafight, Callback<void()> onBack, DetailMode mode,
                         ViewTabMode tabMode, bool isControlInfo) {
    _root->SetActive(true);
    // The early return leaves the stored unit, callback, mode and tabs as the last call set them.
    // `ResetData` is what drops the stored pair.
    if (!data) {
        _favoriteAreaObj->SetActive(false);
        return;
    }
    _areafight = std::move(areafight);
    // The members must be set before the calls below, since `ChangeTabMode`, `InitMode` and the
    // preview checks take no unit of their own.
    _data = std::move(data);
    _onBackCallback = std::move(onBack);
    _isControlInfo = isControlInfo;
    PartyHub().SetSelectedCharacter(_data);

    // At most one toggle is lit. `OrderSkill` has no toggle of its own: order units reach it
    // through the skill tab.
    SetIsOn(_statusTab, tabMode == ViewTabMode::Status);
    SetIsOn(_skillTab, tabMode == ViewTabMode::Skill);
    SetIsOn(_areaFightStatusTab, tabMode == ViewTabMode::AreaFightStatus);
    SetIsOn(_areaFightSkillTab, tabMode == ViewTabMode::AreaFightSkill);
    // Without an area-fight record the area-fight tabs would show nothing.
    _areaFightStatusTab->object().SetActive(bool(_areafight));
    // Stricter than the status tab: the unit must also be able to battle.
    _areaFightSkillTab->object().SetActive(_areafight && _data->masterInfo->CanBattle());

    // Made once, at the first fill, and before `ChangeTabMode`, because `SetSkillInfo` fits the
    // text only if this exists.
    if (!_skillTextBestFit) {
        _skillTextBestFit.emplace(*_skillDetailText);
    }
    ChangeTabMode(tabMode);

    // Must be set before `InitMode`, which asks through `IsPlayerUnitView` whether the unit is the
    // player's own.
    _detailMode = mode;
    UpdateFavorite();
    InitMixAlert();
    InitMode();

    // Order units get their own caption, as `OnTabSkill` leads them to a different panel.
    _skillTabText->SetText(Localize(_data->masterInfo->IsOrder() ? "HO_DETAIL_14" : "HO_DETAIL_03"));
    SafeActive(_emotion, _data->HasEmotion());
    // In a draw this page is a step of the reveal: its back button goes on to the next result, and says so.
    const bool drawn = _detailMode == DetailMode::GasyaResult;
    SafeActive(_backCaption, drawn);
    if (_backIcon) {
        _backIcon->SetIcon(drawn ? "arrow_forward" : "arrow_back");
    }
    _3dPreviewButton->object().SetActive(IsDisp3DPreview(_detailMode));
    _2dPreviewButton->object().SetActive(IsDisp2DPreview(_detailMode));
    _awakePreviewButton->object().SetActive(IsDispAwakePreview(_detailMode));
    // Each newly filled unit starts with the awake portrait flag off, however the last one was
    // left.
    _isViewAwakePortrait = false;
}

// Only the player's own units go through `OpenNewChara`; a draw result, a friend's unit or a shop
// preview does not.
void UnitDetail::InitMode() {
    if (IsPlayerUnitView() && _data) {
        CharaUtill::OpenNewChara(*_data);
    }
}

// With the pair gone, the tabs still switch panels but draw nothing, and the skill buttons do no
// more than play their sound.
void UnitDetail::ResetData() {
    _data = nullptr;
    _areafight = nullptr;
}

void UnitDetail::ChangeTabMode(ViewTabMode mode) {
    // Stored before anything is drawn, because `SetSkillArea` leads to `UpdateChangeButtons`,
    // which reads it to tell the area-fight tab from the normal one.
    _tabMode = mode;
    // Both status tabs share one panel, and both skill tabs another. The switch below then picks
    // the contents. The panels change even without a unit.
    _statusObj->SetActive(mode == ViewTabMode::Status || mode == ViewTabMode::AreaFightStatus);
    _skillObj->SetActive(mode == ViewTabMode::Skill || mode == ViewTabMode::AreaFightSkill);
    _orderSkillObj->SetActive(mode == ViewTabMode::OrderSkill);
    if (!_data) {
        return;
    }
    switch (mode) {
    case ViewTabMode::Status:
        _battleStatusArea->SetActive(true);
        _areafightStatusArea->SetActive(false);
        _displayStatus.SetData(_data, nullptr, nullptr, true, true, true, true);
        _maxLevelText->SetText(std::to_string(_data->maxLevel));
        _displayEquip.SetData(*_data, true, true, true);
        // Shown again each time, since an area-fight leader's status hides it.
        _equipAttachmentArea->object().SetActive(true);
        _equipAttachmentArea->SetData(_data->weapon, nullptr, nullptr);
        break;
    case ViewTabMode::Skill: SetSkillArea(*_data); break;
    case ViewTabMode::AreaFightSkill:
        // `SetSkillArea` takes a reference, so a missing record must be caught here.
        if (_areafight) {
            SetSkillArea(*_areafight);
        }
        break;
    case ViewTabMode::OrderSkill:
        if (_data->masterInfo->IsOrder()) {
            const auto ability = MasterData().GetAbilityInfo(_data->masterInfo->friendAbilityId);
            // An ability that is not found clears the text, so that of an earlier unit does not
            // linger.
            _orderSkillDetailText->SetText(ability ? Localize(ability->textTag) : std::string());
        }
        break;
    case ViewTabMode::AreaFightStatus:
        _battleStatusArea->SetActive(false);
        _areafightStatusArea->SetActive(true);
        _maxLevelText->SetText(std::to_string(_data->maxLevel));
        _displayEquip.SetData(*_data, true, true, true);
        // The two kinds of area-fight record are told apart at run time. A leader shows no
        // attachments, while a supporter shows those of the weapon in its own record. With no
        // record neither cast succeeds, and the fields set in these branches stay as they were.
        if (const auto leader = std::dynamic_pointer_cast<AreaFightLeaderParam>(_areafight)) {
            _displayStatus.SetData(leader.get(), true, true, true);
            _equipAttachmentArea->object().SetActive(false);
        } else if (const auto supporter = std::dynamic_pointer_cast<AreaFightSupportParam>(_areafight)) {
            _displayStatus.SetData(supporter.get(), true, true, true);
            _equipAttachmentArea->object().SetActive(true);
            _equipAttachmentArea->SetAreaFightData(supporter->weapon, nullptr, nullptr);
        }
        break;
    default: break;
    }
}

void UnitDetail::OnTabStatus() {
    Sound().PlaySeTurnPage();
    ChangeTabMode(ViewTabMode::Status);
}

void UnitDetail::OnTabSkill() {
    Sound().PlaySeTurnPage();
    // Without a unit this falls back to the plain skill panel, which `ChangeTabMode` then shows
    // without refilling.
    ChangeTabMode(_data && _data->masterInfo->IsOrder() ? ViewTabMode::OrderSkill : ViewTabMode::Skill);
}

void UnitDetail::OnTabAreaFightStatus() {
    Sound().PlaySeTurnPage();
    ChangeTabMode(ViewTabMode::AreaFightStatus);
}

void UnitDetail::OnTabAreaFightSkill() {
    Sound().PlaySeTurnPage();
    ChangeTabMode(ViewTabMode::AreaFightSkill);
}

// The shared page.

void UnitDetailManager::Open() {
    Super::Open();
    // The detail page answers the back key itself.
    IsBackKeyEnable = false;
}

void UnitDetailManager::Close() {
    Super::Close();
}

// The manager has no modes of its own: it answers for the page it holds, and with false when it
// holds none.
bool UnitDetailManager::isOnTransitMode(TransitMode transitMode) const {
    return _unitDetail && _unitDetail->isOnTransitMode(transitMode);
}

} // namespace drevan
