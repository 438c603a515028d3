/*
 * Fills the reward and ranking windows with hand-made data and reads the result from their scene
 * objects: texts, active flags, positions and icons. Small builders make the data, Sides for the
 * two forces and Players with Manager for a ranking, and the windows turn it into what is shown.
 * Several tests fill the same window or row repeatedly, so that state left from an earlier fill
 * shows up as a failure. The page objects are looked up by name, so renaming one in a layout
 * breaks these tests.
 */
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/top/affiliation_gauge.h"
#include "units/icons/home_unit_icon.h"
#include "units/params/chara_param_base.h"

namespace drevan {
namespace {

using RewardWindows = EventFixture;
using WinState = InvasionForceRewardData::WinState;

InvasionForceRewardInfo Sides(InvasionSide winner, int drevanWards, uint64_t drevanPoints, int humanWards,
                              uint64_t humanPoints) {
    InvasionForceRewardInfo info;
    info.myAffiliation = InvasionSide::Human;
    info.winAffiliation = winner;
    // Both sides are left at Draw whoever wins. The window still has to show the win and lose
    // marks for a decided event, so those marks cannot come from this field. Drevan is the first
    // entry and Human the second.
    info.forceRewardData = {{InvasionSide::Drevan, WinState::Draw, drevanPoints, drevanWards, {{5, 0, 0, 100}}},
                            {InvasionSide::Human, WinState::Draw, humanPoints, humanWards, {{5, 0, 0, 300}}}};
    return info;
}

TEST_F(RewardWindows, TheSidesStandByWardsUnlessLevelAndTheMarksStandOverTheirEnds) {
    struct Case {
        InvasionForceRewardInfo info;
        float share;
        bool byWards;
        float winX;
    };
    // The share is the Human part of the gauge. With 12 wards against 11 it is 11 / 23, about
    // 0.478, although Human has more points. At 11 wards each the points decide: 950 / 1850, about
    // 0.514. With both level it is one half. A winX of 0 stands for a draw, where neither the win
    // nor the lose mark is shown; otherwise the lose mark mirrors the win mark.
    const Case cases[] = {
        {Sides(InvasionSide::Drevan, 12, 900, 11, 950), 11.0f / 23, true, -200},
        {Sides(InvasionSide::Human, 11, 900, 11, 950), 950.0f / 1850, false, 200},
        {Sides(InvasionSide::None, 11, 900, 11, 900), 0.5f, false, 0},
    };
    const Ref<InvasionForceRewardWindow> window = Make<InvasionForceRewardWindow>("invasion/rankings/force_reward");
    const Ref<SceneObject> page = window->object();
    page->SetActive(true);
    for (const Case& each : cases) {
        window->SetRewardData(each.info);
        const Ref<AffiliationGauge> gauge = page->GetComponentInTree<AffiliationGauge>();
        EXPECT_NEAR(gauge->targetValue(), each.share, 1e-4f);
        const bool decided = each.winX != 0;
        EXPECT_EQ(page->FindInTree("win")->active(), decided);
        EXPECT_EQ(page->FindInTree("lose")->active(), decided);
        EXPECT_EQ(page->FindInTree("draw")->active(), !decided);
        if (decided) {
            EXPECT_EQ(page->FindInTree("win")->rect()->anchoredPosition().x, each.winX);
            EXPECT_EQ(page->FindInTree("lose")->rect()->anchoredPosition().x, -each.winX);
        }
        EXPECT_EQ(TextOf(page, "mine"), Localize("HO_INV_COM_15"));
    }
    // Without side lines the page keeps what it showed.
    window->SetRewardData({});
    EXPECT_EQ(window->info().forceRewardData.size(), 2u);
}

TEST_F(RewardWindows, ARankingRowShowsItsPlaceFromTheFirstWithAMedalOnTheFirstThree) {
    const Ref<InvRanking> window = Make<InvRanking>("invasion/rankings/ranking");
    const Ref<InvasionRankingItem> item = window->object().GetComponentInTree<InvasionRankingItem>(Include::Inactive);
    const Ref<SceneObject> row = item->object();
    row->SetActive(true);
    struct Case {
        int place;
        int medal; // 0 for none
        std::string rank, unranked, dash;
    };
    // One row object goes through all the cases, so the order matters. Place 4 after place 2 shows
    // that a medal is taken off again, and place 3 after the unranked 0 shows that the place
    // returns and the dash goes away.
    const Case cases[] = {
        {1, 1, Localize("HO_PVP_CSO_OPY_RNK_01", 1), "", ""}, {2, 2, Localize("HO_PVP_CSO_OPY_RNK_01", 2), "", ""},
        {4, 0, Localize("HO_PVP_CSO_OPY_RNK_01", 4), "", ""}, {0, 0, "", Localize("HO_PVP_RNK_04"), "-"},
        {3, 3, Localize("HO_PVP_CSO_OPY_RNK_01", 3), "", ""},
    };
    for (const Case& each : cases) {
        InvasionRankingUserData data;
        data.place = each.place;
        data.forceType = InvasionSide::Human;
        data.point = 1200;
        item->SetData(data);
        for (int medal = 1; medal <= 3; ++medal) {
            // The crown objects are numbered from 0, so place 1 lights crown0. All three are
            // checked, which catches a medal left on from the case before.
            EXPECT_EQ(row->FindInTree(fmt::format("crown{}", medal - 1).c_str())->active(), medal == each.medal)
                << each.place << " " << medal;
        }
        EXPECT_EQ(TextOf(row, "place"), each.rank) << each.place;
        EXPECT_EQ(row->FindInTree("place")->active(), each.place >= 1) << each.place;
        EXPECT_EQ(TextOf(row, "unranked"), each.unranked) << each.place;
        EXPECT_EQ(TextOf(row, "dash"), each.dash) << each.place;
        EXPECT_EQ(TextOf(row, "side"), Localize("HO_INV_COM_15"));
        EXPECT_EQ(TextOf(row, "points"), Localize("HO_RNK_21", 1200));
    }
}

TEST_F(RewardWindows, EachRankingRowShowsItsPlayersUnitInOneIconUnderItsRoot) {
    const Ref<InvRanking> window = Make<InvRanking>("invasion/rankings/ranking");
    window->object().SetActive(true);
    const Ref<InvasionRankingInfiniteScroll> list =
        window->object().GetComponentInTree<InvasionRankingInfiniteScroll>();
    std::vector<InvasionRankingUserData> players(30);
    for (int i = 0; i < 30; ++i) {
        players[size_t(i)].place = i + 1;
        // The ids run 401, 2, 1, 401, 1, 2 and so on, so neighbouring players always differ. A row
        // that kept the unit of its former player would then mostly show the wrong one.
        players[size_t(i)].unitId = i % 3 == 0 ? 401 : 1 + i % 2;
    }
    // Filled where it opens, then again from the top, the rows keep their one icon each.
    for (const int index : {15, 0}) {
        list->SetData(players, index);
        for (const auto& item : list->object().GetComponentsInTree<InvasionRankingItem>()) {
            // Hidden icons are counted too, so a row that switched its old icon off and added
            // another one fails here.
            const auto icons = item->object().GetComponentsInTree<HomeUnitIcon>(Include::Inactive);
            ASSERT_EQ(icons.size(), 1u) << item->rankNum();
            EXPECT_TRUE(icons[0]->object().activeInHierarchy());
            EXPECT_EQ(icons[0]->object().parent(), item->object().FindInTree("unit"));
            // rankNum counts from 1 and the vector from 0: the row of rank 16 belongs to
            // players[15], whose unit is 401.
            EXPECT_EQ(icons[0]->GetCharaParam()->charaId(), players[size_t(item->rankNum() - 1)].unitId);
        }
    }
}

/// `count` players named `prefix` and their place, of one kind, the asking player 7 among them at `index`.
InvasionRankingInfo Players(const std::string& prefix, int count, int index) {
    Response_invasion_ranking res;
    res.myRanking.userId = 7;
    InvResRanking ranking{InvasionPointRankingType::EventRanking, {}};
    for (int i = 0; i < count; ++i) {
        InvResRankingUser& user = ranking.users.emplace_back();
        user.userId = i == index ? 7 : 100 + i;
        user.name = prefix + std::to_string(i + 1);
        user.place = i + 1;
        user.point = uint64_t(5000 - i);
    }
    // Only the top list is filled; the near list stays empty. The own entry matches the row at
    // index, so index 20 gives place 21 and 4980 points.
    res.topRanking.push_back(ranking);
    res.myRanking.myRankingList.push_back({ranking.rankType, index + 1, uint64_t(5000 - index)});
    InvasionRankingInfo info;
    info.InitializeRankingData(res);
    return info;
}

std::shared_ptr<InvasionRankingManager> Manager(InvasionRankingInfo ranking) {
    auto manager = std::make_shared<InvasionRankingManager>();
    manager->SetData(1, std::move(ranking), Response_invasion_reward{});
    return manager;
}

/// The names the list's rows show, in the pool's order.
std::vector<std::string> RowNames(const Ref<SceneObject>& page) {
    std::vector<std::string> names;
    for (const auto& row : page->GetComponentsInTree<InvasionRankingItem>(Include::Inactive)) {
        // The search includes inactive objects because rows are also read while the page is
        // hidden. A row's own active flag still holds there, so this test drops unused rows and
        // the template but keeps rows under a hidden page.
        if (row->object().active() && !row->object().isTemplate()) {
            names.push_back(row->object().FindInTree("name")->GetComponent<Text>()->text());
        }
    }
    return names;
}

TEST_F(RewardWindows, ARankingFilledAheadIsKeptByItsManagerAndLetGoWithoutIt) {
    const Ref<InvRanking> window = Make<InvRanking>("invasion/rankings/ranking");
    const Ref<SceneObject> page = window->object();
    page->SetActive(true);
    window->SetData(Manager(Players("old", 40, 30)));
    const std::vector<std::string> old = RowNames(page);
    ASSERT_FALSE(old.empty());
    ASSERT_EQ(old.front().substr(0, 3), "old");
    // Shown, the page is not filled ahead.
    EXPECT_FALSE(window->FillRowsAhead(Players("new", 40, 20)));
    EXPECT_EQ(RowNames(page), old);
    page->SetActive(false);

    // A manager that never comes: the page shows its own again, where it opened.
    ASSERT_TRUE(window->FillRowsAhead(Players("new", 40, 20)));
    const std::vector<std::string> filled = RowNames(page);
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(filled.front().substr(0, 3), "new");
    // The rank text counts from 1: index 20 of the new ranking reads 21, and after the drop index
    // 30 of the old one reads 31.
    EXPECT_EQ(TextOf(page, "rank"), Localize("HO_RNK_22", 21));
    window->DropRowsFilledAhead();
    EXPECT_EQ(RowNames(page), old);
    EXPECT_EQ(TextOf(page, "rank"), Localize("HO_RNK_22", 31));

    // The manager of the ranking filled ahead keeps its rows, the same objects, as a fill would have made them.
    ASSERT_TRUE(window->FillRowsAhead(Players("new", 40, 20)));
    const auto rows = page->GetComponentsInTree<InvasionRankingItem>(Include::Inactive);
    // This ranking comes from a second, equal call of Players, so keeping the rows cannot depend
    // on sharing one info object with the fill. The rows are compared as objects first, then by
    // the names they show.
    window->SetData(Manager(Players("new", 40, 20)), true);
    EXPECT_EQ(page->GetComponentsInTree<InvasionRankingItem>(Include::Inactive), rows);
    EXPECT_EQ(RowNames(page), filled);
    EXPECT_EQ(window->playerIndex(), 20);
    // Once shown, the next fill is the manager's own.
    window->SetData(Manager(Players("other", 40, 10)), true);
    EXPECT_EQ(RowNames(page).front().substr(0, 5), "other");
}

TEST_F(RewardWindows, TheRankRewardsPageThroughTheFourRankingsBothWays) {
    Response_invasion_reward res;
    for (const auto type : {InvasionPointRankingType::AllRanking, InvasionPointRankingType::RaidRanking}) {
        // The place is 0, meaning unranked, and only two of the kinds get rewards at all.
        res.rankingList.push_back({type, 0, 1200, {{1, 1, {{5, 0, 0, 300}}}, {2, 10, {{5, 0, 0, 100}}}}});
    }
    InvasionRewardInfo info;
    info.InitializeRewardData(res);
    const Ref<InvasionRewardWindow> window = Make<InvasionRewardWindow>("invasion/rankings/reward");
    const Ref<SceneObject> page = window->object();
    page->SetActive(true);
    window->SetRewardData(InvasionRewardWindow::RewardWindowType::NowReward, info);
    EXPECT_EQ(window->rankingType(), InvasionPointRankingType::AllRanking);
    EXPECT_EQ(TextOf(page->FindInTree("heading"), "label"), Localize("HO_RNK_25"));
    // Unranked, the place reads as its number here.
    EXPECT_EQ(TextOf(page, "rank"), Localize("HO_RNK_22", 0));
    // Going back from AllRanking wraps round to RaidRanking at the other end. The first step
    // forward then returns to AllRanking and the second reaches DispatchRanking, which has no
    // rewards in this answer and is still not skipped.
    window->OnClickBack();
    EXPECT_EQ(window->rankingType(), InvasionPointRankingType::RaidRanking);
    EXPECT_EQ(TextOf(page->FindInTree("heading"), "label"), Localize("HO_RNK_28"));
    window->OnClickNext();
    window->OnClickNext();
    EXPECT_EQ(window->rankingType(), InvasionPointRankingType::DispatchRanking);
    EXPECT_EQ(TextOf(page->FindInTree("heading"), "label"), Localize("HO_RNK_26"));
}

} // namespace
} // namespace drevan
