/*
 * Moves between the invasion's ranking, reward and history pages under a test host and checks the
 * screen stack, the host's mode and the answer a page holds. A move that needs a server answer is
 * followed by Reach, which steps until the mode has changed and the API is stable; moves that hand
 * over an InvasionRankingManager are checked at once. Managers are compared by pointer, which
 * tells a kept answer from a newly fetched one.
 */
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_ranking_windows.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_history.h"
#include "invasion/windows/invasion_contents.h"
#include "ui/pages/modes/invasion.h"
#include "ui/test_navigator.h"

namespace drevan {
namespace {

/// The ranking pages under a page host of their own, as the home scene holds them, against the sandbox's rankings.
class RankingMoves : public EventFixture {
protected:
    RankingMoves() {
        server.Command("points 10500");
        contents->Initialize({});
        for (const Ref<UIBase> page : {Ref<UIBase>(ranking), Ref<UIBase>(reached), Ref<UIBase>(force),
                                       Ref<UIBase>(rankRewards), Ref<UIBase>(history)}) {
            host->AddPage(page);
        }
        host->TransitTo(transit::Home_InvasionTop);
    }

    ScreenStack& screens() { return host->Screens(); }
    /// Steps until the host shows that page, its answers come.
    void Reach(TransitMode mode) {
        StepUntil([&] { return host->transitMode() == mode && QvApi::IsStable(); });
    }
    const Screen* top() { return screens().top(); }

    template <class T>
    Ref<T> Find() const {
        // Inactive objects are searched too, because this runs in the member initialisers, before
        // a test has opened a page.
        return contents->object().GetComponentInTree<T>(Include::Inactive);
    }

    Ref<TestNavigator> host = SceneObject::Create("host")->AddComponent<TestNavigator>();
    // Members are built in the order they are declared, and the Find calls below read contents, so
    // it has to stay above them. All of them exist before the constructor's body adds the pages to
    // the host.
    Ref<InvasionContents> contents = Make<InvasionContents>("invasion/windows/contents");
    Ref<InvRanking> ranking = Find<InvRanking>();
    Ref<InvasionReachedRewardWindow> reached = Find<InvasionReachedRewardWindow>();
    Ref<InvasionForceRewardWindow> force = Find<InvasionForceRewardWindow>();
    Ref<InvasionRewardWindow> rankRewards = Find<InvasionRewardWindow>();
    Ref<RankingHistory> history = Find<RankingHistory>();
};

TEST_F(RankingMoves, TheRankingIsEnteredWithItsAnswerAndItsRewardsStandOverItUntilTheWayBack) {
    // Despite its name, this call leads to the ranking page itself, as the mode awaited next
    // shows.
    contents->OpenRankingRewardWindow();
    Reach(transit::Home_InvasionRanking);
    ASSERT_EQ(top(), ranking.get());
    const std::shared_ptr<InvasionRankingManager> manager = ranking->manager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->invasionId(), Invasion().targetRankingInvasionId);
    EXPECT_FALSE(host->footerActive);

    // Each reward page of that ranking lies over it, and the way back leads to it as it was left, on its first tab.
    struct Case {
        const char* name;
        std::function<void()> open;
        const Screen* over;
        TransitMode mode;
        std::function<void()> back;
    };
    const Case cases[] = {
        {"for points", [&] { ranking->ToReachedRewardWindow(manager); }, reached.get(),
         transit::Home_InvasionReachedReward, [&] { reached->ToRankingRewardWindow(); }},
        {"sides", [&] { ranking->ToForceReward(manager); }, force.get(), transit::Home_InvasionForceReward,
         [&] { force->ToRankingRewardWindow(); }},
    };
    for (const Case& c : cases) {
        // Leaves the first tab before the reward page opens. Without this the check for the Top
        // tab after the way back would pass even if nothing reset it.
        ranking->OnClickRankingRewardTab();
        c.open();
        EXPECT_EQ(top(), c.over) << c.name;
        // Two screens mean the reward page was put over the ranking and did not replace it; after
        // the way back one is left.
        EXPECT_EQ(screens().size(), 2u) << c.name;
        EXPECT_EQ(host->transitMode(), c.mode) << c.name;
        c.back();
        EXPECT_EQ(top(), ranking.get()) << c.name;
        EXPECT_EQ(screens().size(), 1u) << c.name;
        EXPECT_EQ(host->transitMode(), transit::Home_InvasionRanking) << c.name;
        EXPECT_EQ(ranking->tabType(), InvRanking::RankingTabType::Top) << c.name;
        EXPECT_EQ(ranking->manager(), manager) << c.name;
    }
    // The lines shown are those of the ranking's answer.
    ranking->ToReachedRewardWindow(manager);
    EXPECT_TRUE(reached->isGetRewardButtonEnabled()) << "10,500 points reach lines that are not claimed yet";
}

TEST_F(RankingMoves, APageOpenedFromTheTopStandsAloneAndLeadsToTheRankingOfItsAnswer) {
    // Whatever stood on the stack gives way to it.
    screens().Start(*history, {});
    contents->OpenReachedRewardWindow();
    Reach(transit::Home_InvasionReachedReward);
    ASSERT_EQ(top(), reached.get());
    EXPECT_EQ(screens().size(), 1u);
    const std::shared_ptr<InvasionRankingManager> fetched = ranking->manager();
    ASSERT_TRUE(fetched) << "the ranking page holds the answer too, for the way back";

    // The same call as in the test above, but here no ranking lies under the page, so it takes the
    // page's place and the stack stays at one. No step is run in between, and the manager must be
    // the one already fetched.
    reached->ToRankingRewardWindow();
    EXPECT_EQ(top(), ranking.get());
    EXPECT_EQ(screens().size(), 1u) << "the ranking takes the page's place";
    EXPECT_EQ(host->transitMode(), transit::Home_InvasionRanking);
    EXPECT_EQ(ranking->manager(), fetched);

    // The history is a place of its own too, and an event of it opens the ranking of that event in its place.
    contents->OpenRankingHistory();
    Reach(transit::Home_InvasionRankingHistory);
    ASSERT_EQ(top(), history.get());
    EXPECT_EQ(screens().size(), 1u);
    // Calling front() on an empty vector is undefined, so the test has to stop here if the sandbox
    // has no past event.
    ASSERT_FALSE(Invasion().invasionHistory.empty());
    const int past = Invasion().invasionHistory.front().invasionId;
    // This ranking has to be fetched for the chosen event, hence the Reach that follows, unlike
    // the way back above.
    history->SelectPastInvasion(past);
    Reach(transit::Home_InvasionRanking);
    ASSERT_EQ(top(), ranking.get());
    ASSERT_TRUE(ranking->manager());
    EXPECT_EQ(ranking->manager()->invasionId(), past);
}

TEST_F(RankingMoves, TheBackKeyClosesAClaimsLinesBeforeTheClaim) {
    contents->OpenReachedRewardWindow();
    Reach(transit::Home_InvasionReachedReward);
    const Ref<InvasionGetRewardDialog> claim = Find<InvasionGetRewardDialog>();
    reached->OnClickGetAllReward();
    StepUntil([&] { return claim->IsOpen() && QvApi::IsStable(); });
    claim->OnClickDetail();
    ASSERT_TRUE(claim->IsOpenDetail());

    // BackKey returns true when the press was used. Closing is given 60 frames before the state is
    // read, and one press must take away just the detail.
    EXPECT_TRUE(screens().BackKey());
    engine.StepFrames(60);
    EXPECT_FALSE(claim->IsOpenDetail());
    EXPECT_TRUE(claim->IsOpen()) << "the claim stays, on the layer";
    EXPECT_EQ(screens().dialogCount(), 1u);

    EXPECT_TRUE(screens().BackKey());
    engine.StepFrames(60);
    EXPECT_FALSE(claim->IsOpen());
    EXPECT_EQ(screens().dialogCount(), 0u);
    EXPECT_EQ(top(), reached.get()) << "the page stays under it";
}

} // namespace
} // namespace drevan
