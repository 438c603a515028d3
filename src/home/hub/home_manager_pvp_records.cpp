/*
 * Opens the ranking, reward, history and cradle bonus pages of player-versus-player and decides
 * where their back button leads. The ranking dialog serves both as a plain ranking and as the
 * by-place reward page. OnClickBackButtonPvP tells the cases apart by which page is active and by
 * the history entry selected in the shared data, and it reopens the history with the callback
 * stored when that was last opened.
 */
#include "assets/sound/sound_manager.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_history.h"
#include "pvp/result/pvp_ranking_dialog.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "results/dialogs/result_dialog.h"
#include "ui/pages/modes/pvp.h"

namespace drevan {

void HomeManager::OpenRankingDialog(int pvpId) {
    if (!_pvpRankingDialog) {
        return;
    }
    Sound().PlaySeWindowOpen();
    HomeScene::Instance().TransitTo(transit::PvP_PvPRankingDialog);
    _pvpRankingDialog->SetData(pvpId, Bind(&HomeManager::OnClickBackButtonPvP));
}

void HomeManager::OpenPvPReward(int pvpId, int openTab) {
    const auto tab = static_cast<PvPReward::RewardType>(openTab);
    const bool byPlace = tab == PvPReward::RewardType::Ranking;
    // The ranking dialog is needed for every tab, since its shown flag is set below either way.
    // The reward page is needed only for tabs other than Ranking.
    if (!_pvpRankingDialog || (!byPlace && !_pvpReward)) {
        return;
    }
    // Both pages live under the mode of the rewards; only the one asked for takes it.
    _pvpRankingDialog->SetShownForRewards(byPlace);
    // The page can be missing here only when the ranking tab was asked for.
    if (_pvpReward) {
        _pvpReward->SetShownForRewards(!byPlace);
    }
    Sound().PlaySeWindowOpen();
    HomeScene::Instance().TransitTo(transit::PvP_Reward);
    if (byPlace) {
        _pvpRankingDialog->SetData(pvpId, Bind(&HomeManager::OnClickBackButtonPvP),
                                   PvPRankingDialog::RankingType::Reward);
    } else {
        _pvpReward->SetData(Bind(&HomeManager::OnClickBackButtonPvP), Bind(&HomeManager::OpenRankingDialog), tab, false,
                            pvpId);
    }
}

void HomeManager::OpenPvPHistory(bool isFromPvpTop) {
    OpenPvPHistory(isFromPvpTop, Bind(&HomeManager::OnClickBackButtonPvP));
}

void HomeManager::OpenPvPHistory(bool isFromPvpTop, Callback<void()> back) {
    // Stored even if the page is missing, and copied before the move below, because
    // OnClickBackButtonPvP uses it to reopen the history.
    _backHistoryCallback = back;
    if (!_pvpHistory) {
        return;
    }
    Sound().PlaySeWindowOpen();
    HomeScene::Instance().TransitTo(transit::PvP_PvPHistory);
    _pvpHistory->SetData(std::move(back), Bind(&HomeManager::OpenRankingDialog), isFromPvpTop);
}

void HomeManager::OpenCradleBonusAfterDialog(const Response_pvp_treasure_open::OpenTreasure& treasureIcon) {
    if (!_pvpCradleBonusAfterDialog) {
        return;
    }
    _pvpCradleBonusAfterDialog->Open(Bind([this] { ChangeQuestMode(QuestMode::PvP, true); }));
    // Include::Inactive widens the search to objects that aren't active, so the dialog can be
    // filled even if it isn't showing yet.
    if (const auto dialog =
            _pvpCradleBonusAfterDialog->object().GetComponentInTree<PvPNewZoDialog>(Include::Inactive)) {
        dialog->SetData(&treasureIcon, 0, 0);
    }
}

void HomeManager::OnClickBackButtonPvP() {
    // Which pages are active is read before the mode changes, as the change may alter it.
    const bool ranking = _pvpRankingDialog && _pvpRankingDialog->object().activeInHierarchy();
    const bool history = _pvpHistory && _pvpHistory->object().activeInHierarchy();
    PvPDataInfo& pvp = PvP();
    // An id other than -1 means the ranking belongs to a history entry, so back leads to the
    // history. The id is reset first; otherwise the next ranking opened from elsewhere would lead
    // there too.
    if (ranking && pvp.CurrentSelectHistoryPvPId != -1) {
        pvp.CurrentSelectHistoryPvPId = -1;
        return OpenPvPHistory(false, _backHistoryCallback);
    }
    const bool rewards = _pvpReward && _pvpReward->object().activeInHierarchy();
    // The area dialog shares this callback, and with none of these three pages active it gets no
    // cancel sound here.
    if (ranking || history || rewards) {
        Sound().PlaySeCancel();
    }
    ChangeQuestMode(QuestMode::PvP, true);
}

} // namespace drevan
