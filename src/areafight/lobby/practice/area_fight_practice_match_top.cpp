/*
 * Runs the page that lists opponents for a practice match, in tabs. Fetch asks the server for a
 * tab, keeps the answer in m_PracticeMatchDics and makes that tab current; DrawRows then filters,
 * sorts and shows what is kept, so going back to a loaded tab or changing the sort needs no
 * request. From a row the player can open the leader's details, or look at the opponent's
 * formation and confirm it, which hands the match to m_OnNext. SetData must come first: it
 * supplies the callbacks, drops old answers and moves to the page once the first answer has
 * arrived.
 */
#include "areafight/lobby/practice/area_fight_practice_match_top.h"

#include "areafight/deck/area_fight_decks.h"
#include "areafight/lobby/formation/formation_dialog.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "invasion/header/invasion_header.h"
#include "invasion/scene/invasion_navigator.h"
#include "lists/sorting/filter_sort_util.h"
#include "lists/sorting/item_list_filter_sort_dialog.h"
#include "lists/sorting/unit_filter_flg.h"
#include "shell/header/marquee.h"
#include "shell/list_filters.h"
#include "shell/shared_objects_filters.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/page_navigator.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/params/area_fight_chara_param.h"

namespace drevan {

SCHEMA(AreaFightPracticeMatchInfiniteScrollItem, FIELDS(m_UserName, m_RatePoint, m_Record, m_Rank, m_UnitIconCreate),
       OPTIONAL_FIELDS(m_RankRoot), HANDLERS(OnClickDataItem, OnClickItem));
SCHEMA(AreaFightPracticeMatchInfiniteScroll);
SCHEMA(AreaFightPracticeMatchTop, FIELDS(m_InfiniteScroll, m_EmptyRoot, m_EmptyText, m_SortButtonObj, m_SortButtonText),
       HANDLERS(OnClickTab, OnClickSort, OnClickBack));

std::shared_ptr<PlayerUnitInfo> PracticeMatchUtility::ExtractLeader(const ServerMatchItem& entry) {
    for (const AreaFightOpponentsDeckUnit& unit : entry.opponent.deckUnits) {
        // Positions arrive in the server's numbering and are converted before the comparison. A
        // unit id of 0 marks an empty position, so such an entry doesn't count as a leader.
        if (AreaFightPartyData::ServerPosConvert(unit.positionId) == int(PartyPosType::Leader) && unit.unitId != 0) {
            return std::make_shared<PlayerUnitInfo>(static_cast<const DeckUnitDetail&>(unit));
        }
    }
    return nullptr;
}

// An entry whose deck has nobody at its first place has no leader to show, nor a legion to lead the fight: it is
// left out of the list.
PracticeMatch::PackedMatchItem::PackedMatchItem(PracticeMatchUtility::MatchOpponent tab,
                                                const Response_areafight_practicematching& response) {
    for (size_t i = 0; i < response.users.size(); ++i) {
        if (const auto leader = PracticeMatchUtility::ExtractLeader(response.users[i])) {
            // The index is the place in the answer, not in Matches. If the second of three users
            // has no leader, the two entries kept have indices 0 and 2.
            Matches.emplace_back(tab, std::make_shared<AreaFightLeaderParam>(leader), response.users[i], int(i));
        }
    }
}

// A row.

void AreaFightPracticeMatchInfiniteScrollItem::SetData(const PracticeMatch::MatchItem& data) {
    const auto open = Bind([this](Ref<HomeUnitIcon>, HomeUnitIcon::Unit) { OnClickItem(); });
    // Both of the icon's callbacks end in OnClickItem, so the face opens the same details as the
    // row.
    SetUnit(data.LeaderData(), open, Bind([this](HomeUnitIcon::Unit) { OnClickItem(); }));
    SetUserName(data.OpponentData().name);
    SetUserData(data.UserData());
    // The field is optional, so a row layout may lack it. Tabs other than these two leave its
    // state as it was.
    if (m_RankRoot) {
        if (data.DispType == PracticeMatchUtility::MatchOpponent::Ranking) {
            m_RankRoot->SetActive(true);
        } else if (data.DispType == PracticeMatchUtility::MatchOpponent::Friend) {
            m_RankRoot->SetActive(false);
        }
    }
}

void AreaFightPracticeMatchInfiniteScrollItem::OnClickItem() {
    Sound().PlaySeOk();
    if (m_OnClickItem) {
        m_OnClickItem(Data.Index);
    }
}

// The page.

bool AreaFightPracticeMatchTop::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Home_AreaFightPracticeMatchTop;
}

void AreaFightPracticeMatchTop::SetData(Callback<void()> onBack, NextCallback onNext) {
    _onBack = std::move(onBack);
    m_OnNext = std::move(onNext);
    // Forgetting the answers makes this visit fetch afresh, and the rows of the previous visit are
    // cleared before the page appears.
    m_PracticeMatchDics.clear();
    m_InfiniteScroll->ResetData();
    // The tab last used is kept. The move to the page waits in the callback, so a failed request
    // leaves the player where they are.
    Fetch(m_CurrentTab, Bind([] {
              if (PageNavigator::IsExist()) {
                  PageNavigator::Instance().TransitTo(transit::Home_AreaFightPracticeMatchTop);
              }
          }));
}

void AreaFightPracticeMatchTop::Fetch(MatchOpponent tab, Callback<void()> end) {
    QvApi::Call_areafight_practice_matching(
        Request_areafight_practicematching(tab),
        Bind([this, tab, end](bool success, std::shared_ptr<Response_areafight_practicematching> response) {
            if (!success) {
                // Nothing has changed yet at this point: the old tab stays current with its rows,
                // and `end` is not called.
                return;
            }
            // The answer and the current tab are both set before drawing, because DrawRows looks
            // its rows up by m_CurrentTab.
            m_PracticeMatchDics[tab] = PracticeMatch::PackedMatchItem(tab, *response);
            m_CurrentTab = tab;
            DrawRows();
            UpdateSortButton();
            if (end) {
                end();
            }
        }));
}

std::vector<PracticeMatch::MatchItem> AreaFightPracticeMatchTop::CurrentPracticeMatch() const {
    const auto found = m_PracticeMatchDics.find(m_CurrentTab);
    // Returns a copy, so callers may sort or filter it without touching the kept answer. A tab not
    // yet loaded gives an empty list.
    return found == m_PracticeMatchDics.end() ? std::vector<PracticeMatch::MatchItem>() : found->second.Matches;
}

void AreaFightPracticeMatchTop::DrawRows() {
    std::vector<PracticeMatch::MatchItem> rows = CurrentPracticeMatch();
    const int filter = FiltersHub().filters.practiceMatchFriendFilter;
    if (IsSortFilterViewMode()) {
        const SaveData& save = SaveData::Get();
        FilterSortUtil::MatchItems records;
        for (const PracticeMatch::MatchItem& row : rows) {
            // The sorter works on shared pointers, so rows are copied into them here and back out
            // below. The kept answer retains the server's order.
            records.push_back(std::make_shared<PracticeMatch::MatchItem>(row));
        }
        rows.clear();
        for (const auto& row : FilterSortUtil::SetMatchFriendFilterSort(
                 records, UnitSortType(save.GetSort(SortedList::PracticeMatchFriend)), filter,
                 save.GetSortOrder(SortedList::PracticeMatchFriend))) {
            rows.push_back(*row);
        }
    }
    // A list can be empty because the filter removed every row, so this is tested after filtering,
    // and the text below depends on whether a filter is set.
    const bool empty = rows.empty() && IsDispEmpty();
    m_EmptyRoot->SetActive(empty);
    m_EmptyText->SetText(!IsDispEmpty()                                    ? ""
                         : filter == UnitFilterFlg::PracticeMatchFriendAll ? Localize("HO_TEA_FRD_48")
                                                                           : Localize("HO_TEA_FRD_51"));
    if (rows.empty()) {
        // Clears the rows of the tab or filter shown before; otherwise they would stay under the
        // empty message.
        m_InfiniteScroll->ResetData();
        return;
    }
    m_InfiniteScroll->SetData(rows, Bind([this](int index) { OnClickItem(index); }),
                              Bind([this](PracticeMatch::MatchItem match) { OnClickPracticeMatch(match); }), false);
}

void AreaFightPracticeMatchTop::UpdateSortButton() {
    // The button shows the saved sort type, so this has to run after a change of tab and after the
    // sort dialog closes.
    m_SortButtonObj->SetActive(IsSortFilterViewMode());
    if (IsSortFilterViewMode()) {
        m_SortButtonText->SetText(
            FilterSortUtil::GetSortTypeName(UnitSortType(SaveData::Get().GetSort(SortedList::PracticeMatchFriend))));
    }
}

void AreaFightPracticeMatchTop::OnClickTab(int opponent) {
    const MatchOpponent tab = MatchOpponent(opponent);
    if (tab == m_CurrentTab) {
        return;
    }
    Sound().PlaySeOk();
    // A loaded tab is switched at once. Otherwise m_CurrentTab changes only when the answer
    // arrives, inside Fetch.
    if (m_PracticeMatchDics.contains(tab)) {
        m_CurrentTab = tab;
        DrawRows();
        UpdateSortButton();
        return;
    }
    Fetch(tab, {});
}

void AreaFightPracticeMatchTop::OnClickSort() {
    Sound().PlaySeOk();
    if (const auto dialog = DialogManager::CreateItemListFilterSortDialog()) {
        dialog->SetUnitData(ItemListFilterSortDialog::ViewMode::PracticeMatchFriend,
                            Bind(&AreaFightPracticeMatchTop::CloseFilsterDialig));
    }
}

void AreaFightPracticeMatchTop::CloseFilsterDialig() {
    // The dialog passes nothing back: the button and the rows read the sort from the save data
    // again, and the rows read the filter from the hub.
    UpdateSortButton();
    DrawRows();
}

/// By the row's place in the answer, so that a sorted list still finds its row.
void AreaFightPracticeMatchTop::OnClickItem(int itemIndex) {
    for (const PracticeMatch::MatchItem& match : CurrentPracticeMatch()) {
        // Compared by Index, not by position in the list, since sorting and left-out entries make
        // the two differ.
        if (match.Index != itemIndex || !match.LeaderData() || !UnitPages::IsExist()) {
            continue;
        }
        const Ref<UnitDetail> detail = UnitPages::Instance().GetUnitDetailInstance();
        if (!detail) {
            return;
        }
        // The callback brings the player back to this page from the details. The data is set
        // before the transition, so the page opens already filled.
        detail->SetData(UnitDetail::CreateCharaParam(*match.LeaderData()), match.LeaderData(),
                        Bind([] { PageNavigator::Instance().TransitTo(transit::Home_AreaFightPracticeMatchTop); }),
                        UnitDetailMode::FriendUnit, UnitDetail::ViewTabMode::AreaFightStatus, true);
        PageNavigator::Instance().TransitTo(transit::Home_HomeUnitDetail);
        return;
    }
}

void AreaFightPracticeMatchTop::OnClickPracticeMatch(const PracticeMatch::MatchItem& match) {
    const auto deck = AreaFight::Party::CreateParty(match.OpponentData());
    // No party could be built from the opponent's data, so no dialog opens and the match can't be
    // chosen.
    if (!deck) {
        return;
    }
    FormationLeaders leaders;
    for (const AreaFightParty& legion : deck->units) {
        // The order of the legions is kept, because the dialog's view matches leaders to places by
        // index.
        leaders.push_back(legion.leader);
    }
    int formationId = match.OpponentData().formationId;
    if (const auto& leader = deck->GetUnit(PartyPosType::Leader).leader) {
        // Works on a new parameter object, so applying the supporters doesn't alter the leader
        // already in the list for the dialog.
        auto built = std::make_shared<AreaFightLeaderParam>(leader->unitInfo);
        built->ApplySupporters(deck->GetUnit(PartyPosType::Leader).supporter);
        // The leader, with supporters applied, may change which formation is shown, so they have
        // to be applied first. Without a leader the id from the server stands.
        formationId = built->GetEnemyFormation(formationId);
    }
    // The match is captured by value, since OK may be pressed long after the row's reference has
    // gone. The number passed by OK is ignored, as there is just one formation to confirm.
    DialogManager::CreateFormationDialog()->OpenEnemyFormation(EntangledInt(formationId), leaders,
                                                               Bind([this, match](int) {
                                                                   if (m_OnNext) {
                                                                       m_OnNext(match);
                                                                   }
                                                               }));
}

void AreaFightPracticeMatchTop::Open() {
    if (InvasionNavigator::IsExist()) {
        if (const auto header = InvasionNavigator::Instance().invasionHeader()) {
            header->SetTeamSelect();
        }
        // Close switches the header off again, so the two calls have to stay paired.
        InvasionNavigator::Instance().SetEnableInvasionHeader(true);
    }
    Marquee::Set(Localize("HO_CONFLICT_MARKER_06"));
    Super::Open();
}

void AreaFightPracticeMatchTop::Close() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Super::Close();
}

void AreaFightPracticeMatchTop::BackKeyClose() {
    if (_onBack) {
        Sound().PlaySeCancel();
        // Called through a copy, so the callback stays alive even if it leads to SetData replacing
        // _onBack while it runs. With no callback set, the back key does nothing and makes no
        // sound.
        const auto back = _onBack;
        back();
    }
}

} // namespace drevan
