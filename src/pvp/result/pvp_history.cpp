/*
 * Shows the past PvP seasons and, in a separate dialog, the opponents of a matching. PvPHistory
 * takes the season list from its kept answer or from the server, and both ways meet in
 * ResponsePvPHistory, which fills the scroll. The chosen action travels from the page through the
 * scroll to the row, where OnClickButton records the season id and then calls it.
 */
#include "pvp/result/pvp_history.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "shell/header/marquee.h"
#include "ui/pages/modes/pvp.h"

namespace drevan {

SCHEMA(PvPHistoryItem, FIELDS(_nameText), HANDLERS(OnClickButton));
SCHEMA(PvPHistoryInfiniteScrollItem, FIELDS(historyItem));
SCHEMA(PvPHistoryInfiniteScroll);
SCHEMA(PvPHistory, FIELDS(_infiniteScroll), OPTIONAL_FIELDS(_emptyText));
SCHEMA(SelectEnemyDialog, FIELDS(_pvpEnemyPlayerListItemTemplate, _pvpEnemyPlayerListRoot));

std::string PvPHistoryItem::PeriodText(const PvpHistoryData& data) {
    // Both ends of the span pass through the same conversion, from UTC to the device's time and
    // then to a date, so they stay comparable.
    const auto local = [](int utc) { return DateTimeExtensions::ParseYMD(TimeManager::CalcTimeDifference(utc)); };
    return Format("{0}\n{1} - {2}", data.pvpName, local(data.releaseUtcTime), local(data.expireUtcTime));
}

void PvPHistoryItem::SetData(const PvpHistoryData& data) {
    _data = data;
    _nameText->SetText(PeriodText(data));
}

void PvPHistoryItem::OnClickButton() {
    // Without an action the tap is dropped before the selected season is changed.
    if (!_buttonCallback) {
        return;
    }
    // The id is stored before the call, so the action already finds the new selection in PvP().
    PvP().CurrentSelectHistoryPvPId = _data.pvpId;
    _buttonCallback(_data.pvpId);
}

void PvPHistoryInfiniteScrollItem::UpdateContent(const PvpHistoryData& data, Callback<void(int)> onClick,
                                                 Callback<void(PvpHistoryData)> onClickData) {
    historyItem->SetData(data);
    // The lambda holds its own copy of the season, because the reference may not outlive this
    // call. Without an action an empty callback is set, which clears what a reused row had before.
    historyItem->SetCallback(onClickData ? Callback<void(int)>([onClickData, data](int) { onClickData(data); })
                                         : Callback<void(int)>());
    // The callbacks are moved away only here, after onClickData has been tested and copied above.
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void PvPHistoryInfiniteScroll::SetData(std::vector<PvpHistoryData> datas, Callback<void(int)> onButtonClick) {
    // It stays empty when no action was given, and the rows test for exactly that.
    Callback<void(PvpHistoryData)> choose;
    if (onButtonClick) {
        choose = [onButtonClick](const PvpHistoryData& season) { onButtonClick(season.pvpId); };
    }
    InfiniteScrollEx<PvpHistoryData>::SetData(std::move(datas), {}, std::move(choose), false);
}

void PvPHistory::SetData(Callback<void()> onBackCalback, Callback<void(int)> onButtonClick, bool isFromPvpTop) {
    _onBack = std::move(onBackCalback);
    _buttonCallback = std::move(onButtonClick);
    // The old rows go at once, so they do not stand there while the request is under way.
    _infiniteScroll->ResetData();
    // The kept answer serves only openings from elsewhere; coming from the PvP top always asks the
    // server again.
    if (_cashRes && !isFromPvpTop) {
        return ResponsePvPHistory(_cashRes);
    }
    PvPDataInfo::RequestPvPHistory(Bind(&PvPHistory::ResponsePvPHistory));
}

void PvPHistory::ResponsePvPHistory(std::shared_ptr<Response_pvp_history> res) {
    _cashRes = std::move(res);
    CreateList(_cashRes->pvpInfo);
}

void PvPHistory::CreateList(const std::vector<PvpHistoryData>& data) {
    _infiniteScroll->SetData(data, _buttonCallback);
    if (_emptyText) {
        _emptyText->SetActive(data.empty());
    }
}

void PvPHistory::Open() {
    Super::Open();
    Marquee::Disable();
}

bool PvPHistory::isOnTransitMode(TransitMode mode) const {
    return mode == transit::PvP_PvPHistory;
}

void PvPHistory::BackKeyClose() {
    Sound().PlaySeCancel();
    if (_onBack) {
        _onBack();
    }
}

void SelectEnemyDialog::SetData(const std::vector<OpponentData>& opponents,
                                Callback<void(int, const OpponentData&)> onSelectCallBack) {
    // Counts the rows in use, not the place in the opponents list. If the second of three
    // opponents has no units, the first gets row 0 and the third gets row 1, and those are the
    // numbers handed to SetData.
    size_t filled = 0;
    for (const OpponentData& opponent : opponents) {
        // A deck of empty places is no deck: the opponent is left out, as on the first match's page.
        if (opponent.GetUnits().empty()) {
            continue;
        }
        // Rows are only ever added, and filled cannot pass their number, so equality means that
        // the next row does not exist yet.
        if (filled == _pvpEnemyPlayerListItem.size()) {
            const Ref<SceneObject> row = Instantiate(_pvpEnemyPlayerListItemTemplate, _pvpEnemyPlayerListRoot);
            row->SetLocalPosition(Vec3(0));
            row->SetLocalScale(Vec3(1));
            _pvpEnemyPlayerListItem.push_back(row->GetComponentInTree<PvPEnemyPlayerListItem>(Include::Inactive));
        }
        const Ref<PvPEnemyPlayerListItem>& item = _pvpEnemyPlayerListItem[filled];
        // A reused row may have been hidden by an earlier, shorter list.
        item->object().SetActive(true);
        item->SetData(int(filled), opponent, onSelectCallBack);
        ++filled;
    }
    // Rows of an earlier, longer list would offer opponents that this matching did not.
    for (size_t i = filled; i < _pvpEnemyPlayerListItem.size(); ++i) {
        _pvpEnemyPlayerListItem[i]->object().SetActive(false);
    }
}

size_t SelectEnemyDialog::shownRows() const {
    return size_t(
        std::ranges::count_if(_pvpEnemyPlayerListItem, [](const auto& row) { return row->object().active(); }));
}

} // namespace drevan
