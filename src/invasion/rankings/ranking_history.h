#pragma once

#include "invasion/rankings/invasion_ranking_history_data.h"
#include "ui/lists/infinite_scroll_ex.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/screen_stack.h"
#include "ui/pages/transit_mode.h"

#include <memory>
#include <vector>

namespace drevan {

struct RankingPages;
class Text;

/// A past event: its name and term; a tap opens its ranking.
class RankingHistoryInfiniteScrollItem : public InfiniteScrollItem<InvasionRankingHistoryData> {
public:
    void UpdateContent(const InvasionRankingHistoryData& data, Callback<void(int)> onClick,
                       Callback<void(InvasionRankingHistoryData)> onClickData) override;
    void SetData(const InvasionRankingHistoryData& data);
    void SetCallback(Callback<void(int)> callback) { _buttonCallback = std::move(callback); }
    void OnClickButton();

    /// "{name}\n{start} - {end}" in local time.
    static std::string NameText(const InvasionRankingHistoryData& data);

private:
    COMPONENT(RankingHistoryInfiniteScrollItem, InfiniteScrollItem<InvasionRankingHistoryData>);

    Ref<Text> _nameText;
    InvasionRankingHistoryData _data;
    Callback<void(int)> _buttonCallback;
};

/// The past events, whose rows slide in one after another.
class RankingHistoryInfiniteScroll : public InfiniteScrollEx<InvasionRankingHistoryData> {
public:
    static constexpr float INTERVAL_DELAY = 0.1f;

    void SetData(std::vector<InvasionRankingHistoryData> datas, Callback<void(int)> onButtonClick);

private:
    COMPONENT(RankingHistoryInfiniteScroll, InfiniteScrollEx<InvasionRankingHistoryData>);
};

/// The ranking history: the events that are over, newest first. A screen entered with them, whose rows lead to
/// their rankings.
class RankingHistory : public HomeUIBase, public ScreenOf<std::vector<InvasionRankingHistoryData>> {
public:
    /// The ranking pages, that its rows lead to; handed once.
    void SetPages(std::shared_ptr<const RankingPages> pages) { rankingPages = std::move(pages); }
    bool ShowsMode(TransitMode mode) const override { return isOnTransitMode(mode); }
    void OnEnter(const std::vector<InvasionRankingHistoryData>& history, Slide slide) override;
    /// Back from a page that showed the footer (the menu does as it closes), it takes the whole screen again.
    void OnShownAgain() override;
    /// The ranking of an event of the history.
    void SelectPastInvasion(int id);

    void SetData(Callback<void()> onBackCalback, Callback<void(int)> onButtonClick,
                 const std::vector<InvasionRankingHistoryData>& history);
    void CreateList(const std::vector<InvasionRankingHistoryData>& history);
    void OnClickClose();

    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override;

private:
    COMPONENT(RankingHistory, HomeUIBase);

    Ref<RankingHistoryInfiniteScroll> _infiniteScroll;
    Ref<SceneObject> _emptyObj;
    Callback<void(int)> _buttonCallback;
    std::shared_ptr<const RankingPages> rankingPages;
};

} // namespace drevan
