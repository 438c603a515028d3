/*
 * Connects the PvP pages of the home scene with the quest hub and the PvP calls. A click changes
 * the quest mode, the entries registered at the end open the page of that mode, and the page gets
 * its callbacks here. The usual way to a fight leads over the party and the opponents to a token,
 * a start call, a fade and the change of scene; exercises and escapes take the first opponent of a
 * matching instead. The choices made on the way are kept in `PvP()`.
 */
#include "pvp/pvp_pages.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "engine/scene/scene_object.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "pvp/area/pvp_area_select.h"
#include "pvp/dialogs/pvp_dialog.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_history.h"
#include "pvp/result/pvp_ranking_dialog.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "pvp/server/pvp_battle_calls.h"
#include "pvp/top/pvp_top_manager.h"
#include "results/dialogs/result_dialog.h"
#include "results/rewards/result_scene.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/transition_manager.h"
#include "units/enums/unit_invasion.h"

namespace drevan {

// Each of these may be missing from a scene, which is why the methods below test them before use.
SCHEMA(PvPPages, OPTIONAL_FIELDS(_top, _enemySelect, _areaInfo, _ranking, _reward, _history, _cradleBonusAfterDialog));

namespace {

using Category = PvPDataInfo::PvPBattleCategory;

// The fade into a battle, as every start from the home scene fades.
constexpr float fadeTime = 0.5f;

// Does nothing without a navigator, so callbacks may call it without a check of their own.
void ChangeQuestMode(QuestMode mode) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().ChangeQuestMode(mode, true);
    }
}

// A page of the hub's own, with the header and the footer over it; false when the host refused it.
bool ShowHubPage(TransitMode mode) {
    if (!PageNavigator::IsExist() || !PageNavigator::Instance().TransitTo(mode)) {
        return false;
    }
    PageNavigator::Instance().DispHeaderFooter(true);
    return true;
}

} // namespace

Ref<PvPPages> PvPPages::InScene() {
    return AreaPanel<PvPPages>();
}

// The PvP modes are matched as a range of numbers, so a new one has to be placed inside that range
// of the enum, and a mode of another kind outside it.
bool PvPPages::IsPvPScene() {
    if (!QuestHub::IsExist()) {
        return false;
    }
    const QuestHub& hub = QuestHub::Instance();
    const QuestMode mode = hub.questMode();
    const QuestMode before = hub.beforeMode();
    // The PvP's own modes lie together, from its top to the rescue list.
    if (int(mode) >= int(QuestMode::PvP) && int(mode) <= int(QuestMode::PvPRescueList)) {
        return true;
    }
    // These two pages can be reached from elsewhere too, so the mode before them decides.
    // `PartySelect` after `PvP` counts, but after `PvPAreaSelect` it does not.
    return (mode == QuestMode::PartySelect || mode == QuestMode::UnitCatalog) &&
           (before == QuestMode::PvP || before == QuestMode::PvPEnemyPlayerSelect);
}

void PvPPages::OnClickOpenPvP() {
    // Set before the mode changes, so that the request is already there when the top opens.
    PvP().isRequestPvPTop = true;
    ChangeQuestMode(QuestMode::PvP);
}

void PvPPages::Reload_PvpTop() {
    OnClickOpenPvP();
}

bool PvPPages::HasTop() const {
    return bool(_top);
}

bool PvPPages::HasEnemySelect() const {
    return bool(_enemySelect);
}

// The page is shown before it gets its callbacks, so a refused transition leaves it with those
// that it had.
void PvPPages::OpenPvPTop() {
    if (!_top || !ShowHubPage(transit::PvP_PvPTop)) {
        return;
    }
    // Rewards and history go through lambdas: the reward type is the top's own enum and has to
    // become a number, and `OpenPvPHistory` has two overloads, between which a bare method pointer
    // could not choose.
    _top->SetData(Bind(&PvPPages::OnPvPButton), Bind(&PvPPages::OnClickAreaSelectButton),
                  Bind(&PvPPages::OpenAreaInfoDialog), Bind(&PvPPages::OpenRankingDialog),
                  Bind([this](int pvpId, PvPTopManager::RewardType type) { OpenPvPReward(pvpId, int(type)); }),
                  Bind([this](bool isFromPvpTop) { OpenPvPHistory(isFromPvpTop); }));
}

void PvPPages::OpenPvPEnemySelect() {
    if (!_enemySelect || !ShowHubPage(transit::PvP_PvPEnemyPlayerSelect)) {
        return;
    }
    _enemySelect->SetData(QuestHub::Action(&QuestHub::OnClickBackButton), Bind(&PvPPages::SelectEnemyPlayer),
                          [] { ChangeQuestMode(QuestMode::PvP); });
}

void PvPPages::OnClickBackTop() {
    if (_top) {
        _top->OnClickBack();
    }
}

void PvPPages::OnPvPButton(PvPStatus status) {
    Sound().PlaySeOk();
    const InvasionInfo* invasion = SharedInvasion().get();
    // Without invasion data the player counts as having no souls, and the button stops after its
    // sound.
    const int souls = invasion ? invasion->invasionSoul.nowPvPTicket : 0;
    // At least one soul is needed, and as many as the assault level: with 3 souls a level of "5"
    // stops here and "3" goes on. Empty text reads as 0, so then a single soul is enough.
    if (souls == 0 || souls < std::atoi(PvP().pvpAssultLevel.c_str())) {
        return;
    }
    // A player who has not joined has to choose an area before any party or opponent.
    if (status == PvPStatus::Join) {
        PvPPartySelect();
    } else {
        ChangeQuestMode(QuestMode::PvPAreaSelect);
    }
}

void PvPPages::OnClickAreaSelectButton() {
    Sound().PlaySeOk();
    ChangeQuestMode(QuestMode::PvPAreaSelect);
}

void PvPPages::OpenAreaInfoDialog(int playerArea) {
    if (!_areaInfo) {
        return;
    }
    Sound().PlaySeWindowOpen();
    // Both callbacks take the same way back, so it makes no difference which of them the dialog
    // uses.
    _areaInfo->Open(Bind(&PvPPages::OnClickBackButtonPvP), Bind(&PvPPages::OnClickBackButtonPvP),
                    transit::PvP_PvPAreaInfoDialog);
    // Looked up after `Open`, because this search does not ask for inactive objects as the one in
    // `OpenCradleBonusAfterDialog` does.
    if (const Ref<PvPAreaInfoDialog> content = _areaInfo->object().GetComponentInTree<PvPAreaInfoDialog>()) {
        content->SetData(playerArea);
    }
}

void PvPPages::PvPPartySelect() {
    if (!QuestHub::IsExist()) {
        return;
    }
    // Set before the party page opens. Of the three ways out below, only the way back clears it;
    // launching and saving leave it set.
    PvP().isPvPPartySelect = true;
    QuestHub::Instance().SelectParty(PartyMode::PvPSelect, false,
                                     {.launch = [] { ChangeQuestMode(QuestMode::PvPEnemyPlayerSelect); },
                                      .back =
                                          [] {
                                              PvP().isPvPPartySelect = false;
                                              ChangeQuestMode(QuestMode::PvP);
                                          },
                                      .saved = [] { ChangeQuestMode(QuestMode::PvP); }});
}

// Differs from `PvPPartySelect` in having no launch: editing a party here leads to no opponent,
// and `isPvPPartySelect` is not touched.
void PvPPages::OnClickPvPPartyEditButton() {
    Sound().PlaySeOk();
    if (!QuestHub::IsExist()) {
        return;
    }
    // A save shows the party page again; its back leads to the top.
    QuestHub::Instance().SelectParty(
        PartyMode::PvPSceneEdit, true,
        {.back = [] { ChangeQuestMode(QuestMode::PvP); }, .saved = [] { ChangeQuestMode(QuestMode::PartySelect); }});
}

void PvPPages::SelectEnemyPlayer(int, const OpponentData& data) {
    Sound().PlaySeOk();
    // Has to be stored first, since `PvPBattle` takes the opponent from `PvP()` and not from an
    // argument. This also lets `OpenPvPConfirmSelectEnemyDiaog` start against the opponent stored
    // last.
    PvP().pvpOpponentData = data;
    PvPBattle();
}

void PvPPages::OpenPvPConfirmSelectEnemyDiaog() {
    PvPBattle();
}

void PvPPages::PvPBattle() {
    PvPDataInfo& pvp = PvP();
    // The conditional yields a temporary copy, which the reference keeps alive to the end of the
    // method, so `chain` does not point into `userData`.
    const auto& chain = pvp.userData ? pvp.userData->player.chainBattleStatus : std::nullopt;
    // A fight continues a run from its first win on: no chain or a `winCount` of 0 gives Normal,
    // and 1 gives Continue.
    pvp.pvpBattleCategory = chain && chain->winCount >= 1 ? Category::Continue : Category::Normal;
    PvPBattleRequest(int(pvp.pvpBattleCategory), pvp.pvpOpponentData.userId, pvp.pvpAssultLevel);
}

// Makes two calls in a row, because the start has to send the token that the first one brings.
// Neither is given a failure callback, so a failure of either ends the sequence without a change
// of scene.
void PvPPages::PvPBattleRequest(int categoryNumber, int64_t opponentUserId, const std::string& assultLevel) {
    const auto category = static_cast<Category>(categoryNumber);
    // The level is captured by value, since the answer comes after this method has returned.
    // `SelectExercisesBattle` passes a temporary string, which is gone by then.
    PvPDataInfo::RequestPvPTokenCreate(
        category, PvPDataInfo::PvPTokenType::Start, std::nullopt,
        Bind([this, category, opponentUserId, assultLevel](std::shared_ptr<Response_pvp_token_create> token) {
            // Stored before the start call, whose snapshot takes the PvP state and with it the
            // token.
            PvP().pvpToken = token->pvpBattleToken;
            PvPDataInfo::RequestPvPStartBattle(category, token->pvpBattleToken, std::nullopt,
                                               std::to_string(opponentUserId), assultLevel,
                                               Bind([this](std::shared_ptr<Response_pvp_startbattle>) {
                                                   // Runs after the start has been applied, so the
                                                   // battle is filled before the fade leads into it.
                                                   FadePvPBattle();
                                                   ResultScene::PlayStartJingle();
                                               }));
        }));
}

// The scene changes in the callback of the fade and not here, so that the change stays hidden
// behind the tips.
void PvPPages::FadePvPBattle() {
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, fadeTime, Bind(&PvPPages::StartPvPBattle));
}

void PvPPages::StartPvPBattle() {
    // Comes before the change of scene, so that the next scene finds the battle already turned
    // into a PvP one.
    CurrentBattle().ToPVPBattle();
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
}

void PvPPages::SelectExercisesBattle() {
    Sound().PlaySeOk();
    PvP().pvpBattleCategory = Category::Exercises;
    // Exercises skip the page of opponents and take the first one that the matching offers. The
    // level "0" makes `SoulsSpentOnStart` return 0, so no soul is counted down for them.
    PvPDataInfo::RequestPvPMatching(Category::Exercises, Bind([this](std::shared_ptr<Response_pvp_matching> match) {
                                        // A matching without opponents starts nothing.
                                        if (match->opponents.empty()) {
                                            return;
                                        }
                                        PvP().pvpOpponentData = match->opponents.front();
                                        PvPBattleRequest(int(Category::Exercises), match->opponents.front().userId,
                                                         "0");
                                    }));
}

// Takes the first opponent as the exercises do, but starts without an assault level.
// `SoulsSpentOnStart` then finds neither a level nor a continued run and counts one soul.
void PvPPages::StartEscapeBattle() {
    PvP().pvpBattleCategory = Category::Escape;
    PvPDataInfo::RequestPvPMatching(Category::Escape, Bind([this](std::shared_ptr<Response_pvp_matching> match) {
                                        // `front()` below needs at least one opponent; an empty
                                        // matching leaves the player on the page.
                                        if (match->opponents.empty()) {
                                            return;
                                        }
                                        PvP().pvpOpponentData = match->opponents.front();
                                        // Turned into text here, so that the callback of the token
                                        // captures just the id and not the whole matching.
                                        const std::string opponent = std::to_string(match->opponents.front().userId);
                                        PvPDataInfo::RequestPvPTokenCreate(
                                            Category::Escape, PvPDataInfo::PvPTokenType::Start, std::nullopt,
                                            Bind([this, opponent](std::shared_ptr<Response_pvp_token_create> token) {
                                                PvPDataInfo::RequestPvPStartBattle(
                                                    Category::Escape, token->pvpBattleToken, std::nullopt, opponent,
                                                    std::nullopt,
                                                    Bind([this](std::shared_ptr<Response_pvp_startbattle>) {
                                                        FadePvPBattle();
                                                        ResultScene::PlayStartJingle();
                                                    }));
                                            }));
                                    }));
}

void PvPPages::OpenRankingDialog(int pvpId) {
    if (!_ranking) {
        return;
    }
    Sound().PlaySeWindowOpen();
    // The navigator is needed for the transition alone; the page is filled without one too.
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::PvP_PvPRankingDialog);
    }
    _ranking->SetData(pvpId, Bind(&PvPPages::OnClickBackButtonPvP));
}

void PvPPages::OpenPvPReward(int pvpId, int openTab) {
    const auto tab = static_cast<PvPReward::RewardType>(openTab);
    const bool byPlace = tab == PvPReward::RewardType::Ranking;
    // Rewards by place are shown by the ranking page, the others by the reward page. `_ranking` is
    // needed in both cases, because it has to be told whether it is shown; `_reward` is needed
    // only for the others.
    if (!_ranking || (!byPlace && !_reward)) {
        return;
    }
    // Both pages live under the mode of the rewards; only the one asked for takes it.
    _ranking->SetShownForRewards(byPlace);
    // Both pages are told before the transition below enters the mode that they share.
    if (_reward) {
        _reward->SetShownForRewards(!byPlace);
    }
    Sound().PlaySeWindowOpen();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::PvP_Reward);
    }
    // The tab decides which page is filled. The reward page also gets a way to open the ranking,
    // while the ranking page is switched to its reward view.
    if (byPlace) {
        _ranking->SetData(pvpId, Bind(&PvPPages::OnClickBackButtonPvP), PvPRankingDialog::RankingType::Reward);
    } else {
        _reward->SetData(Bind(&PvPPages::OnClickBackButtonPvP), Bind(&PvPPages::OpenRankingDialog), tab, false, pvpId);
    }
}

void PvPPages::OpenPvPHistory(bool isFromPvpTop) {
    OpenPvPHistory(isFromPvpTop, Bind(&PvPPages::OnClickBackButtonPvP));
}

// `back` is taken by value because `OnClickBackButtonPvP` passes `_backHistoryCallback` itself,
// the field that is assigned here.
void PvPPages::OpenPvPHistory(bool isFromPvpTop, Callback<void()> back) {
    // One copy stays here and the other moves into the page. From a ranking opened out of the
    // history, the kept one lets the history open again with the way back that it had before.
    _backHistoryCallback = back;
    if (!_history) {
        return;
    }
    Sound().PlaySeWindowOpen();
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().TransitTo(transit::PvP_PvPHistory);
    }
    _history->SetData(std::move(back), Bind(&PvPPages::OpenRankingDialog), isFromPvpTop);
}

void PvPPages::OnClickBackButtonPvP() {
    // Which page is open is read from the scene, as this one way back serves several pages and
    // gets no hint of the caller.
    const bool ranking = _ranking && _ranking->object().activeInHierarchy();
    const bool history = _history && _history->object().activeInHierarchy();
    PvPDataInfo& pvp = PvP();
    // A value of -1 means that no past season is selected. With 12 in it, going back from the
    // ranking clears it and shows the history; a later way back from a ranking finds -1 and leads
    // to the PvP top.
    if (ranking && pvp.CurrentSelectHistoryPvPId != -1) {
        // Cleared before the history opens, or the next ranking closed would lead to the history
        // again, wherever it was opened from.
        pvp.CurrentSelectHistoryPvPId = -1;
        return OpenPvPHistory(false, _backHistoryCallback);
    }
    const bool rewards = _reward && _reward->object().activeInHierarchy();
    // The area dialog uses this way back as well; with none of these three pages open, no cancel
    // sound is played here.
    if (ranking || history || rewards) {
        Sound().PlaySeCancel();
    }
    ChangeQuestMode(QuestMode::PvP);
}

void PvPPages::OpenCradleBonusAfterDialog(const Response_pvp_treasure_open::OpenTreasure& treasureIcon) {
    if (!_cradleBonusAfterDialog) {
        return;
    }
    // Closing the dialog enters the PvP mode again, which opens the top anew.
    _cradleBonusAfterDialog->Open([] { ChangeQuestMode(QuestMode::PvP); });
    // Inactive objects are searched too, so the content is found even if it is not active yet
    // after `Open`.
    if (const auto dialog = _cradleBonusAfterDialog->object().GetComponentInTree<PvPNewZoDialog>(Include::Inactive)) {
        dialog->SetData(&treasureIcon, 0, 0);
    }
}

bool PvPPages::CloseCradleBonusAfterDialog() {
    if (!_cradleBonusAfterDialog || !_cradleBonusAfterDialog->IsShown()) {
        // The result tells the back action whether a dialog took the key. On false the action goes
        // on to the top's own way back, so a missing or hidden dialog must not return true.
        return false;
    }
    _cradleBonusAfterDialog->onClickClose();
    return true;
}

namespace {

// The PvP top and its opponents, modes of the quest hub.
// The top's back key closes the next cradle shown over it first. A return to the home scene into the top goes
// through the invasion's state, to the player's season; a link may jump here. The hub top's door asks for the top's
// data again, and the past seasons may be opened from the invasion's lists.
const QuestModeEntry::Maker
    pvpMode(PagesMode<PvPPages>({
                                    .mode = QuestMode::PvP,
                                    .back =
                                        [] {
                                            // The entry is built during static initialization, so
                                            // it cannot hold the pages; they are looked up each
                                            // time the key is used.
                                            const Ref<PvPPages> pages = PvPPages::InScene();
                                            if (pages && !pages->CloseCradleBonusAfterDialog()) {
                                                pages->OnClickBackTop();
                                            }
                                        },
                                    .eventHub = EventCategory::PvPEvent,
                                    .returnTo =
                                        [] {
                                            // Without a navigator of the invasion the return does
                                            // nothing.
                                            if (InvasionNavigator::IsExist()) {
                                                InvasionNavigator::Instance().TransitToInvasion(EventCategory::PvPEvent,
                                                                                                PvP().pvpId, 0);
                                            }
                                        },
                                    .jumpable = true,
                                    .door = HubDoor::PvP,
                                    .enter = &PvPPages::OnClickOpenPvP,
                                    .history =
                                        [](Callback<void()> back) {
                                            // The caller's way back replaces the usual one to the
                                            // PvP top, so a history opened from another list can
                                            // return there. The `false` says that it was not
                                            // opened from the top.
                                            if (const Ref<PvPPages> pages = PvPPages::InScene()) {
                                                pages->OpenPvPHistory(false, std::move(back));
                                            }
                                        },
                                },
                                &PvPPages::HasTop, &PvPPages::OpenPvPTop));
// The opponents lead back to the party selection that they were reached from.
const QuestModeEntry::Maker pvpEnemySelectMode(PagesMode<PvPPages>(
    {.mode = QuestMode::PvPEnemyPlayerSelect, .back = [] { ChangeQuestMode(QuestMode::PartySelect); }},
    &PvPPages::HasEnemySelect, &PvPPages::OpenPvPEnemySelect));

} // namespace
} // namespace drevan
