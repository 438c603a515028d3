/*
 * Shows the list of past events and opens the ranking of the one tapped. Entering the screen
 * stores the back and pick callbacks and then builds the rows, which get the pick callback once
 * the scroll has its data. A tap passes the row's event id to SelectPastInvasion, which prepares
 * the ranking window and asks the shared pages for that event's data.
 */
#include "invasion/rankings/ranking_history.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/ranking_pages.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_screens.h"
#include "ui/pages/modes/invasion.h"

namespace drevan {

SCHEMA(RankingHistoryInfiniteScrollItem, FIELDS(_nameText), HANDLERS(OnClickButton));
SCHEMA(RankingHistoryInfiniteScroll);
SCHEMA(RankingHistory, FIELDS(_infiniteScroll, _emptyObj), HANDLERS(OnClickClose));

std::string RankingHistoryInfiniteScrollItem::NameText(const InvasionRankingHistoryData& data) {
    const auto local = [](int utc) { return DateTimeExtensions::ParseYMD(TimeManager::CalcTimeDifference(utc)); };
    return Format("{0}\n{1} - {2}", data.invasionName, local(data.releaseUtcTime), local(data.expireUtcTime));
}

void RankingHistoryInfiniteScrollItem::UpdateContent(const InvasionRankingHistoryData& data,
                                                     Callback<void(int)> onClick,
                                                     Callback<void(InvasionRankingHistoryData)> onClickData) {
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void RankingHistoryInfiniteScrollItem::SetData(const InvasionRankingHistoryData& data) {
    _data = data;
    _nameText->SetText(NameText(data));
}

void RankingHistoryInfiniteScrollItem::OnClickButton() {
    // Works on a copy, so the callable stays alive even if the call leads to `_buttonCallback`
    // being replaced. A row without a callback ignores the tap.
    if (const auto pick = _buttonCallback) {
        pick(_data.invasionId);
    }
}

void RankingHistoryInfiniteScroll::SetData(std::vector<InvasionRankingHistoryData> datas,
                                           Callback<void(int)> onButtonClick) {
    if (datas.empty()) {
        ResetData();
        return;
    }
    InfiniteScrollEx::SetData(std::move(datas), {}, {}, false);
    // The callback goes to the row components themselves, so this has to follow SetData, and rows
    // created afterwards would not get it from here.
    for (const auto& item : items()) {
        if (const auto row = item->object().GetComponent<RankingHistoryInfiniteScrollItem>()) {
            row->SetCallback(onButtonClick);
        }
    }
}

bool RankingHistory::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionRankingHistory;
}

void RankingHistory::OnEnter(const std::vector<InvasionRankingHistoryData>& history, Slide) {
    TransitForScreen(*this, transit::Home_InvasionRankingHistory);
    PageNavigator::Instance().SetFooterActive(false);
    SetData(Bind([] { InvasionTop::ToInvasionTop(); }), Bind([this](int id) { SelectPastInvasion(id); }), history);
}

void RankingHistory::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

// The sound plays even when there are no pages to lead to.
void RankingHistory::SelectPastInvasion(int id) {
    Sound().PlaySeOk();
    if (!rankingPages) {
        return;
    }
    // The window is set up before the data is requested, so its target and change button already
    // belong to this event. If it is absent, the request is still made.
    if (const Ref<InvasionRankingWindow> alone = rankingPages->rankingAlone) {
        alone->SetTargetInvasion(id);
        alone->SetChangeCallback(alone->Bind([alone] { alone->ToForceReward(); }));
        alone->SetChangeButtonTag("HO_RNK_33");
    }
    rankingPages->SetRankingData(id, transit::Home_InvasionRanking);
}

// Both callbacks are stored before CreateList, which hands `_buttonCallback` to the rows. The
// scroll is reset even for an empty history, so old rows do not stay beside the empty notice.
void RankingHistory::SetData(Callback<void()> onBackCalback, Callback<void(int)> onButtonClick,
                             const std::vector<InvasionRankingHistoryData>& history) {
    _onBackCallback = std::move(onBackCalback);
    _buttonCallback = std::move(onButtonClick);
    _infiniteScroll->ResetData();
    _emptyObj->SetActive(history.empty());
    if (!history.empty()) {
        CreateList(history);
    }
}

void RankingHistory::CreateList(const std::vector<InvasionRankingHistoryData>& history) {
    _infiniteScroll->SetData(history, _buttonCallback);
}

// The close button comes through here too, so both ways out play the same sound and run the same
// callback.
void RankingHistory::BackKeyClose() {
    Sound().PlaySeCancel();
    if (const auto back = _onBackCallback) {
        back();
    }
}

void RankingHistory::OnClickClose() {
    BackKeyClose();
}

} // namespace drevan
