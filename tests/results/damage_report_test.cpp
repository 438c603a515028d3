#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_space.h"
#include "ui/screen_fixture.h"

namespace drevan {
namespace {

using DamageReport = ScreenFixture;

// The report dims the result behind it, over the whole screen, as the other windows of the result do.
TEST_F(DamageReport, OpensOverADimOfTheWholeScreen) {
    const auto report = Resources::Load<ObjectTemplate>("results/total_damage")->Instantiate(canvas->object());
    engine.StepFrames(kSettle);
    const auto dim = report->FindInTree("dim", Include::ActiveOnly);
    ASSERT_TRUE(dim);
    const auto image = dim->GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_GE(image->color().a, 0.5f);
    EXPECT_FALSE(image->sprite());
    const Rect screen = ScreenBounds(canvas->object());
    const Rect shade = ScreenBounds(*dim);
    EXPECT_LE(shade.x, screen.x);
    EXPECT_LE(shade.y, screen.y);
    EXPECT_GE(shade.max().x, screen.max().x);
    EXPECT_GE(shade.max().y, screen.max().y);
}

} // namespace
} // namespace drevan
