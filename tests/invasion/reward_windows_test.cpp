#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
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
        players[size_t(i)].unitId = i % 3 == 0 ? 401 : 1 + i % 2;
    }
    // Filled where it opens, then again from the top, the rows keep their one icon each.
    for (const int index : {15, 0}) {
        list->SetData(players, index);
        for (const auto& item : list->object().GetComponentsInTree<InvasionRankingItem>()) {
            const auto icons = item->object().GetComponentsInTree<HomeUnitIcon>(Include::Inactive);
            ASSERT_EQ(icons.size(), 1u) << item->rankNum();
            EXPECT_TRUE(icons[0]->object().activeInHierarchy());
            EXPECT_EQ(icons[0]->object().parent(), item->object().FindInTree("unit"));
            EXPECT_EQ(icons[0]->GetCharaParam()->charaId(), players[size_t(item->rankNum() - 1)].unitId);
        }
    }
}

TEST_F(RewardWindows, TheRankRewardsPageThroughTheFourRankingsBothWays) {
    Response_invasion_reward res;
    for (const auto type : {InvasionPointRankingType::AllRanking, InvasionPointRankingType::RaidRanking}) {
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
