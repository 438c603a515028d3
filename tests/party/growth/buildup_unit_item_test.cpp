#include "results/anim/party_buildup_anim_controller.h"

#include "engine/ui/canvas_fixture.h"

namespace drevan {
namespace {

class BuildupUnitItem : public CanvasFixture {};

TEST_F(BuildupUnitItem, GlidesFastThenSlowAndGoesOnArrival) {
    const auto item = Add<PartyBuildupUnitItem>(canvas, {0, 0, 100, 100});
    const Ref<UiRect> rect = item->object().rect();
    const Vec2 start = rect->anchoredPosition();
    int finished = 0;
    // The target is shifted by half the width: 50 to the right of 200.
    item->SetData(start + Vec2(200, 0), [&] { ++finished; }, 40, 0.5f, 5);
    item->OnFixedStep();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x - start.x, 40) << "far: the start speed";
    for (int step = 0; step < 3; ++step) {
        item->OnFixedStep();
    }
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x - start.x, 160);
    // 90 from the target is within half of the 200 it set out with.
    item->OnFixedStep();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x - start.x, 165) << "near: the end speed";
    for (int step = 0; step < 30 && item; ++step) {
        item->OnFixedStep();
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(BuildupUnitItem, AnItemAlreadyThereFinishesAtOnce) {
    const auto item = Add<PartyBuildupUnitItem>(canvas, {0, 0, 0, 10});
    int finished = 0;
    item->SetData(item->object().rect()->anchoredPosition() + Vec2(0.05f, 0), [&] { ++finished; }, 10, 0.5f, 1);
    item->OnFixedStep();
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace drevan
