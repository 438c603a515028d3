#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "invasion/cinematics/activity.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/ward_queues.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "shell/game_manager.h"
#include "shell/graphics_level.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

using InvasionPVActivity::WardActivity;
using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<InvasionActivityNode> Entry(int time, int mainId, int subId, std::vector<int> param) {
    auto node = std::make_shared<InvasionActivityNode>();
    node->dateUtcTime = time;
    node->additional = InvResActivityParam{mainId, subId, std::move(param)};
    return node;
}

// The boss of this quest group leads the sample raid.
constexpr int kRaidGroup = 101;

class CinematicsTest : public EventFixture {
protected:
    CinematicsTest() {
        // The scrolling notice that cinematics hide lives in the header.
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
        overlay = Resources::Load<ObjectTemplate>("invasion/cinematics/overlay")->Instantiate();
        player = overlay->GetComponent<InvasionPVManager>();
        player->Initialize();
    }

    ~CinematicsTest() override { Clock::SetScale(1); }

    /// Puts these entries into the invasion's log, as the login answer would, and replays them.
    bool Replay(const std::vector<std::shared_ptr<InvasionActivityNode>>& entries) {
        std::vector<InvResActivity> log;
        for (const auto& entry : entries) {
            log.push_back(*entry);
        }
        Invasion().UpdateActivity(log);
        return player->Run(Invasion().UpdateActivityPV(), {});
    }

    static std::vector<int> LogTimes() {
        std::vector<int> times;
        for (const auto& node : Invasion().invasionActivity.activity) {
            times.push_back(node->dateUtcTime);
        }
        return times;
    }

    static bool InCinematics() { return GameManager::Instance().IsGameStatus(GameManager::GameStatus::InvasionPV); }

    Ref<SceneObject> overlay;
    Ref<InvasionPVManager> player;
};

TEST_F(CinematicsTest, EachKindOfEntryReadsItsUnitAndWards) {
    using IPV::Activity::Generate;
    const auto describe = [](const InvasionPVActivity::IPVActivityBase& activity) {
        std::vector<std::string> wards;
        for (const auto& ward : activity.GetWardInfos()) {
            wards.push_back(fmt::format("{} {} {} {}", EnumName(ward.Activity()), ward.WardId(),
                                        int(ward.Affiliation()), ward.Param()));
        }
        return wards;
    };
    const auto attack = Generate(Entry(1, 100, 4, {kRaidGroup, 5, 2, 7, 1, 300, 8, 2, 450}));
    ASSERT_TRUE(attack);
    EXPECT_GT(attack->GetUnitID(-1), 0) << "the group's boss";
    EXPECT_THAT(describe(*attack), ElementsAre("Occur 5 0 0", "Attack 7 1 300", "Attack 8 2 450"));
    EXPECT_THAT(describe(*Generate(Entry(1, 100, 1, {kRaidGroup, 6, 2}))), ElementsAre("Occur 6 0 0"));
    EXPECT_EQ(Generate(Entry(1, 100, 1, {kRaidGroup, 6, 2}))->Affiliation, InvasionSide::Human);

    // A raid that moved occurs where it went; its wards are the one it left.
    const auto move = Generate(Entry(1, 100, 5, {kRaidGroup, 4, 9}));
    EXPECT_EQ(move->GetWardID(0), 9);
    EXPECT_THAT(move->GetWardIDs(), ElementsAre(4));

    const auto pvp = Generate(Entry(1, 200, 1, {3, 2, 11, 12}));
    EXPECT_THAT(pvp->GetWardIDs(), ElementsAre(11, 12));
    EXPECT_EQ(pvp->GetUnitID(-1), -1);
    // A count beyond the entries sent reads only those sent, however large.
    EXPECT_THAT(describe(*Generate(Entry(1, 100, 4, {kRaidGroup, 5, 2000000000, 7, 1, 300}))),
                ElementsAre("Occur 5 0 0", "Attack 7 1 300"));
    EXPECT_THAT(Generate(Entry(1, 200, 1, {3, 9, 11, 12}))->GetWardIDs(), ElementsAre(11, 12));
    const auto noWards = Generate(Entry(1, 600, 1, {3, 0}));
    EXPECT_THAT(noWards->GetWardIDs(), IsEmpty());
    EXPECT_EQ(noWards->GetWardID(0), 1);
    EXPECT_THAT(Generate(Entry(1, 500, 6, {14}))->GetWardIDs(), ElementsAre(14));

    for (const auto& [main, sub, group] : {std::tuple{200, 2, 3},
                                           {100, 6, kRaidGroup},
                                           {100, 8, kRaidGroup},
                                           {100, 4, 999999},
                                           {300, 2, 3},
                                           {700, 1, 3}}) {
        EXPECT_FALSE(Generate(Entry(1, main, sub, {group, 5}))) << main << " " << sub << " " << group;
    }

    // A copy keeps a ward of its own; a child copy is one deeper.
    const auto copy = attack->Clone();
    copy->SetWardIndex(1);
    EXPECT_EQ(copy->GetWardInfo()->WardId(), 7);
    EXPECT_EQ(attack->GetWardInfo()->WardId(), 5);
    EXPECT_EQ(copy->Node, attack->Node);
    EXPECT_EQ(attack->CloneChild()->CloneChild()->Depth, 2);
    copy->SetWardIndex(3);
    EXPECT_FALSE(copy->GetWardInfo());
    EXPECT_EQ(copy->GetWardID(-1), 1);
}

TEST_F(CinematicsTest, NothingToReplayLeavesThePageAsItIs) {
    EXPECT_FALSE(Replay({}));
    // A PvP fight's defeat has no cinematic; the entry stays in the log.
    EXPECT_FALSE(Replay({Entry(Now() - 5, 200, 2, {3, 1, 4})}));
    EXPECT_FALSE(InCinematics());
    EXPECT_FALSE(overlay->FindInTree("mask")->active());
    EXPECT_EQ(player->MainQueueCount(), 0u);
    EXPECT_THAT(LogTimes(), ElementsAre(Now() - 5));
}

TEST_F(CinematicsTest, ASkipMarksWhatWasNotPlayedSeenAndRunsThePlayingOneToItsEndAtSpeed) {
    const int now = Now();
    ASSERT_TRUE(Replay({Entry(now - 30, 300, 1, {11, 2}), Entry(now - 20, 100, 4, {kRaidGroup, 5, 1, 7, 1, 300}),
                        Entry(now - 10, 200, 2, {3, 1, 4})}));
    EXPECT_EQ(player->MainQueueCount(), 3u) << "the event quest, the raid and the end";
    EXPECT_TRUE(InCinematics());
    EXPECT_TRUE(overlay->FindInTree("mask")->active());
    EXPECT_TRUE(player->IsEnableSkip());
    engine.StepFrames(10);

    player->OnClickSkip();
    EXPECT_TRUE(player->IsSkip());
    EXPECT_EQ(Clock::scale(), 100);
    EXPECT_THAT(LogTimes(), ElementsAre(now - 30, now - 10)) << "the raid is seen";
    EXPECT_EQ(IPV::Activity::GetActivityStamp(), now - 20);
    EXPECT_FALSE(player->IsEnableSkip()) << "once is enough";

    StepUntil([this] { return player->MainQueueCount() == 0; });
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(player->IsSkip());
    EXPECT_FALSE(InCinematics());
    EXPECT_FALSE(overlay->FindInTree("mask")->active());
    EXPECT_THAT(LogTimes(), ElementsAre(now - 10)) << "the event quest played to its end";
    EXPECT_EQ(IPV::Activity::GetActivityStamp(), now - 20) << "the stamp only grows";
    EXPECT_TRUE(player->enabled()) << "the ambient animations may go on";
}

TEST_F(CinematicsTest, StoppingDuringASkipBringsBackTheSpeedAndLeavesTheLogAsItWas) {
    const int now = Now();
    ASSERT_TRUE(Replay({Entry(now - 30, 300, 1, {11, 2}), Entry(now - 20, 300, 1, {11, 4})}));
    player->OnClickSkip();
    ASSERT_EQ(Clock::scale(), 100);
    player->Stop();
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(player->IsSkip());
    EXPECT_FALSE(InCinematics());
    EXPECT_FALSE(player->enabled());
    EXPECT_THAT(LogTimes(), ElementsAre(now - 30)) << "the one that played was not marked, the skipped one was";

    // The next opening replays it, and can skip it.
    ASSERT_TRUE(player->Run(Invasion().UpdateActivityPV(), {}));
    EXPECT_EQ(player->MainQueueCount(), 2u);
    engine.StepFrames(3);
    player->Stop();
    EXPECT_THAT(LogTimes(), ElementsAre(now - 30));
}

TEST_F(CinematicsTest, ARaidPopsItsDamageOnEveryWardItStruck) {
    ASSERT_TRUE(Replay({Entry(Now() - 10, 100, 4, {kRaidGroup, 5, 2, 7, 1, 300, 8, 2, 450})}));
    std::vector<std::string> numbers;
    StepUntil([&] {
        for (const auto& number : overlay->GetComponentsInTree<IPVBoundingNumber>()) {
            const std::string text = number->object().FindInTree("number")->GetComponent<Text>()->text();
            if (numbers.empty() || numbers.back() != text) {
                numbers.push_back(text);
            }
        }
        return player->MainQueueCount() == 0;
    });
    EXPECT_THAT(numbers, ElementsAre("300", "450")) << "one after another";
    EXPECT_THAT(overlay->GetComponentsInTree<IPVBoundingNumber>(), IsEmpty());
}

// The wards' ambient animations, against a player that only notes what it is asked to play.
class Recorder : public InvasionPVTaskQueue::IInvasionPVManager {
public:
    bool IsSkip() const override { return false; }
    Ref<Camera> MapCamera() const override { return {}; }
    SharedObjects& SharedObject() const override { return Hub(); }
    Ref<InvasionScene> InvScene() const override { return {}; }
    Ref<InvasionTop> InvTop() const override { return {}; }
    Ref<MapUI> InvMap() const override { return {}; }
    const IPV::IPVConfigController::IPVConfigMap* GetWard(int) const override { return nullptr; }
    Ref<SceneObject> CharaRoot() const override { return {}; }
    Ref<IPVAnimationEventReceiver> CharaAnimationRoot() const override { return {}; }
    Ref<SceneObject> CharaEffectRoot() const override { return {}; }
    Ref<SceneObject> UIRoot() const override { return {}; }
    drevan::GameManager& GameManager() const override { return GameManager::Instance(); }
    std::shared_ptr<InvasionPVTaskQueue::ITaskQueueEvent>
    PlayEvent(int eventId, std::shared_ptr<InvasionPVActivity::IPVActivityBase> activity,
              Callback<void()> onEnd) override {
        played.push_back(fmt::format("{}@{}", eventId, activity->GetWardID(0)));
        ends.push_back(std::move(onEnd));
        return nullptr;
    }

    std::vector<std::string> played;
    std::vector<Callback<void()>> ends;
};

TEST_F(CinematicsTest, AmbientQueuesKeepTheirWardsBusyOneEventAWardAtATime) {
    Recorder recorder;
    // Every draw takes the first of its range.
    const Random::Script first([] { return 0.0f; });
    // Its end actions reach it only while it is shared, as the player's queues are.
    const auto queue = std::make_shared<InvasionPVManager::AsyncWardLivelyTaskQueue>(&recorder);
    auto& lively = *queue;
    for (const auto [level, count] :
         {std::pair{GraphicsLevel::LowQuality, 1}, {GraphicsLevel::Best, 4}, {GraphicsLevel::HighQuality, 2}}) {
        GraphicsLevel::SetLevel(level);
        EXPECT_EQ(lively.MaxPlayCount(), count) << EnumName(level);
    }
    for (const int ward : {6, 7}) {
        lively.AddWardData(WardData(ward));
    }
    ASSERT_TRUE(lively.Run());
    EXPECT_THAT(recorder.played, ElementsAre("4@6", "4@7")) << "no more than it has wards";
    EXPECT_THAT(lively.Wards(), IsEmpty());

    // An ended ward waits while another is free, and plays again when none is.
    lively.AddWardData(WardData(8));
    recorder.ends[0]();
    EXPECT_THAT(recorder.played.back(), "4@8");
    EXPECT_THAT(lively.Wards(), ElementsAre(6));
    EXPECT_THAT(lively.WardsPlaying(), ElementsAre(7, 8));
    recorder.ends[1]();
    EXPECT_THAT(recorder.played.back(), "4@6");
    EXPECT_THAT(lively.WardsPlaying(), ElementsAre(8, 6));

    InvasionPVManager::AsyncWardLivelyTaskQueue empty(&recorder);
    EXPECT_FALSE(empty.Run());
}

TEST_F(CinematicsTest, TheSidesBestWardsGetTheirOwnAnimationsAndTheFreeWardsTheRest) {
    Invasion().HumanBestWardNumber = 3;
    Invasion().DrevanBestWardNumber = 5;
    Recorder recorder;
    const InvasionPVManager::AsyncAllyWardActivationTaskQueue ally(&recorder);
    const InvasionPVManager::AsyncOpponentWardActivationTaskQueue opponent(&recorder);
    const InvasionPVManager::AsyncWardLivelyTaskQueue lively(&recorder);
    ASSERT_EQ(Invasion().GetAffiliation(), InvasionSide::Human);
    const auto takers = [&](int number) {
        const WardData ward(number);
        return std::vector{ally.IsAdditive(ward), opponent.IsAdditive(ward), lively.IsAdditive(ward)};
    };
    EXPECT_THAT(takers(3), ElementsAre(true, false, false));
    EXPECT_THAT(takers(5), ElementsAre(false, true, false));
    EXPECT_THAT(takers(9), ElementsAre(false, false, true));
    Invasion().DrevanBestWardNumber = 3;
    EXPECT_THAT(takers(3), ElementsAre(true, true, false)) << "one ward can be best for both";
}

TEST_F(CinematicsTest, AnAnimationWaitsOnlyForTheEventsItReallyStarted) {
    const Ref<IPVAnimationEventReceiver> receiver =
        SceneObject::Create("holder")->AddComponent<IPVAnimationEventReceiver>();
    int ended = 0;
    receiver->PlayAnimation(nullptr, [&] { ++ended; });
    // Without a clip, it runs until it has been seen playing.
    EXPECT_TRUE(receiver->IsAnimation());

    // An event that the table lacks is not waited for, or the cinematic would hang under its mask.
    receiver->PlayEvent(999);
    EXPECT_EQ(receiver->EventCount, 0);
    player->SetEnable(true);
    receiver->PlayEvent(1);
    EXPECT_EQ(receiver->EventCount, 1);
    EXPECT_EQ(player->SideEventCount(), 1u);
    StepUntil([&] { return player->SideEventCount() == 0; });
    EXPECT_EQ(receiver->EventCount, 0);

    // A second animation ends the first, and the first's end action is kept for the next.
    receiver->StopAnimation();
    receiver->PlayAnimation(nullptr, nullptr);
    EXPECT_EQ(ended, 2);
}

TEST_F(CinematicsTest, ADamageNumberTakesItsSidesColourAndGoesWhenItHasFallen) {
    const auto number = Resources::Load<ObjectTemplate>("2DProductions/Invasion/PV/Raid/DamageNumberRoot")
                            ->Instantiate()
                            ->GetComponent<IPVBoundingNumber>();
    const auto gradient = number->object().GetComponentInTree<VertexGradient>();
    const Color unset = gradient->bottom;
    number->SetColor(InvasionSide::None);
    EXPECT_EQ(gradient->bottom, unset);
    number->SetColor(InvasionSide::Human);
    EXPECT_EQ(gradient->bottom, Color(0, 0, 1, 1));
    number->PlayBounding(0, 0, 20, -50, 1234);
    EXPECT_EQ(number->object().GetComponentInTree<Text>()->text(), "1234");
    StepUntil([&] { return !number; });
}

} // namespace
} // namespace drevan
