#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "battle/presentation/effects_fixture.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/effects/lumo_instance.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "invasion/cinematics/animation_receiver.h"
#include "invasion/cinematics/message_window.h"
#include "invasion/cinematics/raid_cut_in_anim_controller.h"
#include "invasion/cinematics/tasks.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "units/params/chara_param.h"

#include <gmock/gmock.h>

namespace drevan::InvasionPVTaskQueue {
namespace {

using testing::IsEmpty;

/// A player with its roots on a canvas of its own, a ward 3 that has a place and settings, and no map until a test
/// puts one up.
class Stage : public IInvasionPVManager {
public:
    explicit Stage(Ref<SceneObject> canvas) {
        const auto root = [&](const char* name) {
            const Ref<SceneObject> node = SceneObject::Create(name, canvas);
            node->AddComponent<UiRect>();
            return node;
        };
        chara = root("chara");
        effects = root("effects");
        messages = root("messages");
        wardPlace = root("ward3");
        wardPlace->SetLocalPosition(Vec3(100, 50, 0));
        std::vector<Ref<SceneObject>> wards(23);
        wards[2] = wardPlace;
        IPV::IPVConfig config;
        config.content.mapConfig = {{3, 2, 10, 20, 0}};
        wardConfig = IPV::IPVConfigController::Create(config, &wards);
    }

    bool IsSkip() const override { return skip; }
    Ref<Camera> MapCamera() const override { return {}; }
    SharedObjects& SharedObject() const override { return Hub(); }
    Ref<InvasionScene> InvScene() const override { return {}; }
    Ref<InvasionTop> InvTop() const override { return {}; }
    Ref<MapUI> InvMap() const override { return map; }
    const IPV::IPVConfigController::IPVConfigMap* GetWard(int wardId) const override {
        return wardConfig.GetMapConfig(wardId);
    }
    Ref<SceneObject> CharaRoot() const override { return chara; }
    Ref<IPVAnimationEventReceiver> CharaAnimationRoot() const override { return {}; }
    Ref<SceneObject> CharaEffectRoot() const override { return effects; }
    Ref<SceneObject> UIRoot() const override { return messages; }
    drevan::GameManager& GameManager() const override { return GameManager::Instance(); }
    /// Only event 2 is in the table, and only once a test has given it a playing.
    std::shared_ptr<ITaskQueueEvent> PlayEvent(int eventId, std::shared_ptr<IPVActivityBase> activity,
                                               Callback<void()> onEnd) override {
        if (eventId != 2 || !playing) {
            return nullptr;
        }
        started.push_back({activity->GetWardID(0), std::move(onEnd)});
        return playing;
    }

    struct Started {
        int ward;
        Callback<void()> end;
    };

    bool skip = false;
    Ref<SceneObject> chara, effects, messages, wardPlace;
    Ref<MapUI> map;
    IPV::IPVConfigController wardConfig;
    std::shared_ptr<ITaskQueueEvent> playing;
    std::vector<Started> started;
};

/// One playing event: its channels and its model, which no test here makes.
class Playing : public ITaskQueueEvent {
public:
    explicit Playing(Stage& stage) : stage(stage) {}

    IInvasionPVManager& IPV() const override { return stage; }
    void ViewModel(Ref<ViewActor> m) override { model = std::move(m); }
    Ref<ViewActor> ViewModel() const override { return model; }
    std::shared_ptr<TaskQueueBase> Peek() const override { return nullptr; }
    void SetHide() override { hidden = true; }
    void SetEffectChannel(Ref<UIVFXInstanceLumo> effect, int channel) override {
        channels[size_t(std::clamp(channel, 0, 3))] = std::move(effect);
    }
    Ref<UIVFXInstanceLumo> GetEffectChannel(int channel) const override {
        return channels[size_t(std::clamp(channel, 0, 3))];
    }

    Stage& stage;
    Ref<ViewActor> model;
    bool hidden = false;
    std::array<Ref<UIVFXInstanceLumo>, 4> channels;
};

class CinematicTaskKinds : public EffectsFixture {
protected:
    CinematicTaskKinds() : stage(screen->object()), event(stage) {
        RunToEnd(engine, effects().LoadAllAsync(EffectManager::EffectType::Home));
        if (!Hub().invasionInfo) {
            Hub().invasionInfo = std::make_shared<InvasionInfo>();
        }
        activity = std::make_shared<InvasionPVActivity::IPVActivityEmpty>(1, 3);
    }
    ~CinematicTaskKinds() override { Clock::SetScale(1); }

    /// Starts the stored step, which takes no step of its own yet.
    std::shared_ptr<TaskQueueBase> Start(std::string_view kind, std::string_view json) {
        auto task = ReadTask("InvasionPVTaskQueue." + std::string(kind), json);
        EXPECT_TRUE(task) << kind;
        task->Run(event, activity);
        return task;
    }

    /// Steps it once a frame to its end: how many steps it took, 600 when it never ended.
    int Finish(const std::shared_ptr<TaskQueueBase>& task) {
        int steps = 1;
        for (; task->OnUpdate() && steps < 600; ++steps) {
            engine.Step();
        }
        return steps;
    }

    /// A ward map of 700 x 620 with ward 3 at (100, 50) on its content.
    Ref<UiRect> PutUpMap() {
        const auto noAssets = [](const std::string&, std::type_index) { return nullptr; };
        const auto pattern = layout::BuildTemplate(*layout::ParseDocument("map", R"(
            <Panel size="700 620">
              <MapUI mapUI="#this" mapObjeTransform="#content" eventObjOrigin="#marker"/>
              <Panel id="content" size="700 620"/>
              <Panel id="marker" active="false">
                <EventObject image="#picture" timeText="#time" timeObj="#time"/>
                <Image id="picture"/>
                <Text id="time"/>
              </Panel>
            </Panel>)"),
                                                   layout::Library::BuiltIn(), noAssets);
        stage.map = Instantiate(pattern, screen->object())->GetComponent<MapUI>();
        const Ref<UiRect> content = stage.map->MapObjTransform();
        stage.wardPlace->SetParent(content->object());
        stage.wardPlace->SetLocalPosition(Vec3(100, 50, 0));
        return content;
    }

    Stage stage;
    Playing event;
    std::shared_ptr<IPVActivityBase> activity;
};

TEST_F(CinematicTaskKinds, AnEffectGoesOnTheUnitOrTheWardAndIntoTheNearestChannel) {
    // On the ward's place, at its offset and scale; channel 7 is the last.
    Finish(Start("IPVPlayEffect", R"({"m_Type":2,"m_Channel":7,"m_Scale":3,"m_EffectName":4,"m_Offset":{"x":1,"y":2},
                                      "m_WardId":3})"));
    const Ref<UIVFXInstanceLumo> onWard = event.channels[3];
    ASSERT_TRUE(onWard);
    EXPECT_EQ(onWard->object().parent(), stage.wardPlace);
    EXPECT_EQ(onWard->object().localPosition(), Vec3(11, 22, 0));
    EXPECT_EQ(onWard->object().localScale(), Vec3(6));

    // A ward without a place or settings makes none, and empties the channel it was given.
    for (const char* type : {"1", "2"}) {
        event.channels[0] = onWard;
        Finish(Start("IPVPlayEffect", fmt::format(R"({{"m_Type":{},"m_Channel":-2,"m_Scale":1,"m_WardId":9}})", type)));
        EXPECT_FALSE(event.channels[0]) << type;
    }

    // On the unit's holder, beside where the model would stand.
    Finish(Start("IPVPlayEffect", R"({"m_Type":0,"m_Channel":1,"m_Scale":1,"m_Offset":{"x":5,"y":5}})"));
    ASSERT_TRUE(event.channels[1]);
    EXPECT_EQ(event.channels[1]->object().parent(), stage.effects);
    EXPECT_EQ(event.channels[1]->object().localPosition(), Vec3(5, 5, 0));

    // While the player skips none is made, and the channel keeps what it held.
    stage.skip = true;
    Finish(Start("IPVPlayEffect", R"({"m_Type":0,"m_Channel":1,"m_Scale":1,"m_EffectName":7})"));
    EXPECT_TRUE(event.channels[1]);
    Finish(Start("IPVStopEffect", R"({"m_Channel":1})"));
    EXPECT_FALSE(event.channels[1]) << "a stop runs while skipping";
}

TEST_F(CinematicTaskKinds, TheMapZoomsAndPansToAWardAndComesBackWhateverTheSkip) {
    const Ref<UiRect> content = PutUpMap();
    const auto scale = [&] { return content->object().localScale().x; };
    const auto at = [&] { return Vec2(content->object().localPosition()); };

    // Without a time a zoom is there at once, and a target past the map's range ends at its nearest.
    EXPECT_EQ(Finish(Start("IPVScaleTo", R"({"m_ScaleTo":3})")), 1);
    EXPECT_FLOAT_EQ(scale(), MapUI::MaxScale);
    EXPECT_EQ(Finish(Start("IPVScaleTo", R"({"m_ScaleTo":0})")), 1);
    EXPECT_FLOAT_EQ(scale(), MapUI::MinScale);

    // A zoom and a pan side by side hold nothing back, and the pan still ends with the ward in the middle.
    const auto zoom = Start("IPVScaleTo", R"({"m_ScaleTo":1.5,"m_Time":0.5})");
    const auto pan = Start("IPVMoveTo", R"({"m_Time":0.5,"m_WardId":3})");
    EXPECT_FALSE(zoom->IsWait());
    EXPECT_FALSE(pan->IsWait());
    int frames = 1;
    for (; frames < 600; ++frames) {
        const bool zooming = zoom->OnUpdate();
        if (!(pan->OnUpdate() || zooming)) {
            break;
        }
        if (frames == 10) {
            EXPECT_GT(scale(), MapUI::MinScale);
            EXPECT_LT(scale(), 1.5f);
            EXPECT_LT(at().x, 0);
            EXPECT_GT(at().x, -150);
        }
        engine.Step();
    }
    EXPECT_NEAR(frames, 31, 2);
    EXPECT_FLOAT_EQ(scale(), 1.5f);
    EXPECT_NEAR(at().x, -150, 1e-3f);
    EXPECT_NEAR(at().y, -75, 1e-3f);

    // A ward without a place on the map leaves the map where it is, as does one without a marker.
    Finish(Start("IPVMoveTo", R"({"m_Time":0.2,"m_WardId":9})"));
    EXPECT_NEAR(at().x, -150, 1e-3f);
    EXPECT_NEAR(at().y, -75, 1e-3f);
    EXPECT_EQ(Finish(Start("IPVPlayAnimateMapIcon", R"({"m_WardId":3})")), 1);
    EXPECT_EQ(Finish(Start("IPVShowMapIcon", R"({"m_WardId":3})")), 1);

    // A skip cuts a pan or a zoom short at its goal; the way back still takes its whole time.
    stage.skip = true;
    EXPECT_EQ(Finish(Start("IPVScaleTo", R"({"m_ScaleTo":2,"m_Time":5})")), 1);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    const auto back = Start("IPVReturnCamera", R"({"m_Time":0.25})");
    EXPECT_TRUE(back->IsWait());
    EXPECT_NEAR(Finish(back), 16, 2);
    EXPECT_FLOAT_EQ(scale(), MapUI::MinScale);
    EXPECT_EQ(at(), Vec2(0));
}

TEST_F(CinematicTaskKinds, AShakeDiesDownRightOfAndAboveTheMapsPlaceAndPutsItBack) {
    PutUpMap();
    SceneObject& widget = stage.map->object();
    widget.SetLocalPosition(Vec3(5, 7, 0));
    const auto shake = Start("IPVShakeCamera", R"({"m_ShakeX":10,"m_ShakeY":6,"m_Time":0.3,"m_Process":2})");
    EXPECT_TRUE(shake->IsWait());
    const double start = Clock::realTime();
    int steps = 1;
    bool moved = false;
    for (; shake->OnUpdate() && steps < 600; ++steps) {
        const Vec3 offset = widget.localPosition() - Vec3(5, 7, 0);
        // From the third step on, the amplitude is what is left of the time.
        const float left = steps < 3 ? 1 : 1 - float(Clock::realTime() - start) / 0.3f;
        EXPECT_GE(offset.x, 0);
        EXPECT_GE(offset.y, 0);
        EXPECT_LE(offset.x, 10 * left + 1e-3f) << steps;
        EXPECT_LE(offset.y, 6 * left + 1e-3f) << steps;
        moved = moved || offset.x > 0;
        engine.Step();
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(steps, 20, 2);
    EXPECT_EQ(widget.localPosition(), Vec3(5, 7, 0));

    // Without a time it still gives up one frame; a skip puts the map back at the next step.
    EXPECT_EQ(Finish(Start("IPVShakeCamera", R"({"m_ShakeX":10,"m_ShakeY":6})")), 2);
    const auto skipped = Start("IPVShakeCamera", R"({"m_ShakeX":10,"m_ShakeY":6,"m_Time":30})");
    EXPECT_TRUE(skipped->OnUpdate());
    engine.Step();
    EXPECT_TRUE(skipped->OnUpdate());
    EXPECT_NE(widget.localPosition(), Vec3(5, 7, 0));
    stage.skip = true;
    EXPECT_FALSE(skipped->OnUpdate());
    EXPECT_EQ(widget.localPosition(), Vec3(5, 7, 0));
}

TEST_F(CinematicTaskKinds, ARandomTriggerIsOneOfTheEffectsOwnAndASideFiresItsOwnOrNone) {
    const auto effect = [&] {
        Finish(Start("IPVPlayEffect", R"({"m_Type":0,"m_Channel":0,"m_Scale":1,"m_EffectName":11})"));
        return event.channels[0];
    };
    // Its tints stand for its four triggers.
    ASSERT_EQ(effect()->lumo->TriggerValid(), 0b1111u);
    const Random::Script last([] { return 0.999f; });
    const Ref<UIVFXInstanceLumo> randomly = effect();
    IPVPlayEffect::KickTriggerRandom(randomly);
    const Color fourth = randomly->lumo->tint();
    IPVPlayEffect::KickTriggerNo(randomly, 1);
    EXPECT_NE(randomly->lumo->tint(), fourth);
    IPVPlayEffect::KickTriggerNo(randomly, 4);
    EXPECT_EQ(randomly->lumo->tint(), fourth) << "the draw's last candidate";

    EXPECT_EQ(IPVPlayEffect::GetAffiliationTrigger(InvasionSide::Drevan), 1);
    EXPECT_EQ(IPVPlayEffect::GetAffiliationTrigger(InvasionSide::Human), 2);
    EXPECT_EQ(IPVPlayEffect::GetAffiliationTrigger(InvasionSide::Jestwood), 3);
    EXPECT_EQ(IPVPlayEffect::GetAffiliationTrigger(InvasionSide::None), -1);
    // A player of no side: the effect keeps the tint it was made with.
    Finish(Start("IPVPlayEffect", R"({"m_Type":0,"m_Channel":2,"m_Scale":1,"m_EffectName":11,"m_Trigger":3})"));
    const Ref<UIVFXInstanceLumo> made = effect();
    EXPECT_EQ(event.channels[2]->lumo->tint(), made->lumo->tint());
}

TEST_F(CinematicTaskKinds, AFadeReachesItsOpacityOverItsTimeAtOnceOrWhenSkipped) {
    Finish(Start("IPVPlayEffect", R"({"m_Type":0,"m_Channel":0,"m_Scale":1,"m_EffectName":7})"));
    const Ref<LumoInstance> lumo = event.channels[0]->lumo;
    lumo->IsLoop = true;
    const auto fade = Start("IPVEditEffectOpacity", R"({"m_Channel":0,"m_Opacity":0.2,"m_Time":0.5})");
    EXPECT_TRUE(fade->OnUpdate());
    engine.StepFrames(15);
    EXPECT_TRUE(fade->OnUpdate());
    EXPECT_GT(lumo->Opacity, 0.2f);
    EXPECT_LT(lumo->Opacity, 1);
    stage.skip = true;
    EXPECT_FALSE(fade->OnUpdate()) << "a skip ends it";
    EXPECT_FLOAT_EQ(lumo->Opacity, 0.2f);
    stage.skip = false;
    EXPECT_EQ(Finish(Start("IPVEditEffectOpacity", R"({"m_Channel":0,"m_Opacity":0.7})")), 1);
    EXPECT_FLOAT_EQ(lumo->Opacity, 0.7f);
    EXPECT_EQ(Finish(Start("IPVEditEffectOpacity", R"({"m_Channel":3,"m_Opacity":0.7,"m_Time":4})")), 1)
        << "an empty channel";
}

TEST_F(CinematicTaskKinds, WaitsAreRealTimeAndEndAtASkip) {
    Clock::SetScale(100);
    const double start = Clock::realTime();
    Finish(Start("IPVWaitTimeRandom", R"({"m_WaitTimeMin":0.25,"m_WaitTimeMax":0.25})"));
    EXPECT_NEAR(Clock::realTime() - start, 0.25, 0.05) << "not shortened by the time scale";
    EXPECT_EQ(Finish(Start("IPVWaitTime", "{}")), 1);
    const auto wait = Start("IPVWaitTime", R"({"m_WaitTime":30})");
    EXPECT_TRUE(wait->OnUpdate());
    stage.skip = true;
    EXPECT_FALSE(wait->OnUpdate());
}

TEST_F(CinematicTaskKinds, AnEventPlaysOnEachWardItAimsAtOneAfterAnotherOrAllTogether) {
    using InvasionPVActivity::WardActivity;
    stage.playing = std::make_shared<Playing>(stage);
    activity = std::make_shared<InvasionPVActivity::IPVActivityEmpty>(
        1, InvasionPVActivity::WardInfos{{WardActivity::Attack, 4, InvasionSide::Drevan, 10},
                                         {WardActivity::Occur, 5},
                                         {WardActivity::Attack, 6, InvasionSide::Human, 20},
                                         {WardActivity::Attack, 7, InvasionSide::Drevan, 30}});
    const auto wards = [&] {
        std::vector<int> played;
        for (const auto& start : stage.started) {
            played.push_back(start.ward);
        }
        return played;
    };
    const auto end = [&](size_t i) { Callback<void()>(stage.started.at(i).end)(); };

    // One after another, each when the one before has ended; the steps behind wait for the last.
    const auto single = Start("IPVPlayEvent", R"({"m_EventTarget":2,"m_EventHowToPlay":0,"m_EventId":2})");
    EXPECT_FALSE(single->IsWait()) << "not before its first step";
    EXPECT_TRUE(single->OnUpdate());
    EXPECT_TRUE(single->IsWait());
    EXPECT_TRUE(single->OnUpdate());
    EXPECT_THAT(wards(), testing::ElementsAre(4));
    end(0);
    EXPECT_TRUE(single->OnUpdate());
    end(1);
    EXPECT_TRUE(single->OnUpdate());
    EXPECT_THAT(wards(), testing::ElementsAre(4, 6, 7));
    end(2);
    EXPECT_FALSE(single->OnUpdate());
    EXPECT_FALSE(single->IsWait());

    // All at once, waiting until every one has ended; or not waiting at all.
    stage.started.clear();
    const auto allWait = Start("IPVPlayEvent", R"({"m_EventTarget":2,"m_EventHowToPlay":1,"m_EventId":2})");
    EXPECT_TRUE(allWait->OnUpdate());
    EXPECT_THAT(wards(), testing::ElementsAre(4, 6, 7));
    end(0);
    end(2);
    EXPECT_TRUE(allWait->OnUpdate());
    end(1);
    EXPECT_FALSE(allWait->OnUpdate());
    stage.started.clear();
    const auto all = Start("IPVPlayEvent", R"({"m_EventTarget":1,"m_EventHowToPlay":2,"m_EventId":2})");
    EXPECT_FALSE(all->OnUpdate());
    EXPECT_FALSE(all->IsWait());
    EXPECT_THAT(wards(), testing::ElementsAre(5));

    // No ward of the kind, or an event the table lacks, starts nothing and holds nothing back; without a target
    // the event plays once, for no ward of the entry.
    stage.started.clear();
    EXPECT_EQ(Finish(Start("IPVPlayEvent", R"({"m_EventTarget":3,"m_EventHowToPlay":0,"m_EventId":2})")), 1);
    EXPECT_EQ(Finish(Start("IPVPlayEvent", R"({"m_EventTarget":2,"m_EventHowToPlay":0,"m_EventId":9})")), 1);
    EXPECT_THAT(wards(), IsEmpty());
    EXPECT_FALSE(Start("IPVPlayEvent", R"({"m_EventTarget":0,"m_EventHowToPlay":2,"m_EventId":2})")->OnUpdate());
    EXPECT_THAT(wards(), testing::ElementsAre(1));
}

TEST_F(CinematicTaskKinds, InputComesBackAndTheStepsBehindWaitAFrame) {
    GameManager::Instance().SetEventSystem(false);
    const auto on = Start("IPVInputOn", "{}");
    EXPECT_TRUE(on->IsWait());
    EXPECT_FALSE(on->OnUpdate());
    EXPECT_TRUE(GameManager::Instance().GetEventSystem());
}

TEST_F(CinematicTaskKinds, AUnitComesOnOffTheMapForItsFirstPoseAndGoesWithEveryModel) {
    EXPECT_LT(Finish(Start("IPVLoadModel", "{}")), 600);
    const auto appear = Start("IPVAppearPoint", "{}");
    EXPECT_FALSE(appear->IsWait());
    EXPECT_TRUE(appear->OnUpdate());
    const Ref<ViewActor> model = event.model;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->object().parent(), stage.chara);
    EXPECT_EQ(model->scale, Vec3(300));
    EXPECT_EQ(model->position, Vec3(5000, 0, 0));
    const auto meshes = stage.chara->GetComponentsInTree<SkinnedMeshDrawer>(Include::Inactive);
    ASSERT_FALSE(meshes.empty());
    for (const auto& mesh : meshes) {
        EXPECT_EQ(mesh->object().layer(), 18);
    }
    engine.Step();
    EXPECT_FALSE(appear->OnUpdate());
    EXPECT_EQ(model->position, Vec3(0, 0, stage.chara->localPosition().z));
    EXPECT_FALSE(event.hidden);
    EXPECT_EQ(Finish(Start("IPVPlayMotion", R"({"m_MotionIndex":22})")), 1);

    // It goes at once, and a second unload finds nothing to do.
    EXPECT_EQ(Finish(Start("IPVUnloadModel", "{}")), 1);
    EXPECT_FALSE(event.model);
    EXPECT_EQ(Finish(Start("IPVUnloadModel", "{}")), 1);
    engine.Step();
    EXPECT_FALSE(model);

    // While the player skips it is still made and placed, then hidden.
    stage.skip = true;
    Finish(Start("IPVLoadModel", "{}"));
    Finish(Start("IPVAppearPoint", R"({"m_Scale":230,"m_Position":{"x":0,"y":-120}})"));
    ASSERT_TRUE(event.model);
    EXPECT_EQ(event.model->position, Vec3(0, -120, stage.chara->localPosition().z));
    EXPECT_TRUE(event.hidden);
}

TEST_F(CinematicTaskKinds, AMessageStandsAtTheOriginWithoutAMarkerAndGoesWhenItHasClosed) {
    activity = std::make_shared<InvasionPVActivity::IPVActivityEmpty>(0, 3);
    const auto say = Start("IPVMessageWindow", R"({"m_Type":1,"m_Explanation":"HO_IPV_MSG_RAID_APPEAR",
                                                   "m_Offset":{"x":0,"y":120},"m_Time":0.2})");
    EXPECT_TRUE(say->OnUpdate());
    const auto windows = stage.messages->GetComponentsInTree<InvasionMessageWindowAnimController>();
    ASSERT_EQ(windows.size(), 1u);
    SceneObject& window = windows[0]->object();
    EXPECT_EQ(window.localPosition(), Vec3(0, 120, 0));
    EXPECT_EQ(window.FindInTree("line")->GetComponent<Text>()->text(), "A raid boss has come!");
    const float width = window.FindInTree("plate")->rect()->sizeDelta().x;
    EXPECT_GT(width, 200);
    EXPECT_LE(width, InvasionMessageWindowAnimController::MaxWidth);
    EXPECT_LT(Finish(say), 200);
    engine.Step();
    EXPECT_THAT(stage.messages->GetComponentsInTree<InvasionMessageWindowAnimController>(), IsEmpty());

    // Without a log line or a key there is nothing to say.
    EXPECT_EQ(Finish(Start("IPVMessageWindow", R"({"m_Time":2})")), 1);
    EXPECT_THAT(stage.messages->GetComponentsInTree<InvasionMessageWindowAnimController>(), IsEmpty());
}

TEST_F(CinematicTaskKinds, TheRaidCutInPlaysThroughAndGoes) {
    const auto cutIn = Start("IPVRaidCutIn", R"({"m_UnitId":1})");
    EXPECT_TRUE(cutIn->IsWait());
    EXPECT_TRUE(cutIn->OnUpdate());
    const int steps = Finish(cutIn);
    EXPECT_GT(steps, 60) << "it sweeps for a while";
    EXPECT_LT(steps, 600);
    engine.Step();
    EXPECT_THAT(stage.effects->GetComponentsInTree<RaidCutInAnimController>(), IsEmpty());
}

TEST_F(CinematicTaskKinds, ADamageNumberFallsAtItsWardsPlaceOrWhereItIsMadeForAWardWithNone) {
    using InvasionPVActivity::WardActivity;
    activity = std::make_shared<InvasionPVActivity::IPVActivityEmpty>(
        1, InvasionPVActivity::WardInfos{{WardActivity::Attack, 3, InvasionSide::Drevan, 450},
                                         {WardActivity::Attack, 9, InvasionSide::Human, 300}});
    const auto numbers = [&] { return stage.effects->GetComponentsInTree<IPVBoundingNumber>(); };
    const auto text = [&] { return numbers().at(0)->object().GetComponentInTree<Text>()->text(); };

    // At the ward's place and its offset, still, with no ranges to draw from.
    const auto onWard = Start("IPVRaidDamageNumber", "{}");
    EXPECT_TRUE(onWard->IsWait());
    EXPECT_TRUE(onWard->OnUpdate());
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(text(), "450");
    const Vec3 place = stage.effects->WorldToLocal(stage.wardPlace->position()) + Vec3(10, 20, 0);
    const Vec3 at = numbers()[0]->object().localPosition();
    EXPECT_NEAR(at.x, place.x, 1e-3f);
    EXPECT_NEAR(at.y, place.y, 1e-3f);
    EXPECT_LT(Finish(onWard), 600);
    engine.Step();
    EXPECT_THAT(numbers(), IsEmpty());

    // Ward 9 has no place on the map: the number still falls, where it was made.
    activity = activity->Clone();
    activity->SetWardIndex(1);
    const auto nowhere = Start("IPVRaidDamageNumber", "{}");
    EXPECT_TRUE(nowhere->OnUpdate());
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(text(), "300");
    EXPECT_EQ(numbers()[0]->object().localPosition(), Vec3(0));
    EXPECT_LT(Finish(nowhere), 600);

    // Past the entry's last ward there is nothing to show.
    activity->SetWardIndex(2);
    EXPECT_EQ(Finish(Start("IPVRaidDamageNumber", "{}")), 1);
}

TEST_F(CinematicTaskKinds, TheCutInDressesForTheSideGivenOrElseTheUnitsKind) {
    // Unit 1 is an investigator, the kind of the Human side.
    const CharaParam unit(0, 1);
    ASSERT_EQ(unit.kind(), UnitKind::Investigator);
    EXPECT_EQ(RaidCutInAnimController::GetRaidMaskAffiliation(unit, InvasionSide::Drevan), InvasionSide::Drevan);
    EXPECT_EQ(RaidCutInAnimController::GetRaidMaskAffiliation(unit, InvasionSide::None), InvasionSide::Human);
    EXPECT_EQ(RaidCutInAnimController::GetDownloadsAssetBundleName(InvasionSide::Jestwood),
              "texture/text/ef_raid_jestwood_text");
    EXPECT_EQ(RaidCutInAnimController::GetDownloadsAssetBundleName(InvasionSide::Human), "texture/text/ef_raid_text");
}

} // namespace
} // namespace drevan::InvasionPVTaskQueue
