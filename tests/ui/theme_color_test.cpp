#include "engine/layout/markup.h"
#include "engine/ui/image.h"
#include "support/ui_fixture.h"
#include "ui/widgets/theme_color.h"

namespace drevan {
namespace {

using ThemeColors = UiFixture;

// Code names a colour as a layout does and gets the very colour that the layout draws, with its opacity.
TEST_F(ThemeColors, CodeGetsTheColourThatALayoutDrawsByTheSameName) {
    const auto root = Build(R"(<Panel size="200 200">
        <Image id="side" color="pelm"/>
        <Image id="faded" color="drevan/50"/>
      </Panel>)");
    EXPECT_EQ(ThemeColor("pelm"), root->FindChild("side")->GetComponent<Image>()->color());
    EXPECT_EQ(ThemeColor("drevan/50"), root->FindChild("faded")->GetComponent<Image>()->color());
    EXPECT_FLOAT_EQ(ThemeColor("drevan/50").a, 0.5f);
    const Color kept = ThemeColorName{"pelm"};
    EXPECT_EQ(kept, ThemeColor("pelm"));
    EXPECT_THROW(ThemeColor("no-such-colour"), layout::LayoutError);
}

} // namespace
} // namespace drevan
