#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "invasion/top/affiliation_gauge.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class AffiliationGaugeTest : public UiFixture {
protected:
    void SetUp() override {
        const Ref<SceneObject> root = Build(R"(
            <Panel>
              <AffiliationGauge enabled="false" slider="#bar" drevanText="#drevan" humanText="#human"/>
              <Gauge id="bar"><this.Slider fill="#bar/fill"/></Gauge>
              <Text id="drevan"/>
              <Text id="human"/>
            </Panel>)");
        gauge = root->GetComponent<AffiliationGauge>();
        drevan = root->FindInTree("drevan")->GetComponent<Text>();
    }

    Ref<AffiliationGauge> gauge;
    Ref<Text> drevan;
};

TEST_F(AffiliationGaugeTest, TheBarShowsThePelmShareAndEvenWithoutPoints) {
    const struct {
        uint64_t drevan, human;
        float share;
    } cases[] = {{0, 0, 0.5f}, {30, 10, 0.25f}, {10, 30, 0.75f}, {7, 7, 0.5f}};
    for (const auto& test : cases) {
        gauge->SetPoint(test.drevan, test.human);
        gauge->SetDisp("");
        EXPECT_FLOAT_EQ(gauge->targetValue(), test.share) << test.drevan << " " << test.human;
    }
}

TEST_F(AffiliationGaugeTest, NewPointsCountUpFromTheOldTotal) {
    gauge->SetPoint(60, 40, 0, 0);
    gauge->SetPointSpeed(1);
    gauge->SetDisp(" pt");
    EXPECT_EQ(drevan->text(), "60 pt");
    for (int frame = 0; frame < int(Clock::kFrameRate / 2); ++frame) {
        engine.Step();
    }
    const int halfWay = std::stoi(drevan->text());
    EXPECT_GT(halfWay, 70);
    EXPECT_LT(halfWay, 90);
    for (int frame = 0; frame < int(Clock::kFrameRate); ++frame) {
        engine.Step();
    }
    EXPECT_EQ(drevan->text(), "100 pt");
    EXPECT_FALSE(gauge->enabled());
}

} // namespace
} // namespace drevan
