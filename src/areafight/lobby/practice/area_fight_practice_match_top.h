#pragma once

#include "areafight/lobby/rankings/area_fight_rankings.h"
#include "ui/pages/transit_mode.h"
#include "units/party/practice_match_item.h"

#include <unordered_map>

namespace drevan {

namespace PracticeMatch {

/// The rows of one tab, in the answer's order.
struct PackedMatchItem {
    PackedMatchItem() = default;
    PackedMatchItem(PracticeMatchUtility::MatchOpponent tab, const Response_areafight_practicematching& response);

    std::vector<MatchItem> Matches;
};

} // namespace PracticeMatch

namespace PracticeMatchUtility {
/// The unit at the opponent's first place; none when that place is empty.
std::shared_ptr<PlayerUnitInfo> ExtractLeader(const ServerMatchItem& entry);
} // namespace PracticeMatchUtility

class AreaFightPracticeMatchInfiniteScrollItem : public AreaFightUserViewInfiniteScrollItem<PracticeMatch::MatchItem> {
public:
    void SetData(const PracticeMatch::MatchItem& data) override;
    void OnClickItem();

private:
    COMPONENT(AreaFightPracticeMatchInfiniteScrollItem, InfiniteScrollItem<PracticeMatch::MatchItem>);
};

class AreaFightPracticeMatchInfiniteScroll : public InfiniteScrollEx<PracticeMatch::MatchItem> {
private:
    COMPONENT(AreaFightPracticeMatchInfiniteScroll, InfiniteScrollEx<PracticeMatch::MatchItem>);
};

/// Practice opponents in tabs, friends first: a row's leader opens its detail, the row shows the opponent's formation,
/// and confirming it leads to the deck page and a practice fight that spends and reports nothing.
class AreaFightPracticeMatchTop : public HomeUIBase {
public:
    using MatchOpponent = PracticeMatchUtility::MatchOpponent;
    using NextCallback = Callback<void(const PracticeMatch::MatchItem&)>;
    static constexpr MatchOpponent DefaultTab = MatchOpponent::Friend;

    void SetData(Callback<void()> onBack, NextCallback onNext);
    void OnClickTab(int opponent);
    void OnClickSort();
    void CloseFilsterDialig();
    void OnClickItem(int itemIndex);
    void OnClickPracticeMatch(const PracticeMatch::MatchItem& match);
    bool IsSortFilterViewMode() const { return m_CurrentTab == MatchOpponent::Friend; }
    bool IsDispEmpty() const { return m_CurrentTab == MatchOpponent::Friend; }
    std::vector<PracticeMatch::MatchItem> CurrentPracticeMatch() const;
    MatchOpponent CurrentTab() const { return m_CurrentTab; }
    void OnClickBack() { BackKeyClose(); }

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode transitMode) const override;

private:
    COMPONENT(AreaFightPracticeMatchTop, HomeUIBase);
    void Fetch(MatchOpponent tab, Callback<void()> end);
    void DrawRows();
    void UpdateSortButton();

    Ref<AreaFightPracticeMatchInfiniteScroll> m_InfiniteScroll;
    Ref<SceneObject> m_EmptyRoot;
    Ref<Text> m_EmptyText;
    Ref<SceneObject> m_SortButtonObj;
    Ref<Text> m_SortButtonText;
    NextCallback m_OnNext;
    Callback<void()> _onBack;
    MatchOpponent m_CurrentTab = DefaultTab;
    std::unordered_map<MatchOpponent, PracticeMatch::PackedMatchItem, PracticeMatchUtility::MatchOpponentComparer,
                       PracticeMatchUtility::MatchOpponentComparer>
        m_PracticeMatchDics;
};

} // namespace drevan
