/*
 * Checks the rolling number of the growth dialogs on one text with a counter attached. Rolls are
 * started through GrowthDialogs, then the engine is stepped frame by frame and the changing text
 * is gathered into a string that the checks compare.
 */
#include "engine/ui/text.h"
#include "party/growth/growth_dialogs.h"
#include "support/ui_fixture.h"
#include "ui/widgets/drumroll_counter.h"

namespace drevan {
namespace {

class GrowthRoll : public UiFixture {
protected:
    GrowthRoll() {
        text = Build(R"(<Text text="-"><DrumrollCounter/></Text>)")->GetComponent<Text>();
        counter = text->GetComponent<DrumrollCounter>();
    }

    /// What the text shows over the next half second and a bit, a reading when it changes.
    std::string Readings() {
        std::string readings = text->text();
        for (int frame = 0; frame < 40; ++frame) {
            engine.Step();
            // Comparing with the end of the record keeps a text that stands still from being added
            // again on the next frame.
            if (!readings.ends_with(text->text())) {
                readings += " " + text->text();
            }
        }
        return readings;
    }

    Ref<Text> text;
    Ref<DrumrollCounter> counter;
    int endings = 0;
};

TEST_F(GrowthRoll, ARollWritesThroughItsTextAndEndsOnceWhileEqualNumbersShowAndEndAtOnce) {
    const auto percent = [](int count) { return std::to_string(count) + "%"; };
    GrowthDialogs::Roll(*counter, 5, 5, [&] { ++endings; }, percent);
    EXPECT_EQ(endings, 1) << "the pages go on from the end of a roll, which an empty roll must still give them";
    EXPECT_EQ(Readings(), "5%");

    GrowthDialogs::Roll(*counter, 0, 60, [&] { ++endings; }, percent);
    const std::string readings = Readings();
    // 5% is what the last roll left on the text; the first step of the new roll already shows 2%.
    EXPECT_TRUE(readings.starts_with("5% 2% ")) << "from the first number on: " << readings;
    EXPECT_TRUE(readings.ends_with(" 60%")) << readings;
    EXPECT_GT(std::ranges::count(readings, ' '), 10) << "it rolls through the numbers between: " << readings;
    EXPECT_EQ(endings, 2);

    // Left running for 5 frames so that a roll is under way when the text is set.
    GrowthDialogs::Roll(*counter, 0, 60);
    engine.StepFrames(5);
    GrowthDialogs::Show(*counter, "-");
    EXPECT_EQ(Readings(), "-") << "showing a text stops the roll";
}

} // namespace
} // namespace drevan
