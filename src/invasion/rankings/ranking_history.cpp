#include "invasion/rankings/ranking_history.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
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
    for (const auto& item : items()) {
        if (const auto row = item->object().GetComponent<RankingHistoryInfiniteScrollItem>()) {
            row->SetCallback(onButtonClick);
        }
    }
}

bool RankingHistory::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionRankingHistory;
}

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
