/*
 * Labels the two buttons once at the start, then takes their actions and the badge state from
 * Initialize. UpdateStatus can refresh the badge alone later.
 */
#include "invasion/rankings/ranking_button_obj.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "ui/widgets/badge.h"

namespace drevan {

SCHEMA(RankingButtonObj, FIELDS(rankingButtonText, historyButtonText, rankingButton, historyButton, reachedRewardBadge),
       HANDLERS(OnClickRankingButton, OnClickHistoryButton));

void RankingButtonObj::OnBegin() {
    // SharedInvasion() is tested first, so without it Invasion() is not called and the ordinary
    // label is used.
    const bool preparing = SharedInvasion() && Invasion().IsPreparation();
    rankingButtonText->SetText(Localize(preparing ? "HO_RNK_34" : "HO_INV_COM_37"));
    historyButtonText->SetText(Localize("HO_PVP_REC_01"));
}

void RankingButtonObj::Initialize(int reachedRewardCount, Callback<void()> ranking, Callback<void()> history) {
    rankingCallback = std::move(ranking);
    historyCallback = std::move(history);
    // The click handlers call their action without testing it, so an empty one has to leave its
    // button disabled.
    rankingButton->SetInteractable(bool(rankingCallback));
    historyButton->SetInteractable(bool(historyCallback));
    UpdateStatus(reachedRewardCount);
}

void RankingButtonObj::UpdateStatus(int reachedRewardCount) {
    // Passes whether rewards wait, not how many: 3 gives true, 0 gives false.
    reachedRewardBadge->SetData(reachedRewardCount > 0);
}

void RankingButtonObj::OnClickRankingButton() {
    Sound().PlaySeOk();
    const auto ranking = rankingCallback;
    ranking();
}

void RankingButtonObj::OnClickHistoryButton() {
    Sound().PlaySeOk();
    const auto history = historyCallback;
    history();
}

} // namespace drevan
