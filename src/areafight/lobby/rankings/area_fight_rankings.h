/*
 * Declares the rows, lists and pages for a legion battle's ranking and for the past battles, and
 * the row base that the practice lists share. A ranking answer is packed into RankingItem entries,
 * kept per tab by the page and handed to the scroll list. A row receives its entry through
 * UpdateContent, which stores the callbacks and then calls SetData to draw. The row base's text
 * setters are only declared here; their bodies are instantiated in the source file for the entry
 * types in use.
 */
#pragma once

#include "areafight/server/area_fight_calls.h"
#include "ui/lists/infinite_scroll_ex.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"

#include <map>

namespace drevan {

// A declaration is enough, as this header holds the type just by shared_ptr; code that makes or
// reads one needs its full header.
class AreaFightLeaderParam;
class Text;

namespace AreaFightRanking {

/// One ranker.
struct RankingItem {
    RankingItem() = default;
    RankingItem(std::shared_ptr<AreaFightLeaderParam> leader, std::string name, int64_t userId, AreaFightUserData user,
                int index)
        : Index(index), m_Leader(std::move(leader)), m_Name(std::move(name)), m_UserId(userId), m_UserData(user) {}

    const std::shared_ptr<AreaFightLeaderParam>& LeaderData() const { return m_Leader; }
    const std::string& Name() const { return m_Name; }
    int64_t UserId() const { return m_UserId; }
    const AreaFightUserData& UserData() const { return m_UserData; }

    // Position in the answer, counted from 0. The place to show is in m_UserData and may differ
    // from it.
    int Index = 0;
    // Null when the game data lacks the ranker's unit, so check it before reading from it.
    std::shared_ptr<AreaFightLeaderParam> m_Leader;
    std::string m_Name;
    int64_t m_UserId = 0;
    AreaFightUserData m_UserData;
};

/// One tab's rankers, in the server's order.
struct PackedRankingItem {
    // The page's map needs this: its subscript first makes an empty entry, to which the answer's
    // rankers are then assigned.
    PackedRankingItem() = default;
    explicit PackedRankingItem(const Response_areafight_ranking& response);

    std::vector<RankingItem> Rankers;
};

} // namespace AreaFightRanking

/// The row of one player's standing: a unit, the name, the rate points, the record and the place. The rankings and the
/// practice lists derive their rows from it.
template <class T>
class AreaFightUserViewInfiniteScrollItem : public InfiniteScrollItem<T> {
public:
    // The base gets copies of the callbacks, since both are moved into this row's fields right
    // after. SetData comes last, so a derived row finds its callbacks already in place when it
    // draws.
    void UpdateContent(const T& data, Callback<void(int)> onClick, Callback<void(T)> onClickData) override {
        InfiniteScrollItem<T>::UpdateContent(data, onClick, onClickData);
        m_OnClickItem = std::move(onClick);
        m_OnClickDataItem = std::move(onClickData);
        SetData(data);
    }
    // Runs each time the row is given an entry. An override should set every part it shows, or a
    // part left out keeps what the entry before it had.
    virtual void SetData(const T& data) = 0;

    // Makes the icon on first use and returns the same one afterwards, so a row that changes its
    // entry does not pile up icons. The search includes inactive objects, so an icon that starts
    // hidden is found too.
    Ref<HomeUnitIcon> UnitIcon() {
        if (!m_UnitIcon) {
            m_UnitIcon = m_UnitIconCreate->Create()->template GetComponentInTree<HomeUnitIcon>(Include::Inactive);
        }
        return m_UnitIcon;
    }
    void SetUnit(HomeUnitIcon::Unit unit, HomeUnitIcon::ClickCallback onClick, HomeUnitIcon::UnitCallback onLongPress) {
        UnitIcon()->SetSimpleData(std::move(unit), std::move(onClick), std::move(onLongPress));
    }
    void SetUserName(const std::string& name);
    void SetUserData(const AreaFightUserData& user);
    void SetRatingPoint(int points);
    void SetRecord(int battles, int wins);
    void SetRank(const std::string& place);
    void OnClickDataItem();

protected:
    Ref<Text> m_UserName;
    Ref<Text> m_RatePoint;
    Ref<Text> m_Record;
    Ref<Text> m_Rank;
    // Optional in the ranking row's schema, so test it before use.
    Ref<SceneObject> m_RankRoot;
    Ref<TemplateCreate> m_UnitIconCreate;
    // Empty until UnitIcon() first runs; go through that method and not through the field.
    Ref<HomeUnitIcon> m_UnitIcon;
    Callback<void(int)> m_OnClickItem;
    // Receives the whole entry. While it is empty, a tap on the row does nothing.
    Callback<void(T)> m_OnClickDataItem;
};

class AreaFightRankingInfiniteScrollItem : public AreaFightUserViewInfiniteScrollItem<AreaFightRanking::RankingItem> {
public:
    void SetData(const AreaFightRanking::RankingItem& data) override;

private:
    COMPONENT(AreaFightRankingInfiniteScrollItem, InfiniteScrollItem<AreaFightRanking::RankingItem>);

    // Shown on the row whose user id is that of the logged-in player.
    Ref<SceneObject> m_MyUserImage;
};

class AreaFightRankingInfiniteScroll : public InfiniteScrollEx<AreaFightRanking::RankingItem> {
private:
    COMPONENT(AreaFightRankingInfiniteScroll, InfiniteScrollEx<AreaFightRanking::RankingItem>);
};

namespace AreaFightRankingUtility {
// One type gives both equality and a hash, so it can fill both of those parameters of an unordered
// container, as the practice page does with its own comparer. Equal categories give equal hashes,
// which such a container requires.
struct CategoryComparer {
    bool operator()(Category a, Category b) const { return a == b; }
    size_t operator()(Category category) const { return size_t(category); }
};
} // namespace AreaFightRankingUtility

/// One legion battle's ranking in two tabs, the top rankers and those around the player, with the battle's name and
/// term and the player's own place.
class AreaFightRankingTop : public HomeUIBase {
public:
    using Category = AreaFightRankingUtility::Category;
    // The tab asked for when the page opens for the first time; later openings start from the tab
    // shown last.
    static constexpr Category DefaultTab = Category::Top;

    void SetData(int areafightId, Callback<void()> onBack);
    void RequestRankingList(Category category, Callback<void()> endCallback);
    void CreateRankingList(Category category, const Response_areafight_ranking& response);
    void UpdateHeader(const Response_areafight_ranking& response);
    void UpdateRankingItems();
    std::vector<AreaFightRanking::RankingItem> CurrentRankingItems() const;
    // Meant for a list with entries; UpdateRankingItems deals with the empty one and its notice.
    void SetRankingItems(const std::vector<AreaFightRanking::RankingItem>& rankers);
    void SetRankingItems(Category category);
    /// The first place of that user, or none.
    static std::optional<int> TryGetMoveToRankingIndex(const std::vector<AreaFightRanking::RankingItem>& rankers,
                                                       int64_t userId);
    void OnClickTab(int category);
    void OnClickReward();
    void OnClickBack() { BackKeyClose(); }
    // Drops the kept answers but not the rows on screen, which stay until the scroll is reset or
    // given new data.
    void ResetRankingList() { m_RankingDics.clear(); }
    // Erasing a tab that holds nothing is harmless.
    void ResetRankingList(Category category) { m_RankingDics.erase(category); }
    void SetEnableEmpty(bool enable);
    int AreaFightId() const { return _areaFightId; }
    Category CurrentTab() const { return m_CurrentTab; }

    void Open() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;

private:
    COMPONENT(AreaFightRankingTop, HomeUIBase);

    Ref<Text> m_TitleText;
    Ref<Text> m_TermText;
    Ref<Text> m_YourRankText;
    Ref<AreaFightRankingInfiniteScroll> m_InfiniteScroll;
    Ref<SceneObject> m_EmptyRoot;
    // Stays 0 until SetData; the ranking request and the reward page both send it.
    int _areaFightId = 0;
    // The player's own standing from the latest answer, whichever tab it was for. It is kept apart
    // from the rankers because the player need not be among them.
    AreaFightUserData m_OwnRanking;
    // Answers of one battle only, by tab; SetData empties it before another battle is asked for.
    std::map<Category, AreaFightRanking::PackedRankingItem> m_RankingDics;
    Category m_CurrentTab = DefaultTab;
    Callback<void()> _onBack;
};

class AreaFightRankingHistoryInfiniteScrollItem : public InfiniteScrollItem<AreaFightHistory> {
public:
    void UpdateContent(const AreaFightHistory& data, Callback<void(int)> onClick,
                       Callback<void(AreaFightHistory)> onClickData) override;
    void SetData(const AreaFightHistory& data);
    void OnClickButton();
    // Uses nothing of the row, so the text can be made without one.
    static std::string NameText(const AreaFightHistory& data);

private:
    COMPONENT(AreaFightRankingHistoryInfiniteScrollItem, InfiniteScrollItem<AreaFightHistory>);

    Ref<Text> m_NameText;
    Callback<void(AreaFightHistory)> m_OnClickDataItem;
};

class AreaFightRankingHistoryInfiniteScroll : public InfiniteScrollEx<AreaFightHistory> {
private:
    COMPONENT(AreaFightRankingHistoryInfiniteScroll, InfiniteScrollEx<AreaFightHistory>);
};

/// The past legion battles; choosing one opens its ranking.
class AreaFightRankingHistory : public HomeUIBase {
public:
    // onClick receives the id of the chosen battle, not its position in the list.
    void SetData(Callback<void()> onBack, Callback<void(int)> onClick);
    void RequestHistoryList(Callback<void()> endCallback);
    void CreateHistoryList(const Response_areafight_pastareafightlist& response);
    void SetHistoryItems(const std::vector<AreaFightHistory>& histories, bool keepScroll);
    void OnClickDataItem(const AreaFightHistory& history);
    void SetEnableEmpty(bool enable);

    void Open() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;

private:
    COMPONENT(AreaFightRankingHistory, HomeUIBase);

    Ref<AreaFightRankingHistoryInfiniteScroll> m_InfiniteScroll;
    Ref<SceneObject> m_EmptyRoot;
    // May be empty; choosing a battle then leads nowhere.
    Callback<void(int)> m_OnSelectCallback;
    Callback<void()> _onBack;
};

} // namespace drevan
