/*
 * Checks the PvP record pages: medal and place rewards, the ranking, past seasons, the next
 * match's opponents and the cradle dialogs. The fixture makes season 1 the current one, so a
 * ranking opened for id 9 is a past season's. Replies are prepared with Answer before a page is
 * filled, the engine is stepped until the page has settled, and rows, texts and visible parts are
 * then read. Server counts tell whether a page asked again or used what it already had. Some tests
 * call static row builders or fill dialogs directly, without any request.
 */
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "invasion/event_fixture.h"
#include "invasion/lists/activity_list_windows.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "pvp/pvp_pages.h"
#include "pvp/result/pvp_cradle_dialogs.h"
#include "pvp/result/pvp_history.h"
#include "pvp/result/pvp_ranking_dialog.h"
#include "pvp/result/pvp_result_scene.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/tween.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

using State = PvPRewardData::RewardState;
using Tab = PvPRankingDialog::RankingType;

class PvpRecordsTest : public EventFixture {
protected:
    PvpRecordsTest() {
        // The ranking's page writes its line into the header's scrolling notice.
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
        // The season goes into the shared state first; Apply and then SetCurrentPvPInfo make it
        // the one the pages take as running.
        state.pvp.emplace();
        state.pvp->push_back(std::make_shared<PvpData>(
            PvpData{.pvpId = 1, .releaseUtcTime = Now() - 60, .expireUtcTime = TimeManager::PermanentTime}));
        Apply();
        pvp.SetCurrentPvPInfo();
    }

    /// A ranking of `count` players from place 1, the player among them at `mine` (none when -1).
    static std::string Ranking(int count, int mine, int myPlace) {
        // The others get user ids from 100 up, so they never clash with the player's 7.
        // Ranking(12, 4, 5) puts user 7 in the fifth row, at place 5. myRanking is written in any
        // case, so a player can have a place without being in the rows.
        std::string rows;
        for (int i = 0; i < count; ++i) {
            rows += fmt::format(R"({}{{"userId":{},"name":"P{}","place":{},"medals":{}}})", i ? "," : "",
                                i == mine ? 7 : 100 + i, i, i + 1, 1000 - i);
        }
        return fmt::format(R"("pvpName":"Season","ranking":[{}],"myRanking":{{"userId":7,"place":{}}})", rows, myPlace);
    }

    // Opens the ranking page on a prepared reply. It waits for the first row or, since an empty
    // ranking has none, for the tally state.
    Ref<PvPRankingDialog> OpenRanking(int pvpId, const std::string& answer) {
        Answer("pvp/ranking", answer);
        const Ref<PvPRankingDialog> page = Make<PvPRankingDialog>("pvp/result/ranking_page");
        page->object().SetActive(true);
        page->SetData(pvpId, {});
        // The place pictures load first, then the ranking is asked for.
        StepUntil([&] { return !page->rows().empty() || page->isAggregate(); });
        Settle();
        return page;
    }

    /// Sets a field of the schema as a layout would.
    static void Wire(const Ref<Component>& component, std::string_view name, const Ref<Component>& value) {
        const Field* field = component->schema().FindField(name);
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_TRUE(field) << name;
        ASSERT_TRUE(field->type->setReference(field->In(component->schemaData()), value.life().target())) << name;
    }

    static bool Shown(const Ref<Component>& page, const char* name) {
        return Ref<SceneObject>(page->object())->FindInTree(name)->activeInHierarchy();
    }

    PvPDataInfo& pvp = PvP();
};

TEST_F(PvpRecordsTest, TheMedalRewardsMarkWhatIsReachedAndTheNextTarget) {
    Response_pvp_reachedRewardList list;
    for (const int medals : {500, 1000, 2000, 3000}) {
        list.reachedRewardList.push_back({.medals = medals});
    }
    // 1234 passes 500 and 1000; the row of 2000 is the next target, with 2000 - 1234 = 766 to go.
    list.myMedals = 1234;
    PvPReward::ArrivalRows made = PvPReward::MakeArrivalRows(list);
    std::vector<State> states;
    for (const auto& row : made.rows) {
        states.push_back(row.state);
    }
    EXPECT_EQ(states, (std::vector{State::Completed, State::Completed, State::UserPosition, State::Default}));
    EXPECT_EQ(made.userIndex, 2);
    EXPECT_EQ(made.nextMedals, 766);

    // Exactly 3000 reaches the last row, so no row is the next target and the index falls back to
    // the last one, 3.
    list.myMedals = 3000;
    made = PvPReward::MakeArrivalRows(list);
    EXPECT_TRUE(std::ranges::all_of(made.rows, [](const auto& row) { return row.state == State::Completed; }));
    EXPECT_EQ(made.nextMedals, 0);
    EXPECT_EQ(made.userIndex, 3) << "the scroll goes to the last";
}

TEST_F(PvpRecordsTest, ARewardRowShowsItsRangeAndOnlyTheSlotsItFills) {
    const auto header = [](int min, int max) {
        return PvPRewardItem::HeaderText({.type = PvPRewardData::RewardType::Ranking, .maxRank = max, .minRank = min});
    };
    // A range with equal ends is written as a single place.
    EXPECT_EQ(header(3, 3), "No. 3");
    EXPECT_EQ(header(11, 20), "No. 11 to 20");

    std::vector<PvPRewardData> rows = PvPReward::MakeRankingRows(
        {.rankingRewardList = {{.minPlace = 1, .maxPlace = 1}, {.minPlace = 2, .maxPlace = 10}}});
    // Place 0 lies in no range. Place 4 lies in 2 to 10, the row at index 1, and the call marks
    // that row in place, which is why it later shows "mine".
    EXPECT_EQ(PvPReward::MarkRankRange(rows, 0), -1);
    EXPECT_EQ(PvPReward::MarkRankRange(rows, 4), 1);
    EXPECT_EQ(rows[1].state, State::UserPosition);

    const Ref<PvPRewardItem> row = Make<PvPRewardItem>("pvp/result/reward_row");
    // Two rewards fill slots 0 and 1 and leave slot 2 hidden.
    rows[1].rewards = {{.itemCategory = 4, .amount = 500}, {.itemCategory = 5, .amount = 20}};
    row->SetData(rows[1]);
    EXPECT_TRUE(Shown(row, "slot1"));
    EXPECT_FALSE(Shown(row, "slot2"));
    EXPECT_TRUE(Shown(row, "mine"));
    EXPECT_EQ(TextOf(Ref<SceneObject>(row->object()), "count0"), "500");
}

TEST_F(PvpRecordsTest, TheRewardsPageFetchesEachTabOnceAVisit) {
    const Ref<PvPReward> page = Make<PvPReward>("pvp/result/reward_page");
    page->object().SetActive(true);
    Answer("pvp/rewardlist/reached", R"("myPlace":0,"myMedals":0,"reachedRewardList":[{"medals":100}])");
    page->SetData({}, {}, PvPReward::RewardType::Arrival, false, 1);
    Settle();
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "now"), "-") << "a player who has not taken part";
    Answer("pvp/rewardlist/ranking", R"("myPlace":0,"rankingRewardList":[{"minPlace":1,"maxPlace":3}])");
    page->ChangeTab(PvPReward::RewardType::Ranking);
    Settle();
    // The myPlace of 0 in the reply brings up this part.
    EXPECT_TRUE(Shown(page, "notJoined"));
    // Both lists are already here, so going back and forth sends nothing and the counts below stay
    // at 1.
    page->ChangeTab(PvPReward::RewardType::Arrival);
    page->ChangeTab(PvPReward::RewardType::Ranking);
    Settle();
    server.Command("count pvp/rewardlist/ranking 1");
    server.Command("count pvp/rewardlist/reached 1");

    // A past season has no cradle tab.
    Answer("pvp/rewardlist/ranking",
           R"("myPlace":2,"pvpName":"Old","rankingRewardList":[{"minPlace":1,"maxPlace":3}])");
    // Season 9 is not the fixture's season 1, and a new SetData asks for its rewards afresh, so
    // the second ranking reply is used.
    page->SetData({}, {}, PvPReward::RewardType::Ranking, true, 9);
    Settle();
    page->ChangeTab(PvPReward::RewardType::Cradle);
    EXPECT_FALSE(Shown(page, "cradle"));
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "season"), "Old");
    EXPECT_TRUE(Shown(page, "placeRow"));
}

TEST_F(PvpRecordsTest, TheCurrentSeasonOpensAtThePlayersPlace) {
    // The player sits at index 4, place 5, and the list opens on that index, not on the top.
    const Ref<PvPRankingDialog> page = OpenRanking(1, Ranking(12, 4, 5));
    EXPECT_FALSE(page->isHistory());
    EXPECT_EQ(page->topRankIndex(), 4);
    EXPECT_EQ(page->rows().size(), 12u);
    EXPECT_TRUE(Shown(page, "tab1"));
    EXPECT_TRUE(Shown(page, "myRank"));
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "myPlace"), "Your place: No. 5");
}

TEST_F(PvpRecordsTest, APastSeasonShowsItsRecordWithThePlayerFirst) {
    // The three rows of the reply do not hold the player, whose place 40 comes from myRanking
    // alone; the page puts that record ahead of place 1.
    const Ref<PvPRankingDialog> page = OpenRanking(9, Ranking(3, -1, 40));
    EXPECT_TRUE(page->isHistory());
    EXPECT_EQ(page->rows().front().userData.place, 40);
    EXPECT_EQ(page->topRankIndex(), 0);
    EXPECT_FALSE(Shown(page, "tab1"));
    EXPECT_FALSE(Shown(page, "tab2"));
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "season"), "Season");
}

// A ranking row: places 1 to 3 wear their crown without the place written, a later place is written out, and a
// player without a place reads as such; the unit shows at the level it is asked for.
TEST_F(PvpRecordsTest, ARankingRowCrownsTheFirstThreeAndWritesTheRest) {
    const Ref<PvPRankingItem> row = Make<PvPRankingItem>("pvp/result/ranking_row");
    ASSERT_TRUE(row);
    const Ref<SceneObject> root = row->object();
    for (const auto& [place, crown, placeText, record, medals] :
         {std::tuple{1, 0, false, Localize("HO_PVP_RNK_03", 3, 1), Localize("HO_PVP_06", "1,200")},
          {3, 2, false, Localize("HO_PVP_RNK_03", 3, 1), Localize("HO_PVP_06", "1,200")},
          {4, -1, true, Localize("HO_PVP_RNK_03", 3, 1), Localize("HO_PVP_06", "1,200")},
          {0, -1, false, Localize("HO_PVP_RNK_04"), std::string("-")}}) {
        // Every case has 3 wins, 1 loss and 1200 medals; with place 0 the row still shows no
        // numbers for either.
        PvpRankerData ranker{.userId = 5, .name = "Ash", .unitId = 1, .place = place, .medals = 1200};
        ranker.winNum = 3;
        ranker.loseNum = 1;
        // The ranker is user 5 and the player user 7, so the row is not marked as the player's
        // own.
        row->SetData({ranker, PvpRankerData{.userId = 7}, {}});
        for (int i = 0; i < 3; ++i) {
            // The crown's index is the place less one: place 3 wears crown2, places 4 and 0 wear
            // none.
            EXPECT_EQ(root->FindInTree(fmt::format("crown{}", i).c_str())->active(), i == crown) << place;
        }
        // The place counts as unwritten when its object is hidden or its text is empty.
        EXPECT_EQ(root->FindInTree("place")->active() && !TextOf(root, "place").empty(), placeText) << place;
        EXPECT_EQ(TextOf(root, "record"), record) << place;
        EXPECT_EQ(TextOf(root, "medals"), medals) << place;
        EXPECT_FALSE(root->FindInTree("mine")->active());
    }
    const auto unit = PvPRankingItem::GetCharaParam(1, 30);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->level, 30);
    EXPECT_FALSE(PvPRankingItem::GetCharaParam(987654, 1)) << "a unit the game data does not know";
}

TEST_F(PvpRecordsTest, AnEmptyRankingIsBeingTallied) {
    // No rows at all means the tally is shown, and the unranked notice stays away although the
    // player's place is 0.
    Ref<PvPRankingDialog> page = OpenRanking(1, Ranking(0, -1, 0));
    EXPECT_TRUE(page->isAggregate());
    EXPECT_TRUE(Shown(page, "tally"));
    EXPECT_FALSE(Shown(page, "myRank"));
    EXPECT_FALSE(Shown(page, "notRanked"));

    // Two others are ranked now, so the same place 0 means that the player is not.
    page = OpenRanking(1, Ranking(2, -1, 0));
    EXPECT_FALSE(page->isAggregate());
    EXPECT_TRUE(Shown(page, "notRanked"));
}

TEST_F(PvpRecordsTest, TheRewardTabFetchesOnceAndScrollsToThePlayersRange) {
    const Ref<PvPRankingDialog> page = OpenRanking(1, Ranking(2, 0, 1));
    Answer("pvp/rewardlist/ranking",
           R"("myPlace":15,"rankingRewardList":[{"minPlace":1,"maxPlace":1},{"minPlace":2,"maxPlace":10},)"
           R"({"minPlace":11,"maxPlace":20}])");
    page->ChangeTab(Tab::Reward);
    Settle();
    // Place 15 lies in the third range, 11 to 20, at index 2.
    EXPECT_EQ(page->rewardIndex(), 2);
    Answer("pvp/ranking", Ranking(2, 0, 1));
    page->ChangeTab(Tab::Top);
    Settle();
    page->ChangeTab(Tab::Reward);
    Settle();
    // Only the reward list is counted; the second visit to its tab has to use the rows already
    // fetched.
    server.Command("count pvp/rewardlist/ranking 1");
    EXPECT_EQ(page->currentType(), Tab::Reward);
}

// The rows slide in before the list scrolls; rows without a slide-in leave the list scrolling.
TEST_F(PvpRecordsTest, AListScrollsOnceItsRowsHaveArrived) {
    const auto fill = [&](bool tweened) {
        const Ref<PvPRankingDialog> page = Make<PvPRankingDialog>("pvp/result/ranking_page");
        const Ref<PvPRankingInfiniteScroll> list =
            Ref<SceneObject>(page->object())->FindInTree("list")->GetComponent<PvPRankingInfiniteScroll>();
        if (!tweened) {
            // The tween is taken off the row template before the list is filled, so the rows made
            // from it have no slide-in.
            DestroyNow(list->itemBase()->object().GetComponent<Vosk::Tween>());
        }
        page->object().SetActive(true);
        list->SetData(std::vector<PvPRankingItemData>(5));
        return list;
    };
    const Ref<PvPRankingInfiniteScroll> sliding = fill(true);
    EXPECT_FALSE(sliding->isScrollable());
    StepUntil([&] { return sliding->isScrollable(); });
    EXPECT_TRUE(fill(false)->isScrollable());
}

TEST_F(PvpRecordsTest, TheHistoryAsksAgainOnlyFromThePvPTop) {
    const std::string seasons =
        R"("pvpInfo":[{"pvpId":4,"pvpName":"Spring","releaseUtcTime":0,"expireUtcTime":86400}])";
    const Ref<PvPHistory> page = Make<PvPHistory>("pvp/result/history_page");
    page->object().SetActive(true);
    int chosen = 0;
    Answer("pvp/pastpvplist", seasons);
    page->SetData({}, [&](int id) { chosen = id; }, true);
    Settle();
    // The last argument tells whether the visit comes from the PvP top: false uses the list
    // already fetched, true asks again.
    page->SetData({}, [&](int id) { chosen = id; }, false);
    Settle();
    server.Command("count pvp/pastpvplist 1");
    Answer("pvp/pastpvplist", seasons);
    page->SetData({}, [&](int id) { chosen = id; }, true);
    Settle();
    server.Command("count pvp/pastpvplist 2");

    engine.StepFrames(60);
    const auto item = Ref<SceneObject>(page->object())->FindInTree("list")->GetComponentInTree<PvPHistoryItem>();
    ASSERT_TRUE(item);
    // The check stops inside the day number, so the exact day is left open.
    EXPECT_THAT(TextOf(Ref<SceneObject>(item->object()), "text"), testing::StartsWith("Spring\n1970/01/0"));
    // The click gives the season's id both to the callback and to the shared state.
    item->OnClickButton();
    EXPECT_EQ(chosen, 4);
    EXPECT_EQ(pvp.CurrentSelectHistoryPvPId, 4);
}

TEST_F(PvpRecordsTest, ThePvPListsHistoryButtonOpensTheHistoryAndItsBackReturnsToTheList) {
    // A home of its own whose PvP holds only the history page.
    const Ref<HomeScene> home = SceneObject::Create("home")->AddComponent<HomeScene>();
    home->SetEnabled(false); // no launch of its own
    const Ref<HomeManager> hub = SceneObject::Create("hub")->AddComponent<HomeManager>();
    const Ref<PvPPages> pvpPages = SceneObject::Create("pvp")->AddComponent<PvPPages>();
    const Ref<PvPHistory> history = Make<PvPHistory>("pvp/result/history_page");
    // The home and the PvP pages are put together by hand, so the references a layout would fill
    // are set here.
    Wire(home, "_homeManager", hub);
    Wire(pvpPages, "_history", history);
    const Ref<InvasionPvPListWindow> list = Make<InvasionPvPListWindow>("invasion/lists/pvp_list");
    // The mode the history's back key has to return to at the end.
    home->SetTransitMode(transit::Home_InvasionList_PvP);

    Answer("pvp/pastpvplist", R"("pvpInfo":[{"pvpId":4,"pvpName":"Spring","releaseUtcTime":0,"expireUtcTime":9}])");
    const auto button = Ref<SceneObject>(list->object())->FindInTree("history")->GetComponent<Button>();
    ASSERT_TRUE(button);
    button->onClick();
    Settle();
    EXPECT_EQ(home->transitMode(), transit::PvP_PvPHistory);
    EXPECT_EQ(QvApi::lastUrl(), "pvp/pastpvplist") << "the history asks for the seasons afresh";

    history->BackKeyClose();
    EXPECT_EQ(home->transitMode(), transit::Home_InvasionList_PvP);
}

TEST_F(PvpRecordsTest, TheOpponentsOfTheNextMatchHideThoseOfAnEarlierList) {
    const Ref<SceneObject> page = Ref<SceneObject>(Make<PvPResultScene>("pvp/result/result_page")->object());
    const Ref<SelectEnemyDialog> dialog = page->GetComponentInTree<SelectEnemyDialog>(Include::Inactive);
    // Makes three kinds of opponent: with a unit at place 1, with no places at all, and with six
    // places and no unit in them.
    const auto opponent = [](int64_t id, bool withDeck, bool emptyPlaces = false) {
        OpponentData data;
        data.userId = id;
        if (withDeck || emptyPlaces) {
            data.deckUnits.resize(6);
        }
        if (withDeck) {
            data.deckUnits[0] = DeckUnitDetail{.positionId = 1, .unitId = 1, .level = 5};
        }
        return data;
    };
    // Users 2 and 8 have no unit; users 1 and 3 are listed with ids 0 and 1, counted without those
    // left out.
    dialog->SetData({opponent(1, true), opponent(2, false), opponent(8, false, true), opponent(3, true)}, {});
    const auto rows = [&] {
        std::vector<std::pair<int, int64_t>> shown;
        // Hidden rows are not found by this search, so a row kept from a longer list does not
        // count.
        for (const auto& row : Ref<SceneObject>(dialog->object())->GetComponentsInTree<PvPEnemyPlayerListItem>()) {
            shown.emplace_back(row->id(), row->opponentData().userId);
        }
        return shown;
    };
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int64_t>>{{0, 1}, {1, 3}}))
        << "no deck, and a deck of empty places, are left out";
    dialog->SetData({opponent(4, true)}, {});
    EXPECT_EQ(rows(), (std::vector<std::pair<int, int64_t>>{{0, 4}})) << "the second row of the first list is hidden";
    // One row more than the longest fill before, so the list has to grow beyond the rows it had.
    dialog->SetData({opponent(5, true), opponent(6, true), opponent(7, true)}, {});
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(PvpRecordsTest, CradleDialogsShowOnlyTheirLatestFill) {
    const Ref<SceneObject> page = Ref<SceneObject>(Make<PvPResultScene>("pvp/result/result_page")->object());
    const Ref<PvPCradleBonusDialog> bonus = page->GetComponentInTree<PvPCradleBonusDialog>(Include::Inactive);
    bonus->SetData("t", "b", {{.itemId = 0, .category = 4, .amount = 1}, {.itemId = 0, .category = 5, .amount = 2}},
                   {});
    // The second fill has one reward instead of two, so a row left from the first would show in
    // the counts.
    bonus->SetData("t", "b", {{.itemId = 0, .category = 4, .amount = 1}}, {});
    // The dialog's own count is right at once; the child objects are counted a frame later, when
    // the removed rows have gone.
    EXPECT_EQ(bonus->rowCount(), 1u);
    engine.StepFrames(1);
    const Ref<SceneObject> rows = Ref<SceneObject>(bonus->object())->FindInTree("content");
    EXPECT_EQ(rows->childCount(), 1) << "the rows of the first opening are gone";

    const auto details = page->GetComponentInTree<PvPCradleBonusDetailsDialog>(Include::Inactive);
    details->SetData({{.treasureId = 3, .rewards = {{.category = 4, .amount = 100}, {.category = 5, .amount = 3}}},
                      {.treasureId = 1}});
    const Ref<SceneObject> detailRows = Ref<SceneObject>(details->object())->FindInTree("content");
    // One row for each treasure, also for the one without rewards.
    EXPECT_EQ(detailRows->childCount(), 2);
    const std::string lines =
        PvPCradleBonusDetailsItem::RewardLines({{.category = 4, .amount = 10000}, {.category = 5, .amount = 3}});
    // Two rewards give two line breaks: the last line is ended too.
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
    EXPECT_NE(lines.find("10,000\n"), std::string::npos) << "counts are grouped by thousands: " << lines;
    details->SetData({{.treasureId = 1}});
    engine.StepFrames(1);
    EXPECT_EQ(detailRows->childCount(), 1);
}

} // namespace
} // namespace drevan
