/*
 * Ends a plain result clip and a rank clip twice and counts their callbacks: the plain one reports
 * once, the rank one both times. The test calls OnFinish itself, so no clip has to play.
 */
#include "results/anim/result_anim_controller.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class ResultAnimControllerTest : public UiFixture {};

TEST_F(ResultAnimControllerTest, APlainClipFinishesOnceAndTheRankClipEveryTimeBothKeepingTheirObject) {
    const Ref<SceneObject> root = Build(R"(
        <Panel>
          <Panel id="plain"><ResultAnimController/></Panel>
          <Panel id="rank">
            <ResultRPAnimController m_CurrentRankTexture="#old" m_NextRankTexture="#new" m_EffectRoot="#rank"/>
            <Image id="old"><DBAtlasSymLinkLocal/></Image>
            <Image id="new"><DBAtlasSymLinkLocal/></Image>
          </Panel>
        </Panel>)");
    const auto plain = root->GetComponentInTree<ResultAnimController>();
    const auto rank = root->GetComponentInTree<ResultRPAnimController>();
    int plainEnds = 0;
    int rankEnds = 0;
    plain->SetAnimFinichCallBack([&] { ++plainEnds; });
    rank->SetAnimFinichCallBack([&] { ++rankEnds; });
    for (int run = 0; run < 2; ++run) {
        plain->OnFinish();
        rank->OnFinish();
        // A frame passes after each end, so that anything the end puts off until the next frame
        // has happened before the references are tested below.
        engine.Step();
    }
    EXPECT_EQ(plainEnds, 1);
    EXPECT_EQ(rankEnds, 2);
    EXPECT_TRUE(plain && rank) << "the objects stay";
    EXPECT_FALSE(rank->EffectCamera()) << "outside the result scene there is no camera to take";
}

} // namespace
} // namespace drevan
