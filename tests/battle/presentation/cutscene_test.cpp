/*
 * Checks how cutscene data is read by frame, then plays a cutscene on a real unit and loads the
 * battle's own. The fixture builds a cutscene of one cut, puts the unit in cutscene mode and
 * starts the routine, which the engine's steps then advance. The fade callback notes the frame at
 * which it was asked for, and from that the tests tell a normal end from a skipped one.
 */
#include "battle/presentation/cutscenes/cutscene_manager.h"
#include "battle/presentation/models/model_manager.h"
#include "battle/presentation/stage_fixture.h"
#include "engine/animation/animator.h"
#include "engine/archives/resources.h"
#include "engine/render/camera.h"

namespace drevan::SimpleCutscene {
namespace {

TEST(CutsceneData, FindsCutsAndReadsGraphs) {
    CutsceneData data;
    // Cuts are given by length, so these start at 0, 30 and 75 and end at 100. Frame 74 is the
    // last of cut 1, and -1 and 100 lie outside.
    data.cuts = {{.frame = 30}, {.frame = 45}, {.frame = 25}};
    for (const auto [frame, cut] : {std::pair{-1, -1}, {0, 0}, {74, 1}, {75, 2}, {100, -1}}) {
        EXPECT_EQ(data.GetCutIndex(frame), cut) << frame;
    }
    // An index past the last cut gives the end of the whole cutscene.
    EXPECT_EQ(data.GetCutStartFrame(7), 100);

    CutsceneGraph graph{{{30, 0}, {20, 0.8f}, {10, 0.2f, EasingType::Linear}}};
    // The keys are given out of order and must be sorted first. Then frame 5 takes the first
    // value, frame 15 is halfway from 0.2 to 0.8, and frame 29 still holds 0.8 because that key
    // has no easing.
    graph.Normalize();
    for (const auto [frame, value] : {std::pair{5, 0.2f}, {15, 0.5f}, {29, 0.8f}, {30, 0.0f}}) {
        EXPECT_FLOAT_EQ(graph.GetValue(frame), value) << frame;
    }
}

/// Sixty frames in which one unit attacks, two metres up.
class Cutscenes : public StageFixture {
protected:
    Cutscenes() {
        const auto data = std::make_shared<CutsceneData>();
        const auto attack = Models().motionManager.GetMotion(actor->GetMotionScript(CharaMotion::Attack0)->motionName);
        data->actors = {{.rigData = {.position = {5, 0, 0}}}};
        data->cuts = {{.frame = 60, .actorMotions = {{attack, {}, {{5, 2, 0}}}}}};
        player->Add("demo", data);
        Tick(*actor);
        actor->SetCutsceneMode();
        player->StartRoutine(
            player->Play("demo", nullptr, 1, {actor}, [this] { fades.push_back(player->currentFrame()); }));
    }

    void StepToEnd() {
        // The limit keeps a cutscene that does not end from hanging the test; this one has 60
        // frames.
        for (int frame = 0; frame < 100 && !player->isEnd(); ++frame) {
            engine.Step();
        }
    }

    Ref<ViewActor> actor = Spawn(Unit(6));
    Ref<CutsceneManager> player =
        Resources::Load<ObjectTemplate>("battle/cutscenes/player")->Instantiate()->GetComponent<CutsceneManager>();
    std::vector<int> fades;
};

TEST_F(Cutscenes, BorrowAUnitAskForTheFadeOnceAndGiveItBack) {
    engine.StepFrames(10);
    // End has no effect in the middle of the play: the unit is still in its motion and at its
    // place in the cutscene.
    player->End();
    EXPECT_TRUE(actor->animator()->currentState().Is("motion"));
    EXPECT_LT(glm::distance(actor->transformWaist()->position(), Vec3(5, 2, 0)), 1e-4f);
    EXPECT_EQ(actor->root()->localScale(), Vec3(1));

    StepToEnd();
    // Asked for once, 20 frames before the end of the 60.
    EXPECT_THAT(fades, testing::ElementsAre(40));
    EXPECT_FALSE(player->Skip());
    player->End();
    EXPECT_EQ(actor->object().position(), Vec3(0));
    // The root is held at scale 1 during the cutscene, so its height scale has to be put back.
    EXPECT_EQ(actor->root()->localScale(), Vec3(actor->heightScale()));
    EXPECT_TRUE(actor->animator()->currentState().Is("Idle"));
}

TEST_F(Cutscenes, ASkipEndsItWhenTheFadeHas) {
    engine.StepFrames(10);
    const int from = player->currentFrame();
    EXPECT_TRUE(player->Skip());
    // Refused while the first skip is fading, so the callback is not called a second time.
    EXPECT_FALSE(player->Skip());
    StepToEnd();
    EXPECT_THAT(fades, testing::ElementsAre(from));
    // The fade takes 20 frames, counting the one at which it was asked for.
    EXPECT_EQ(player->currentFrame(), from + 19);
}

TEST_F(Cutscenes, TheBattlesOwnLoadWithTheirClipsAndGoWhenAllAreUnloaded) {
    for (const char* id : {"finish", "boss"}) {
        RunToEnd(engine, player->Load(id, {}));
        ASSERT_TRUE(player->CheckLoad(id)) << id;
        const CutsceneData& data = *player->GetCutsceneData(id);
        EXPECT_GT(data.GetTotalFrame(), data.env.endFade.FadeOutFrame()) << id;
        for (const CutsceneCut& cut : data.cuts) {
            EXPECT_TRUE(cut.cameraMotion) << id;
            ASSERT_EQ(cut.actorMotions.size(), data.actors.size()) << id;
            EXPECT_TRUE(cut.actorMotions[0].actorMotion) << id;
        }
    }
    // This pointer keeps the data alive after UnloadAll, to show that the clips and templates
    // inside it are let go as well.
    const std::shared_ptr<CutsceneData> finish = player->GetCutsceneData("finish");
    ASSERT_TRUE(finish->effects.at(0).effectTemplate);

    player->UnloadAll();
    EXPECT_FALSE(player->CheckLoad("finish"));
    EXPECT_FALSE(finish->cuts[0].cameraMotion);
    EXPECT_FALSE(finish->cuts[0].actorMotions[0].actorMotion);
    EXPECT_FALSE(finish->effects[0].effectTemplate);
}

} // namespace
} // namespace drevan::SimpleCutscene
