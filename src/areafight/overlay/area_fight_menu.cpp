/*
 * Fills the in-fight menu from one side's legions and switches between its pages. Every page
 * change goes through AreaFightDialogUI::Open, which builds the page list on first use, hides all
 * pages and shows the one the state picks. Opening the top page seats the legions on the cards by
 * origin index; a card's detail button hands its legion back to the dialog, which fills the detail
 * page. The owner UI is told only when the menu goes from closed to open or back, not on a change
 * of page. Cards hold plain legion pointers, so a legion must outlive its stay on a card.
 */
#include "areafight/overlay/area_fight_menu.h"

#include "areafight/area_fight_data_info.h"
#include "areafight/manager/area_fight_manager.h"
#include "areafight/overlay/area_fight_panels.h"
#include "areafight/overlay/area_fight_ui.h"
#include "areafight/overlay/area_fight_unit_detail.h"
#include "areafight/rules/legion.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/hud/status_icon.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_managers.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/settings_page_link.h"
#include "ui/widgets/template_create.h"
#include "units/icons/unit_rank_text.h"
#include "units/master/area_fight_master_holder.h"
#include "units/params/area_fight_chara_param.h"

namespace drevan {

using AreaFight::Legion;

// An optional part may be left unset: the rank texts and the "more" text are tested before use,
// and an empty icon list simply gives no slots.
SCHEMA(AreaFightMenuCharacterStatus,
       FIELDS(_battleUnitIcon, _dispatchUnitIcon, _deadIcon, _charaIcon, _hpNumText, _hpMaxNumText, _atkNumText,
              _grdNumText, _detileButton),
       OPTIONAL_FIELDS(_attackSpeedRankText, _moveSpeedRankText, _attackRangeRankText, _skillChargeRankText,
                       _statusIconObj, _statusMoreText),
       HANDLERS(OnClickDetailButton));
// _option and _config are not listed because Initialize makes them, and the owner comes through
// SetOwner. If _isPlayer is not given, the dialog keeps its default, the own side.
SCHEMA(AreaFightDialogUI,
       FIELDS(_menuTop, _questInfo, _giveUp, _charaDetail, _unitDetail, _giveUpText, _questStage, _questOpponent,
              _questFormation, _charaStatus, _subMenuButtons),
       OPTIONAL_FIELDS(_isPlayer, _optionCreate),
       HANDLERS(OnClickBackButton, ReturnToTop, ToQuestInfo, ToOption, ToGiveUp, GiveUpYes, GiveUpNo));

namespace {

constexpr Color kDeadTint{0.35f, 0.35f, 0.35f, 1};

} // namespace

// A card.

void AreaFightMenuCharacterStatus::NotSetCharacter() {
    // With no legion held, OnClickDetailButton does nothing even if it is still called.
    _battleActor = nullptr;
    _detileButton->SetActive(false);
    _charaIcon->SetActive(false);
    _deadIcon->SetActive(false);
    for (const Ref<Text>& text : {_hpNumText, _hpMaxNumText, _atkNumText, _grdNumText}) {
        text->SetEnabled(false);
    }
    for (const Ref<UnitRankText>& rank :
         {_attackSpeedRankText, _moveSpeedRankText, _attackRangeRankText, _skillChargeRankText}) {
        if (rank) {
            rank->Disable();
        }
    }
    for (const Ref<Image>& icon : _statusIconObj) {
        icon->SetEnabled(false);
    }
    SafeActive(_statusMoreText ? Ref<SceneObject>(&_statusMoreText->object()) : nullptr, false);
}

// Null gives a blank card. Anything else rewrites every part NotSetCharacter may have switched
// off, so a card can go from blank to filled and back in any order.
void AreaFightMenuCharacterStatus::SetData(Legion* legion, const StatusIconSprite* sprites) {
    if (!legion) {
        NotSetCharacter();
        return;
    }
    _battleActor = legion;
    _detileButton->SetActive(true);
    _charaIcon->SetActive(true);
    const bool dead = legion->Hp().IsDeadDisp();
    IconAtlasManager::SetFaceTexture(_battleUnitIcon, legion->AFCharaParam().icon());
    _battleUnitIcon->SetColor(dead ? kDeadTint : kWhite);
    _deadIcon->SetActive(dead);
    // All supporter faces go off first, so a legion with fewer supporters does not keep a face
    // from the card's last legion.
    for (const Ref<RawImage>& icon : _dispatchUnitIcon) {
        icon->object().SetActive(false);
    }
    for (const auto& supporter : legion->Supporters()) {
        // A supporter's own Index picks the slot, not its place in the list: a lone supporter with
        // Index 1 takes the second icon and the first stays hidden. An Index outside the icons is
        // skipped.
        if (supporter && supporter->Index >= 0 && size_t(supporter->Index) < _dispatchUnitIcon.size()) {
            const Ref<RawImage>& icon = _dispatchUnitIcon[size_t(supporter->Index)];
            icon->object().SetActive(true);
            IconAtlasManager::SetFaceTexture(icon, supporter->icon());
            icon->SetColor(dead ? kDeadTint : kWhite);
        }
    }
    for (const Ref<Text>& text : {_hpNumText, _hpMaxNumText, _atkNumText, _grdNumText}) {
        text->SetEnabled(true);
    }
    // The slash belongs to the current HP's text, so 350 of 500 reads "350/" in one text and "500"
    // in the other.
    _hpNumText->SetText(Format("{0}/", legion->Hp().hpDisp()));
    _hpMaxNumText->SetText(std::to_string(legion->Hp().hpMax));
    _atkNumText->SetText(std::to_string(legion->GetAtkInt()));
    _grdNumText->SetText(std::to_string(legion->GetDefInt()));
    SetRankTexts(*legion);
    SetStatusIcons(*legion, sprites);
}

// A rank is the master's text for the pair of parameter type and value. Without a master the rank
// texts are left as they are.
void AreaFightMenuCharacterStatus::SetRankTexts(const Legion& legion) {
    using ParamType = AreaFightParamInfo::ParamType;
    const AreaFightMasterHolder* master = AreaFightHub().areaFightMasterHolder.get();
    const auto show = [master](const Ref<UnitRankText>& rank, ParamType type, int value) {
        if (rank && master) {
            rank->Enable();
            rank->SetData(master->GetRankTextData(type, value));
        }
    };
    show(_attackSpeedRankText, ParamType::AttackSpeed, legion.AttackSpeed());
    show(_moveSpeedRankText, ParamType::MoveSpeed, legion.MoveSpeed());
    show(_attackRangeRankText, ParamType::AttackRange, legion.AttackRange());
    show(_skillChargeRankText, ParamType::SkillGaugeCharge, legion.SkillCharge());
}

// Collects the kinds in the order of StatusIcon::kinds, so when they don't all fit, the earlier
// kinds get the icons.
void AreaFightMenuCharacterStatus::SetStatusIcons(const Legion& legion, const StatusIconSprite* sprites) {
    std::vector<ConditionKind> shown;
    for (const ConditionKind kind : StatusIcon::kinds) {
        if (AreaFightPanelController::ShowsCondition(legion.legionCondition(), kind)) {
            shown.push_back(kind);
        }
    }
    // The menu holds the fight, so the card shows what fits at once; the detail lists every condition.
    const size_t slots = _statusIconObj.size();
    // With 5 slots and 7 conditions, 5 icons show and the text reads "+2"; with 3 conditions, 2
    // slots are switched off and the text is hidden.
    const size_t icons = std::min(slots, shown.size());
    const bool more = shown.size() > icons;
    for (size_t i = 0; i < slots; ++i) {
        const Ref<Image>& icon = _statusIconObj[i];
        icon->SetEnabled(i < icons);
        if (i < icons) {
            icon->SetSprite(sprites ? sprites->GetSprite(shown[i]) : nullptr);
        }
    }
    if (_statusMoreText) {
        _statusMoreText->object().SetActive(more);
        if (more) {
            _statusMoreText->SetText(Format("+{0}", shown.size() - icons));
        }
    }
}

void AreaFightMenuCharacterStatus::OnClickDetailButton() {
    if (_dialog && _battleActor) {
        _dialog->OpenCharaDetail(_battleActor);
    }
}

// The menu.

void AreaFightDialogUI::Initialize() {
    SettingsPageLink* settings = SettingsPageLink::Get();
    // The settings page is made once. Where it can't be made, _option stays empty and ToOption has
    // nothing to open.
    if (_optionCreate && !_config && settings) {
        _config = settings->CreateForBattleMenu(*_optionCreate, Bind(&AreaFightDialogUI::ReturnToTop), false);
        _option = _optionCreate->object();
    }
    // The order must match DialogState, since Open uses the state as an index: GiveUp is 3 and
    // finds _giveUp. A new state needs its panel at the same place.
    menuList = {_menuTop, _questInfo, _option, _giveUp, _charaDetail};
}

// Goes by the panels, not by the dialog's own object, and gives false before Initialize has filled
// the list.
bool AreaFightDialogUI::IsOpen() const {
    return std::ranges::any_of(menuList, [](const Ref<SceneObject>& panel) { return panel && panel->active(); });
}

void AreaFightDialogUI::Open(DialogState state) {
    if (menuList.empty()) {
        Initialize();
    }
    // Read before the panels are hidden. Taken later it would always be false, and each change of
    // page would tell the owner that the menu had opened anew.
    const bool wasOpen = IsOpen();
    for (const auto& panel : menuList) {
        SafeActive(panel, false);
    }
    _dialogState = state;
    object().SetActive(true);
    SafeActive(menuList[size_t(state)], true);
    // The cards are filled only here, so they show the legions as they were when the top page
    // opened.
    if (state == DialogState::MenuTop) {
        _subMenuButtons->SetActive(_isPlayer);
        RefreshTop();
    }
    if (!wasOpen && _areaFightUI) {
        _areaFightUI->SetOpenedMenu(true);
    }
}

// May be called before the first opening or twice in a row: the owner hears of it only if a panel
// was really showing.
void AreaFightDialogUI::Close() {
    if (menuList.empty()) {
        Initialize();
    }
    const bool wasOpen = IsOpen();
    for (const auto& panel : menuList) {
        SafeActive(panel, false);
    }
    object().SetActive(false);
    if (wasOpen && _areaFightUI) {
        _areaFightUI->SetOpenedMenu(false);
    }
}

void AreaFightDialogUI::RefreshTop() {
    if (!_areaFightUI) {
        return;
    }
    // A seat nobody claims stays null and gives a blank card, so a legion with origin index 4 is
    // on the fifth card even when the fourth is empty. If two shared an index, the later one would
    // take the card.
    std::array<Legion*, 6> byOrigin{};
    _areaFightUI->GetLegionsForMenu(_isPlayer).ForEach([&](Legion& legion) {
        if (legion.OriginIndex() >= 0 && size_t(legion.OriginIndex()) < byOrigin.size()) {
            byOrigin[size_t(legion.OriginIndex())] = &legion;
        }
    });
    for (size_t i = 0; i < _charaStatus.size(); ++i) {
        _charaStatus[i]->SetDetailObj(this);
        _charaStatus[i]->SetData(byOrigin[i], _areaFightUI->statusIcons().get());
    }
}

void AreaFightDialogUI::OnClickBackButton() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeCancel();
    }
    Close();
}

// Also the callback handed to the settings page in Initialize.
void AreaFightDialogUI::ReturnToTop() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeCancel();
    }
    Open(DialogState::MenuTop);
}

// The texts are set before the page shows. The fight's data must exist by now; opponent data and
// the owner may be missing and leave their texts empty.
void AreaFightDialogUI::ToQuestInfo() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeWindowOpen();
    }
    const AreaFightDataInfo& info = *AreaFightHub().areaFightData;
    _questStage->SetText(Localize("AF_MENU_STAGE", info.stageId));
    _questOpponent->SetText(info.opponentData ? info.opponentData->name : "");
    _questFormation->SetText(_areaFightUI ? _areaFightUI->CurrentFormationName() : "");
    Open(DialogState::QuestInfo);
}

void AreaFightDialogUI::ToOption() {
    // _config is made in Initialize, so the list must be built before the test below; otherwise
    // the settings could not be the first page opened.
    if (menuList.empty()) {
        Initialize();
    }
    if (!_config) {
        return;
    }
    Open(DialogState::Option);
    _config->Open();
}

void AreaFightDialogUI::ToGiveUp() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeWindowOpen();
    }
    _giveUpText->SetText(GetLocalizedString("BAT_CONFLICT_PLANNIG_18"));
    Open(DialogState::GiveUp);
}

// Closes before giving up, so the owner has left its menu state by the time GiveUp runs.
void AreaFightDialogUI::GiveUpYes() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeOk();
    }
    Close();
    if (_areaFightUI) {
        _areaFightUI->GiveUp();
    }
}

// Closes the whole menu, whereas the back key on the same page returns to the top.
void AreaFightDialogUI::GiveUpNo() {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeCancel();
    }
    Close();
}

void AreaFightDialogUI::OpenCharaDetail(Legion* legion) {
    if (ManagerHub().soundManager) {
        ManagerHub().soundManager->PlaySeWindowOpen();
    }
    _unitDetail->SetData(legion, _areaFightUI ? _areaFightUI->statusIcons() : nullptr);
    Open(DialogState::CharaDetail);
}

// Open sets the buttons by side, so they must be hidden after it, not before.
void AreaFightDialogUI::OpenByInfo() {
    Open(DialogState::MenuTop);
    _subMenuButtons->SetActive(false);
}

// Acts as well as answers: true means the key was used up here. The open test comes first because
// _dialogState keeps its last value after Close.
bool AreaFightDialogUI::IsDialogEnable() {
    if (!IsOpen()) {
        return false;
    }
    // The settings page closes as by its own button, keeping what was set.
    if (_dialogState == DialogState::Option && _config) {
        _config->BackKeyClose();
        return true;
    }
    // The opponent's detail has no top page to go back to.
    if (_dialogState == DialogState::MenuTop || (_dialogState == DialogState::CharaDetail && !_isPlayer)) {
        OnClickBackButton();
    } else {
        ReturnToTop();
    }
    return true;
}

} // namespace drevan
