/*
 * Fills two pages, the ranking of one battle and the list of past battles, together with the rows
 * they scroll. Each page's SetData stores its callbacks, empties the list and sends a request;
 * when the answer comes, the list is filled first and the end callback then moves the navigator to
 * the page. A failed request therefore leaves the page that was showing. The ranking keeps its
 * answers per tab and draws the one that m_CurrentTab names, and its requests use the battle id
 * from SetData, so SetData has to come before any tab or reward tap.
 */
#include "areafight/lobby/rankings/area_fight_rankings.h"

#include "units/party/practice_match_item.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "api/user_auth_info.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "invasion/header/invasion_header.h"
#include "invasion/scene/invasion_navigator.h"
#include "shell/header/marquee.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/page_navigator.h"
#include "units/master/master_data_holder.h"
#include "units/params/area_fight_chara_param.h"

namespace drevan {

// All but m_MyUserImage are members of the shared row base, which has no schema of its own here.
// m_RankRoot is optional, so a row may come without it.
SCHEMA(AreaFightRankingInfiniteScrollItem,
       FIELDS(m_UserName, m_RatePoint, m_Record, m_Rank, m_UnitIconCreate, m_MyUserImage), OPTIONAL_FIELDS(m_RankRoot),
       HANDLERS(OnClickDataItem));
SCHEMA(AreaFightRankingInfiniteScroll);
SCHEMA(AreaFightRankingTop, FIELDS(m_TitleText, m_TermText, m_YourRankText, m_InfiniteScroll, m_EmptyRoot),
       HANDLERS(OnClickTab, OnClickReward, OnClickBack));
SCHEMA(AreaFightRankingHistoryInfiniteScrollItem, FIELDS(m_NameText), HANDLERS(OnClickButton));
SCHEMA(AreaFightRankingHistoryInfiniteScroll);
SCHEMA(AreaFightRankingHistory, FIELDS(m_InfiniteScroll, m_EmptyRoot));

namespace {

// A term's times keep their fixed form, "2027/01/13 15:00(UTC)": the device's own time with its zone's name.
std::string LocalTime(int utc) {
    return DateTimeExtensions::ParseYMD(TimeManager::CalcTimeDifference(utc));
}

/// Hides the invasion's header and the header's notice line, as every ranking page does.
void HideHeaders() {
    if (InvasionNavigator::IsExist()) {
        // The navigator can exist without a header, so the two are checked apart; the navigator's
        // own switch is turned off in either case.
        if (const auto header = InvasionNavigator::Instance().invasionHeader()) {
            header->SetTeamSelect();
        }
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Marquee::Disable();
}

/// A copy runs, since the page it leads to may give this one another back action.
void GoBack(const Callback<void()>& onBack) {
    // With no back action the press does nothing at all, not even the cancel sound.
    if (onBack) {
        Sound().PlaySeCancel();
        const auto back = onBack;
        back();
    }
}

} // namespace

AreaFightRanking::PackedRankingItem::PackedRankingItem(const Response_areafight_ranking& response) {
    int index = 0;
    for (const AreaFightOpponentUser& entry : response.ranking) {
        // A leader that the game data lacks leaves the row without its face, not the page unopened.
        auto leader = MasterData().masterUnitInfos.Find(entry.unitId)
                          ? std::make_shared<AreaFightLeaderParam>(entry.unitId)
                          : nullptr;
        // The index counts entries from 0, also those without a leader, so the third entry of the
        // answer gets 2 whatever place its standing states.
        Rankers.emplace_back(std::move(leader), entry.name, entry.userId, entry.player, index++);
    }
}

// The row of a standing.

template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::SetUserName(const std::string& name) {
    m_UserName->SetText(name);
}

// Writes the figures of a standing. The name and the unit are not touched, so a row has to set
// them itself.
template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::SetUserData(const AreaFightUserData& user) {
    SetRatingPoint(user.ratePoint);
    SetRecord(user.totalBattleCount, user.winCount);
    SetRank(user.ToPlaceString());
}

template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::SetRatingPoint(int points) {
    m_RatePoint->SetText(std::to_string(points));
}

// Battles come before wins, here and in the text's arguments: 12 battles with 7 wins pass as 12,
// 7. Both are int, so a swap would compile unnoticed.
template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::SetRecord(int battles, int wins) {
    m_Record->SetText(Localize("HO_CONFLICT_19", battles, wins));
}

// Takes the place as text and not as a number, so that a player without a place can show a
// placeholder in the same form.
template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::SetRank(const std::string& place) {
    m_Rank->SetText(Localize("HO_RNK_22", place));
}

template <class T>
void AreaFightUserViewInfiniteScrollItem<T>::OnClickDataItem() {
    if (m_OnClickDataItem) {
        Sound().PlaySeOk();
        // Data belongs to a base that depends on T, where a plain name is not looked up; hence
        // this->.
        m_OnClickDataItem(this->Data);
    }
}

// The setters' bodies stand in this file and not in the header, so every row type needs its
// instantiation here. A further type that lacks one would compile against the header and then fail
// to link. The second line is also why the practice item's header is included above.
template class AreaFightUserViewInfiniteScrollItem<AreaFightRanking::RankingItem>;
template class AreaFightUserViewInfiniteScrollItem<PracticeMatch::MatchItem>;

void AreaFightRankingInfiniteScrollItem::SetData(const AreaFightRanking::RankingItem& data) {
    SetUnit(data.LeaderData(), {}, {});
    SetUserName(data.Name());
    SetUserData(data.UserData());
    // Set both ways, so a row that is given another ranker's entry loses the mark again.
    m_MyUserImage->SetActive(data.UserId() == QvApi::AuthInfo().longUserId());
}

// The ranking page.

bool AreaFightRankingTop::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_AreaFightRankingTop;
}

// Opens the page for one battle. The current tab is not reset: a page opened again asks for the
// tab it showed last, and DefaultTab applies just to the first opening.
void AreaFightRankingTop::SetData(int areafightId, Callback<void()> onBack) {
    _onBack = std::move(onBack);
    _areaFightId = areafightId;
    // Kept answers are keyed by tab alone and not by battle, so those of the battle shown before
    // must go first.
    ResetRankingList();
    m_InfiniteScroll->ResetData();
    RequestRankingList(m_CurrentTab, Bind([] {
                           if (PageNavigator::IsExist()) {
                               PageNavigator::Instance().TransitTo(transit::Home_AreaFightRankingTop);
                           }
                       }));
}

// An answer without an end callback is dropped like a failed one, so a caller with nothing to do
// afterwards still has to pass a callback. The category is captured by value, which files the
// answer under the tab that was asked for and not under the one open when it arrives.
void AreaFightRankingTop::RequestRankingList(Category category, Callback<void()> endCallback) {
    QvApi::Call_areafight_ranking(
        Request_areafight_ranking(_areaFightId, category),
        Bind([this, category, endCallback](bool success, std::shared_ptr<Response_areafight_ranking> response) {
            if (!success || !endCallback) {
                return;
            }
            CreateRankingList(category, *response);
            endCallback();
        }));
}

void AreaFightRankingTop::CreateRankingList(Category category, const Response_areafight_ranking& response) {
    ResetRankingList(category);
    UpdateHeader(response);
    m_RankingDics[category] = AreaFightRanking::PackedRankingItem(response);
    // Set before UpdateRankingItems, which draws whatever tab this names. As the change waits for
    // the answer, a failed request leaves the old tab in place with its rows.
    m_CurrentTab = category;
    UpdateRankingItems();
}

// Runs for each answer of either tab, so changing tabs also refreshes the player's own place and
// the battle's name and term.
void AreaFightRankingTop::UpdateHeader(const Response_areafight_ranking& response) {
    m_OwnRanking = response.player;
    m_TitleText->SetText(response.areaFightName);
    m_TermText->SetText(Localize("HO_DIS_104", LocalTime(response.releaseUtcTime), LocalTime(response.expireUtcTime)));
    m_YourRankText->SetText(Localize("HO_RNK_22", m_OwnRanking.ToPlaceString()));
}

// Gives a copy. The lookup uses find and not the subscript, which would add an empty entry for a
// tab not yet answered and could not be used in a const method.
std::vector<AreaFightRanking::RankingItem> AreaFightRankingTop::CurrentRankingItems() const {
    const auto found = m_RankingDics.find(m_CurrentTab);
    return found == m_RankingDics.end() ? std::vector<AreaFightRanking::RankingItem>() : found->second.Rankers;
}

// Switches the empty notice in both directions, so it also disappears once a tab with rankers
// follows an empty one.
void AreaFightRankingTop::UpdateRankingItems() {
    const auto rankers = CurrentRankingItems();
    SetEnableEmpty(rankers.empty());
    if (rankers.empty()) {
        m_InfiniteScroll->ResetData();
    } else {
        SetRankingItems(rankers);
    }
}

// Searches from the front and gives a position in the vector, not a place: for users 40, 17 and
// 25, looking for 17 gives 1.
std::optional<int>
AreaFightRankingTop::TryGetMoveToRankingIndex(const std::vector<AreaFightRanking::RankingItem>& rankers,
                                              int64_t userId) {
    for (size_t i = 0; i < rankers.size(); ++i) {
        if (rankers[i].UserId() == userId) {
            return int(i);
        }
    }
    return std::nullopt;
}

void AreaFightRankingTop::SetRankingItems(const std::vector<AreaFightRanking::RankingItem>& rankers) {
    m_InfiniteScroll->SetData(rankers, {}, {}, false);
    // The scroll needs its rows before it can move to one, so this follows SetData. The optional
    // is tested and not the number inside it, so a player at index 0 still counts as found. A
    // player who is not in the list causes no move.
    if (const auto own = TryGetMoveToRankingIndex(rankers, QvApi::AuthInfo().longUserId())) {
        m_InfiniteScroll->SimpleMoveItemInRect(*own);
    }
}

// Draws a tab from the kept answers without asking the server; a tab that has none shows the empty
// notice.
void AreaFightRankingTop::SetRankingItems(Category category) {
    m_CurrentTab = category;
    UpdateRankingItems();
}

// A tap on the open tab ends here, without sound or request. Another tab is asked for again even
// when its answer is held, so its rows are fresh.
void AreaFightRankingTop::OnClickTab(int category) {
    const Category tab = Category(category);
    if (tab == m_CurrentTab) {
        return;
    }
    Sound().PlaySeOk();
    // The callback does nothing but must be there, as RequestRankingList drops the answer when it
    // is empty.
    RequestRankingList(tab, Bind([] {}));
}

void AreaFightRankingTop::OnClickReward() {
    Sound().PlaySeOk();
    // The id is the one given to SetData, so a past battle opened from the history shows its own
    // rewards.
    const std::string url =
        QvApi::MakeWebViewURL("info/areafight/areafightrankingreward", {{"areaFightId", std::to_string(_areaFightId)}});
    WebViewDialogManager::CreateCloseDialog(url, DialogSizeType::L, Localize("HO_CONFLICT_47"), "");
}

void AreaFightRankingTop::SetEnableEmpty(bool enable) {
    m_EmptyRoot->SetActive(enable);
}

void AreaFightRankingTop::Open() {
    HideHeaders();
    Super::Open();
}

// The base is not called: what happens to the page on back is left to the action given to SetData.
void AreaFightRankingTop::BackKeyClose() {
    GoBack(_onBack);
}

// The history.

std::string AreaFightRankingHistoryInfiniteScrollItem::NameText(const AreaFightHistory& data) {
    // The row's fixed form: the name over its term, one text.
    return Format("{0}\n{1} - {2}", data.areaFightName, LocalTime(data.releaseUtcTime), LocalTime(data.expireUtcTime));
}

void AreaFightRankingHistoryInfiniteScrollItem::UpdateContent(const AreaFightHistory& data, Callback<void(int)> onClick,
                                                              Callback<void(AreaFightHistory)> onClickData) {
    // The click callback is moved, but the data callback goes on as a copy, because this row keeps
    // it for OnClickButton below.
    Super::UpdateContent(data, std::move(onClick), onClickData);
    SetData(data);
    m_OnClickDataItem = std::move(onClickData);
}

void AreaFightRankingHistoryInfiniteScrollItem::SetData(const AreaFightHistory& data) {
    m_NameText->SetText(NameText(data));
}

void AreaFightRankingHistoryInfiniteScrollItem::OnClickButton() {
    Sound().PlaySeOk();
    if (m_OnClickDataItem) {
        m_OnClickDataItem(Data);
    }
}

bool AreaFightRankingHistory::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_AreaFightRankingHistory;
}

void AreaFightRankingHistory::SetData(Callback<void()> onBack, Callback<void(int)> onClick) {
    _onBack = std::move(onBack);
    m_OnSelectCallback = std::move(onClick);
    m_InfiniteScroll->ResetData();
    RequestHistoryList(Bind([] {
        if (PageNavigator::IsExist()) {
            PageNavigator::Instance().TransitTo(transit::Home_AreaFightRankingHistory);
        }
    }));
}

// Follows the same rule as the ranking's request: without an end callback the answer is dropped
// and the list stays as it was.
void AreaFightRankingHistory::RequestHistoryList(Callback<void()> endCallback) {
    QvApi::Call_areafight_pastareafightlist(
        Request_areafight_pastareafightlist(),
        Bind([this, endCallback](bool success, std::shared_ptr<Response_areafight_pastareafightlist> response) {
            if (!success || !endCallback) {
                return;
            }
            CreateHistoryList(*response);
            endCallback();
        }));
}

void AreaFightRankingHistory::CreateHistoryList(const Response_areafight_pastareafightlist& response) {
    SetEnableEmpty(response.areaFightList.empty());
    if (response.areaFightList.empty()) {
        m_InfiniteScroll->ResetData();
    } else {
        SetHistoryItems(response.areaFightList, false);
    }
}

void AreaFightRankingHistory::SetHistoryItems(const std::vector<AreaFightHistory>& histories, bool keepScroll) {
    // The list hands over the whole history entry; the page's OnClickDataItem then reduces it to
    // the battle's id.
    m_InfiniteScroll->SetData(histories, {}, Bind([this](AreaFightHistory history) { OnClickDataItem(history); }),
                              keepScroll);
}

void AreaFightRankingHistory::OnClickDataItem(const AreaFightHistory& history) {
    if (m_OnSelectCallback) {
        Sound().PlaySeOk();
        m_OnSelectCallback(history.areaFightId);
    }
}

void AreaFightRankingHistory::SetEnableEmpty(bool enable) {
    m_EmptyRoot->SetActive(enable);
}

void AreaFightRankingHistory::Open() {
    HideHeaders();
    Super::Open();
}

void AreaFightRankingHistory::BackKeyClose() {
    GoBack(_onBack);
}

} // namespace drevan
