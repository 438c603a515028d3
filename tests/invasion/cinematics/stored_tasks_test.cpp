#include "battle/presentation/effects/ui_vfx_instance.h"
#include "engine/archives/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "invasion/cinematics/event_tables.h"
#include "invasion/cinematics/pv_manager.h"
#include "invasion/cinematics/tasks.h"

#include <gmock/gmock.h>

#include <set>

namespace drevan::InvasionPVTaskQueue {

// A step that counts its own steps and ends after so many.
class Probe : public TaskOf<Probe> {
public:
    Probe(int steps, bool wait) : steps(steps), wait(wait) {}
    bool IsWait() const override { return wait; }

    int steps = 1;
    bool wait = false;
    int stepped = 0;

protected:
    Routine OnUpdate(ITaskQueueEvent*) override {
        while (++stepped < steps) {
            co_await NextFrame();
        }
    }
    RECORD(Probe, TaskQueueBase);
};
SCHEMA(Probe);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const Tasks& tasks) {
    std::vector<std::string> names;
    for (const auto& task : tasks) {
        names.push_back(std::string(task->KindName()));
    }
    return names;
}

TEST(CinematicStoredTasks, EntriesThatCannotBeReadAreLeftOutAndTheOthersKeepTheirOrder) {
    IPV::SerializedTaskQueueList list;
    list.serializedObjects = {
        {"InvasionPVTaskQueue.IPVWaitTime, Drevan", R"({"m_WaitTime":2,"m_WardId":4,"m_Unknown":1})"},
        {"InvasionPVTaskQueue.NoSuchTask, Drevan", "{}"},
        {"InvasionPVTaskQueue.IPVScaleTo, Drevan", "{not json"},
        {"InvasionPVTaskQueue.IPVMoveTo, Drevan", ""},
        {"Elsewhere.IPVTemplete, Drevan", "{}"},
        {"InvasionPVTaskQueue.IPVShakeCamera, Drevan", R"({"m_Process":"Decr"})"},
        {"InvasionPVTaskQueue.IPVPlayEvent", R"({"m_IsEnabled":false,"m_UnitId":0,"m_EventId":7})"},
        {"InvasionPVTaskQueue.IPVTemplete, Drevan", "{}"},
    };
    Tasks tasks = list.Deserialize();
    ASSERT_THAT(Names(tasks), ElementsAre("IPVWaitTime", "IPVShakeCamera", "IPVPlayEvent", "IPVTemplete"));
    tasks.erase(tasks.begin() + 1);
    EXPECT_EQ(tasks[0]->GetWardID(), 4);
    EXPECT_FALSE(tasks[1]->IsEnabled());
    EXPECT_EQ(tasks[1]->GetUnitID(), 0) << "only a negative unit is the activity's";
    EXPECT_TRUE(tasks[2]->IsEnabled());
    EXPECT_EQ(tasks[2]->GetUnitID(), Define::DefaultID);
    EXPECT_EQ(tasks[2]->GetWardID(), 1) << "without a ward of its own or of an activity";

    // Written out, the list reads back the same, and every reading makes tasks of its own.
    const IPV::SerializedTaskQueueList written(tasks);
    EXPECT_EQ(written.serializedObjects[0].type, "InvasionPVTaskQueue.IPVWaitTime, Drevan");
    const Tasks again = written.Deserialize();
    ASSERT_THAT(Names(again), ElementsAre("IPVWaitTime", "IPVPlayEvent", "IPVTemplete"));
    EXPECT_EQ(again[0]->ToStoredJson(), tasks[0]->ToStoredJson());
    EXPECT_NE(again[0], tasks[0]);
}

constexpr std::string_view kKinds[] = {
    "IPVMoveTo",        "IPVReturnCamera",       "IPVScaleTo",         "IPVShakeCamera",      "IPVSelectMap",
    "IPVShowMapIcon",   "IPVPlayAnimateMapIcon", "IPVShowMarquee",     "IPVLoadModel",        "IPVAppearPoint",
    "IPVUnloadModel",   "IPVPlayMotion",         "IPVPlayAnimate",     "IPVPlayAnimateChara", "IPVPlayEffect",
    "IPVStopEffect",    "IPVEditEffectOpacity",  "IPVPlayBgm",         "IPVPlaySe",           "IPVPlayVoice",
    "IPVMessageWindow", "IPVWaitTime",           "IPVWaitTimeRandom",  "IPVPlayEvent",        "IPVInputOn",
    "IPVTemplete",      "IPVRaidCutIn",          "IPVRaidDamageNumber"};

TEST(CinematicStoredTasks, EveryKindReadsFromItsStoredNameWithItsDefaults) {
    for (const std::string_view kind : kKinds) {
        // The assembly's name after the comma is not read.
        const auto task = ReadTask("InvasionPVTaskQueue." + std::string(kind) + ", Elsewhere", "{}");
        ASSERT_TRUE(task) << kind;
        EXPECT_EQ(task->KindName(), kind);
        EXPECT_EQ(StoredTypeName(*task), "InvasionPVTaskQueue." + std::string(kind) + ", Drevan");
    }
    EXPECT_THAT(ReadTask("InvasionPVTaskQueue.IPVAppearPoint", "{}")->ToStoredJson(),
                testing::HasSubstr(R"("m_Scale":300.0)"));
    EXPECT_THAT(ReadTask("InvasionPVTaskQueue.IPVPlayEffect", "{}")->ToStoredJson(),
                testing::HasSubstr(R"("m_Layer":6)"));
    // The logs' texts of the kinds that say more than their names.
    EXPECT_EQ(ReadTask("InvasionPVTaskQueue.IPVLoadModel", R"({"m_UnitId":7})")->ToString(),
              "[IPVLoadModel: UnitId=7]");
    EXPECT_EQ(ReadTask("InvasionPVTaskQueue.IPVAppearPoint", R"({"m_UnitId":7,"m_WardId":3})")->ToString(),
              "[IPVAppearPoint]UnitId=[7],AppearPoint=[3]");
    EXPECT_EQ(ReadTask("InvasionPVTaskQueue.IPVInputOn", "{}")->ToString(), "[IPVInputOn]");
}

// The built-in cinematics name every kind between them, each step of them reads, and a boss that enters or moves
// shows its marker. Only the end of a skip, which the player adds itself, is in no table.
TEST(CinematicStoredTasks, TheBuiltInTablesUseEveryKindAndEachOfTheirSteps) {
    Engine engine;
    std::set<std::string_view> used;
    for (const std::string_view path :
         {IPV::IPVEventList::PATH_RESOURCE_PRODUCT, IPV::IPVEventList::PATH_RESOURCE_EVENT}) {
        const auto list = Resources::Load<IPV::IPVEventList>(path);
        ASSERT_TRUE(list) << path;
        const auto table = IPV::IPVEventController::Create(*list);
        for (const IPV::IPVEventData& event : list->events) {
            const auto tasks = table.GetEvent(event.id);
            ASSERT_TRUE(tasks);
            ASSERT_EQ(tasks->size(), event.data.serializedObjects.size()) << path << " " << event.id;
            const auto names = Names(*tasks);
            for (const std::string_view kind : kKinds) {
                if (std::ranges::find(names, kind) != names.end()) {
                    used.insert(kind);
                }
            }
            const bool entersOrMoves =
                path == IPV::IPVEventList::PATH_RESOURCE_PRODUCT && (event.id == 101 || event.id == 105);
            if (entersOrMoves) {
                EXPECT_THAT(names, testing::Contains("IPVShowMapIcon")) << event.id;
            }
        }
    }
    for (const std::string_view kind : kKinds) {
        EXPECT_EQ(used.contains(kind), kind != "IPVTemplete") << kind;
    }
}

TEST(CinematicStoredTasks, EventTablesAnswerNewTasksByIdAndRefuseARepeatedOne) {
    IPV::IPVEventList list;
    list.events.push_back({5, "five", {}});
    list.events.back().data.serializedObjects = {{"InvasionPVTaskQueue.IPVTemplete", "{}"}};
    const auto table = IPV::IPVEventController::Create(list);
    const auto first = table.GetEvent(5);
    const auto second = table.GetEvent(5);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), 1u);
    EXPECT_NE(first->front(), second->front());
    EXPECT_FALSE(table.GetEvent(6));

    list.events.push_back({5, "five again", {}});
    EXPECT_THROW(IPV::IPVEventController::Create(list), Fault);
}

TEST(CinematicStoredTasks, WardSettingsJoinTheWardsThatHaveAPlace) {
    Engine engine;
    std::vector<Ref<SceneObject>> wards;
    for (int i = 0; i < 23; ++i) {
        wards.push_back(SceneObject::Create("ward" + std::to_string(i + 1)));
    }
    IPV::IPVConfig config;
    config.content.mapConfig = {{3, 1.5f, 10, 20, 30}, {5, 1, 0, 0, 0}, {30, 1, 0, 0, 0}, {3, 9, 0, 0, 0}};
    const auto controller = IPV::IPVConfigController::Create(config, &wards);
    const auto* three = controller.GetMapConfig(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->GetTransform(), wards[2]);
    EXPECT_EQ(three->GetEffectScale(), 1.5f) << "the first entry of a ward counts";
    EXPECT_EQ(three->GetOffset(), Vec2(10, 20));
    EXPECT_EQ(controller.GetMapConfig(5)->GetTransform(), wards[4]);
    for (const int missing : {1, 4, 23, 30}) {
        EXPECT_FALSE(controller.GetMapConfig(missing)) << missing;
    }
    EXPECT_FALSE(IPV::IPVConfigController::Create(config, nullptr).GetMapConfig(3));
}

TEST(CinematicStoredTasks, AWaitingStepHoldsBackTheStepsBehindItWhileThoseBeforeItGoOn) {
    Engine engine;
    auto& player = *SceneObject::Create("player")->AddComponent<InvasionPVManager>();
    InvasionPVManager::TaskQueueEvent event(player, nullptr);
    const auto before = std::make_shared<Probe>(3, false);
    const auto waiting = std::make_shared<Probe>(2, true);
    const auto behind = std::make_shared<Probe>(1, false);
    const auto disabled = std::make_shared<Probe>(1, false);
    disabled->IsEnabled(false);
    event.AddRange({before, waiting, behind, disabled});

    const auto steps = [&] { return std::vector{before->stepped, waiting->stepped, behind->stepped}; };
    ASSERT_TRUE(event.Update());
    EXPECT_THAT(steps(), ElementsAre(0, 0, 0)) << "started, and a start takes no step";
    EXPECT_TRUE(before->IsRun() && waiting->IsRun());
    EXPECT_FALSE(behind->IsRun());
    ASSERT_TRUE(event.Update());
    EXPECT_THAT(steps(), ElementsAre(1, 1, 0));
    ASSERT_TRUE(event.Update());
    EXPECT_THAT(steps(), ElementsAre(2, 2, 0));
    EXPECT_TRUE(behind->IsRun()) << "started in the frame in which the waiting step ended";
    EXPECT_FALSE(disabled->IsRun());
    EXPECT_EQ(event.Peek(), before);
    EXPECT_FALSE(event.Update()) << "both end in this frame, and the disabled one never ran";
    EXPECT_THAT(steps(), ElementsAre(3, 2, 1));
    EXPECT_FALSE(event.Peek());
}

TEST(CinematicStoredTasks, EffectChannelsOutsideTheFourAreTheNearest) {
    Engine engine;
    auto& player = *SceneObject::Create("player")->AddComponent<InvasionPVManager>();
    InvasionPVManager::TaskQueueEvent event(player, nullptr);
    auto effect = SceneObject::Create("effect")->AddComponent<UIVFXInstanceLumo>();
    event.SetEffectChannel(effect, -1);
    EXPECT_EQ(event.GetEffectChannel(0), effect);
    event.SetEffectChannel(effect, 9);
    EXPECT_EQ(event.GetEffectChannel(3), effect);
    EXPECT_FALSE(event.GetEffectChannel(1));
    EXPECT_TRUE(event.Activity()) << "an empty activity stands in for none";
    EXPECT_THAT(event.Activity()->GetWardIDs(), IsEmpty());
}

} // namespace
} // namespace drevan::InvasionPVTaskQueue
