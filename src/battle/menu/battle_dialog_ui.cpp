/*
 * Runs the in-battle menu as one host over a list of pages, with the refresh code of the top page
 * beside it. A page change goes through Open(target), which closes the page named by dialogState
 * and then shows the new one, so dialogState has to name the visible page until Close has run.
 * Open and Close also tell the battle screen whether its menu is open and switch its effect
 * camera. The quest category is read again at each use and decides the quest info button, the
 * give-up text and which unit detail page opens.
 */
#include "battle/menu/battle_dialog_ui.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/status_icon.h"
#include "battle/menu/battle_menu_quest_info_ui.h"
#include "battle/menu/battle_menu_status_ui.h"
#include "battle/menu/battle_menu_unit_detail.h"
#include "battle/rules/game_status.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/settings_page_link.h"
#include "ui/pages/tween.h"
#include "ui/widgets/template_create.h"

#include <algorithm>

namespace drevan {

SCHEMA(BattleMenuTop, FIELDS(subMenuButtons, backButton, questInfoButton, battleMenuStatusUI, currentTurnText),
       OPTIONAL_FIELDS(battleUI));
SCHEMA(BattleDialogUI, FIELDS(_battleUI, _menuTop, _questInfo, _giveUp, _giveUpText),
       OPTIONAL_FIELDS(_option, _optionCreate, _charaDetail, _enemyCharaDetail),
       HANDLERS(ToQuestInfo, ToOption, ToGiveUp, OpenCharaDetail, GiveUpYes, GiveUpNo, ReturnToTop, OnClickBackButton));

namespace {

// Falls back to Story while the hub has no battle info; CurrentBattle() is read only when it has.
QuestType Category() {
    return BattleHub().battleInfo ? CurrentBattle().questCategory : QuestType::Story;
}

} // namespace

// The menu top.

void BattleMenuTop::OpenByMenu() {
    // For the second side the buttons keep the state they had; this call does not hide them.
    if (side != PlayerSide::Second) {
        subMenuButtons->SetActive(true);
    }
    questInfoButton->SetActive(Category() != QuestType::PvP);
    battleMenuStatusUI->SetData();
    DispCurrentTurn();
}

void BattleMenuTop::OpenByInfo() {
    subMenuButtons->SetActive(false);
    battleMenuStatusUI->SetData();
}

void BattleMenuTop::SetSide(PlayerSide newSide) {
    side = newSide;
    battleMenuStatusUI->SetSide(newSide);
}

void BattleMenuTop::SetActor(Ref<BattleActor> actor) {
    battleMenuStatusUI->SetActor(std::move(actor));
}

void BattleMenuTop::DispCurrentTurn() {
    const auto& status = battleUI->battleManager->gameStatus();
    // The turn reads as 1 while there is no game status.
    currentTurnText->SetText(std::to_string(status ? status->gameTurn() : 1));
}

// The host.

void BattleDialogUI::Initialize(DialogState startState) {
    dialogState = startState;
    // The pages live in a layout of their own, so they learn their battle screen and host here.
    _menuTop->battleUI = _battleUI;
    _menuTop->statusUI()->SetHost(_battleUI, this);
    // The lookup includes inactive objects, because the page may be hidden at this point.
    _questInfo->GetComponentInTree<BattleMenuQuestInfoUI>(Include::Inactive)->SetBattleUI(_battleUI);
    SettingsPageLink* settings = SettingsPageLink::Get();
    // The page is kept in _config, so a second Initialize does not make another.
    if (_optionCreate && !_config && settings) {
        // What the page may have changed shows on the battle screen once it closes.
        auto onClose = Bind([this] {
            if (_battleUI && _battleUI->battleManager) {
                _battleUI->battleManager->UpdateMenuConfigInfo();
            }
            Open(DialogState::MenuTop);
        });
        _config = settings->CreateForBattleMenu(*_optionCreate, std::move(onClose), true);
        _option = _optionCreate->object();
    }
    // The order has to match DialogState, since Page() uses the value as an index. A missing page
    // keeps its place as null: without _option, GiveUp is still index 3. EnemyCharaDetail is last
    // at index 5, so it can be left off, and Page() then gives null.
    menuList = {Ref<SceneObject>(_menuTop->object()), _questInfo, _option, _giveUp, _charaDetail};
    if (_enemyCharaDetail) {
        menuList.push_back(_enemyCharaDetail);
    }
}

Ref<SceneObject> BattleDialogUI::Page(DialogState state) const {
    const auto index = size_t(state);
    return index < menuList.size() ? menuList[index] : nullptr;
}

bool BattleDialogUI::IsPvP() const {
    return Category() == QuestType::PvP;
}

// Asks the pages themselves and not dialogState, which keeps its value after Close.
bool BattleDialogUI::IsShown() const {
    return std::ranges::any_of(menuList, [](const Ref<SceneObject>& page) { return page && page->active(); });
}

void BattleDialogUI::Open(DialogState target) {
    // The first Open builds the page list if Initialize has not run yet.
    if (menuList.empty()) {
        Initialize(DialogState::MenuTop);
    }
    // Close has to come before dialogState changes, as it hides the page that dialogState names;
    // the other way round the old page would stay visible with the new one.
    Close();
    dialogState = target;
    SafeActive(Page(target), true);
    _battleUI->DispEffectCamera(false, !IsPvP());
    _battleUI->SetOpenedMenu(true);
}

// Leaves dialogState alone, so a later Open() without a target returns to the same page.
// Refreshing the top page here also brings back, for the first side, the buttons that OpenByInfo
// hid.
void BattleDialogUI::Close() {
    SafeActive(Page(dialogState), false);
    _menuTop->OpenByMenu();
    _battleUI->DispEffectCamera(true, !IsPvP());
    _battleUI->SetOpenedMenu(false);
}

bool BattleDialogUI::IsDialogEnable() {
    if (!IsShown()) {
        return false;
    }
    // Back on the top page or the enemy detail page leaves the menu. On another page, such as
    // Option, it goes to the top page, and a second press leaves.
    if (dialogState == DialogState::MenuTop || dialogState == DialogState::EnemyCharaDetail) {
        OnClickBackButton();
    } else {
        ReturnToTop();
    }
    return true;
}

void BattleDialogUI::ToQuestInfo() {
    Sound().PlaySeWindowOpen();
    Open(DialogState::QuestInfo);
    _questInfo->GetComponentInTree<BattleMenuQuestInfoUI>(Include::Inactive)->SetData();
}

void BattleDialogUI::ToOption() {
    if (!_option) {
        return;
    }
    Open(DialogState::Option);
    if (_config) {
        _config->Open();
    }
}

void BattleDialogUI::ToGiveUp() {
    Sound().PlaySeWindowOpen();
    // A category outside these four leaves the text as it was.
    switch (Category()) {
    case QuestType::Story: _giveUpText->SetText(Localize("BAT_GIVEUP_STORY")); break;
    case QuestType::Event: _giveUpText->SetText(Localize("BAT_GIVEUP_QUEST")); break;
    case QuestType::PvP: _giveUpText->SetText(Localize("BAT_GIVEUP_PVP")); break;
    case QuestType::Raid: _giveUpText->SetText(Localize("BAT_GIVEUP_RAID")); break;
    default: break;
    }
    Open(DialogState::GiveUp);
}

void BattleDialogUI::GiveUpYes() {
    Sound().PlaySeOk();
    // The menu closes first, so the battle screen has its camera and menu flag back before the
    // battle is given up.
    Close();
    _battleUI->battleManager->GiveUp();
}

void BattleDialogUI::GiveUpNo() {
    Sound().PlaySeCancel();
    Close();
}

void BattleDialogUI::OpenCharaDetail() {
    Sound().PlaySeWindowOpen();
    // The enemy page is for a side other than First outside PvP; in PvP both sides use
    // CharaDetail.
    Open(_side != PlayerSide::First && !IsPvP() ? DialogState::EnemyCharaDetail : DialogState::CharaDetail);
}

void BattleDialogUI::ShowCharaDetail(Ref<BattleActor> actor) {
    if (!_charaDetail || !actor) {
        return;
    }
    if (const auto page = _charaDetail->GetComponentInTree<BattleMenuUnitDetail>(Include::Inactive)) {
        page->SetData(actor, _battleUI->battleUIResourceManager()->statusIcons());
    }
    OpenCharaDetail();
}

void BattleDialogUI::ReturnToTop() {
    Sound().PlaySeCancel();
    Open(DialogState::MenuTop);
}

void BattleDialogUI::OnClickBackButton() {
    Sound().PlaySeCancel();
    Close();
}

void BattleDialogUI::OpenByInfo() {
    Open(DialogState::MenuTop);
    // Has to follow Open, which passes through Close and OpenByMenu and would turn the sub-menu
    // buttons on again.
    _menuTop->OpenByInfo();
}

void BattleDialogUI::SetSide(PlayerSide side) {
    _side = side;
    _menuTop->SetSide(side);
}

void BattleDialogUI::SetActor(Ref<BattleActor> actor) {
    _menuTop->SetActor(std::move(actor));
}

} // namespace drevan
