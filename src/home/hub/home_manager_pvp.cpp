/*
 * Fills the top and opponent pages of player-versus-player with their callbacks and takes a chosen
 * or matched opponent through the server calls into the battle scene. Ordinary battles go through
 * PvPBattle, while exercises and escapes first ask the server for a match and take its first
 * opponent. Each path then asks for a start token, and only the answer to that asks for the battle
 * start. Once the start is answered, a tips fade is begun with the scene switch as its callback.
 * The category and the opponent are left in the shared PvP() data along the way.
 */
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "invasion/model/invasion_info.h"
#include "pvp/area/pvp_area_select.h"
#include "pvp/dialogs/pvp_dialog.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "pvp/server/pvp_battle_calls.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "pvp/top/pvp_top_manager.h"
#include "shell/shared_objects_scenes.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/transition_manager.h"

namespace drevan {
namespace {

using Category = PvPDataInfo::PvPBattleCategory;

} // namespace

// The page is tested before the transition is tried, so a hub without the page stays in its mode.
// A refused transition leaves the header, the footer and the page's callbacks as they were.
void HomeManager::OpenPvPTop() {
    HomeScene& home = HomeScene::Instance();
    if (!_pvpTop || !home.TransitTo(transit::PvP_PvPTop)) {
        return;
    }
    home.DispHeaderFooter(true);
    // The reward type travels as a plain int, which OpenPvPReward casts to PvPReward::RewardType,
    // so the numbers of both types must agree.
    _pvpTop->SetData(Bind(&HomeManager::OnPvPButton), Bind(&HomeManager::OnClickAreaSelectButton),
                     Bind(&HomeManager::OpenAreaInfoDialog), Bind(&HomeManager::OpenRankingDialog),
                     Bind([this](int pvpId, PvPTopManager::RewardType type) { OpenPvPReward(pvpId, int(type)); }),
                     Bind([this](bool isFromPvpTop) { OpenPvPHistory(isFromPvpTop); }));
}

void HomeManager::OpenPvPEnemySelect() {
    HomeScene& home = HomeScene::Instance();
    if (!_pvpEnemySelect || !home.TransitTo(transit::PvP_PvPEnemyPlayerSelect)) {
        return;
    }
    home.DispHeaderFooter(true);
    // The last callback returns to the top through the quest mode instead of calling OpenPvPTop
    // directly.
    _pvpEnemySelect->SetData(Bind(&HomeManager::OnClickBackButton), Bind(&HomeManager::SelectEnemyPlayer),
                             Bind([this] { ChangeQuestMode(QuestMode::PvP, true); }));
}

// The sound comes before the checks, so a tap that leads nowhere is still heard.
void HomeManager::OnPvPButton(PvPStatus status) {
    Sound().PlaySeOk();
    const InvasionInfo* invasion = SharedInvasion().get();
    // Without invasion data the count is 0, which ends the tap at the next test.
    const int souls = invasion ? invasion->invasionSoul.nowPvPTicket : 0;
    // std::atoi gives 0 for an empty or non-numeric level, and 0 < 0 is false, so zero souls need
    // their own test. With a level of "3", 2 souls stop here and 3 go on.
    if (souls == 0 || souls < std::atoi(PvP().pvpAssultLevel.c_str())) {
        return;
    }
    // Join goes straight to choosing a party; a player in another status has to pick an area
    // first.
    if (status == PvPStatus::Join) {
        PvPPartySelect();
    } else {
        ChangeQuestMode(QuestMode::PvPAreaSelect, true);
    }
}

void HomeManager::OnClickAreaSelectButton() {
    Sound().PlaySeOk();
    ChangeQuestMode(QuestMode::PvPAreaSelect, true);
}

void HomeManager::OpenAreaInfoDialog(int playerArea) {
    if (!_pvpAreaInfo) {
        return;
    }
    Sound().PlaySeWindowOpen();
    _pvpAreaInfo->Open(Bind(&HomeManager::OnClickBackButtonPvP), Bind(&HomeManager::OnClickBackButtonPvP),
                       transit::PvP_PvPAreaInfoDialog);
    // The area is handed over only after the dialog has been opened; if the component isn't found,
    // the dialog is left without it.
    if (const Ref<PvPAreaInfoDialog> content = _pvpAreaInfo->object().GetComponentInTree<PvPAreaInfoDialog>()) {
        content->SetData(playerArea);
    }
}

// The opponent must be stored before PvPBattle runs, because that method takes no argument and
// reads the user id from the shared data.
void HomeManager::SelectEnemyPlayer(int, const OpponentData& data) {
    Sound().PlaySeOk();
    PvP().pvpOpponentData = data;
    PvPBattle();
}

// Asks nothing, whatever the name suggests: the battle is requested at once against the opponent
// already held in PvP().
void HomeManager::OpenPvPConfirmSelectEnemyDiaog() {
    PvPBattle();
}

void HomeManager::PvPBattle() {
    PvPDataInfo& pvp = PvP();
    // The two branches have different types, so the conditional makes a temporary optional, which
    // the const reference keeps alive to the end of the method. Missing user data thus reads the
    // same as having no chain.
    const auto& chain = pvp.userData ? pvp.userData->player.chainBattleStatus : std::nullopt;
    // One win is enough: a winCount of 1 gives Continue, while 0 or no chain at all gives Normal.
    pvp.pvpBattleCategory = chain && chain->winCount >= 1 ? Category::Continue : Category::Normal;
    PvPBattleRequest(int(pvp.pvpBattleCategory), pvp.pvpOpponentData.userId, pvp.pvpAssultLevel);
}

// Shared by ordinary battles and exercises. The two requests are nested because the start call
// needs the token from the first answer.
void HomeManager::PvPBattleRequest(int categoryNumber, int64_t opponentUserId, const std::string& assultLevel) {
    const auto category = static_cast<Category>(categoryNumber);
    // The lambda holds copies, the level string included, since the answer may come after this
    // method has returned and its reference parameters are gone.
    PvPDataInfo::RequestPvPTokenCreate(
        category, PvPDataInfo::PvPTokenType::Start, std::nullopt,
        Bind([this, category, opponentUserId, assultLevel](std::shared_ptr<Response_pvp_token_create> token) {
            PvP().pvpToken = token->pvpBattleToken;
            PvPDataInfo::RequestPvPStartBattle(category, token->pvpBattleToken, std::nullopt,
                                               std::to_string(opponentUserId), assultLevel,
                                               Bind([this](std::shared_ptr<Response_pvp_startbattle>) {
                                                   FadePvPBattle();
                                                   HomeScene::PlayStartJingle();
                                               }));
        }));
}

// The scene switch is handed to the fade as a callback instead of being called on the next line,
// so the fade decides when it happens.
void HomeManager::FadePvPBattle() {
    TransitionManager::Instance().FadeOutTips(Tips::DispAreaAttr::Battle, HomeScene::FADE_TIME,
                                              Bind(&HomeManager::StartPvPBattle));
}

// The battle info is put into its player-versus-player state before the scene change is requested,
// so the next scene doesn't start from the earlier state.
void HomeManager::StartPvPBattle() {
    CurrentBattle().ToPVPBattle();
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::BattleStandby);
}

// Calls PvPBattleRequest directly, because PvPBattle would replace the Exercises category with
// Normal or Continue.
void HomeManager::SelectExercisesBattle() {
    Sound().PlaySeOk();
    PvP().pvpBattleCategory = Category::Exercises;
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

// Builds its own request chain because no level is sent here, and PvPBattleRequest takes the level
// as a string that can't be left out.
void HomeManager::StartEscapeBattle() {
    PvP().pvpBattleCategory = Category::Escape;
    PvPDataInfo::RequestPvPMatching(Category::Escape, Bind([this](std::shared_ptr<Response_pvp_matching> match) {
                                        // An empty list has no front() to read, so the method ends
                                        // before any token is requested.
                                        if (match->opponents.empty()) {
                                            return;
                                        }
                                        PvP().pvpOpponentData = match->opponents.front();
                                        // The id is turned into text now and captured by value, so
                                        // the later callbacks don't depend on the match answer
                                        // staying alive.
                                        const std::string opponent = std::to_string(match->opponents.front().userId);
                                        PvPDataInfo::RequestPvPTokenCreate(
                                            Category::Escape, PvPDataInfo::PvPTokenType::Start, std::nullopt,
                                            Bind([this, opponent](std::shared_ptr<Response_pvp_token_create> token) {
                                                PvPDataInfo::RequestPvPStartBattle(
                                                    Category::Escape, token->pvpBattleToken, std::nullopt, opponent,
                                                    std::nullopt,
                                                    Bind([this](std::shared_ptr<Response_pvp_startbattle>) {
                                                        FadePvPBattle();
                                                        HomeScene::PlayStartJingle();
                                                    }));
                                            }));
                                    }));
}

// The first lambda tests the same page that OpenPvPTop needs, and the second opens it. The bool
// passed to the opener is ignored.
const QuestModeEntry::Maker HomeManager::pvpMode(OwnMode(
    QuestMode::PvP, [](const HomeManager& hub) { return bool(hub._pvpTop); },
    [](HomeManager& hub, bool) { hub.OpenPvPTop(); }));
const QuestModeEntry::Maker HomeManager::pvpEnemySelectMode(OwnMode(
    QuestMode::PvPEnemyPlayerSelect, [](const HomeManager& hub) { return bool(hub._pvpEnemySelect); },
    [](HomeManager& hub, bool) { hub.OpenPvPEnemySelect(); }));

} // namespace drevan
