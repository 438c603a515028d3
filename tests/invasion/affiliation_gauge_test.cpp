/*
 * Tests the gauge that weighs two sides' points against each other: the target of its bar, the
 * label that counts up over frames, and the symbols that show the chosen side. Both fixtures build
 * the gauge from markup and drive it by stepping the engine, because counting and tweens advance
 * with frames. Frame counts are derived from the clock's rate, so the waits stand for seconds and
 * not for a fixed number of steps.
 */
#include "engine/core/clock.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/top/affiliation_gauge.h"
#include "support/ui_fixture.h"
#include "ui/animation/float_tweens.h"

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
    // The label starts at the first value, 60, and ends at 60 + 40 = 100.
    gauge->SetPoint(60, 40, 0, 0);
    gauge->SetPointSpeed(1);
    gauge->SetDisp(" pt");
    EXPECT_EQ(drevan->text(), "60 pt");
    for (int frame = 0; frame < int(Clock::kFrameRate / 2); ++frame) {
        engine.Step();
    }
    // Half a second at speed 1 is about half of the 40 points, so the label should be near 80; the
    // bounds leave room for frame rounding. stoi reads the leading digits and stops at " pt".
    const int halfWay = std::stoi(drevan->text());
    EXPECT_GT(halfWay, 70);
    EXPECT_LT(halfWay, 90);
    // A further full second carries the count well past its end, so the label must also hold still
    // at the total.
    for (int frame = 0; frame < int(Clock::kFrameRate); ++frame) {
        engine.Step();
    }
    EXPECT_EQ(drevan->text(), "100 pt");
    EXPECT_FALSE(gauge->enabled());
}

class AffiliationGaugeSymbolTest : public UiFixture {
protected:
    void SetUp() override {
        // The repeated block makes a symbol and a graph for each side under the ids that the
        // gauge's attributes refer to. All tweens and the gauge itself start disabled, so whatever
        // moves later was switched on by choosing a side.
        root = Build(R"(
            <Panel>
              <AffiliationGauge enabled="false" slider="#bar" drevanText="#drevan" humanText="#human"
                  drevanSymbol="#drevanSymbol" humanSymbol="#humanSymbol" drevanGraph="#drevanGraph"
                  humanGraph="#humanGraph" drevanObjScaleTween="#drevanSymbol" humanObjScaleTween="#humanSymbol"
                  drevanObjAlphaTween="#drevanSymbol" humanObjAlphaTween="#humanSymbol"/>
              <Gauge id="bar"><this.Slider fill="#bar/fill"/></Gauge>
              <Text id="drevan"/>
              <Text id="human"/>
              <Repeat each="drevan, human" as="side">
                <Panel id="${side}Symbol" size="100">
                  <ScaleTween enabled="false" duration="0.2"/>
                  <TweenAlphaShadow enabled="false" includeChildren="true" repeat="pingpong" duration="1"/>
                  <RawImage id="${side}Graph"><Outline width="4"/></RawImage>
                </Panel>
              </Repeat>
            </Panel>)");
        gauge = root->GetComponent<AffiliationGauge>();
    }

    /// Its scale once the tweens have run, whether its graphic is white, and whether its outline glows.
    struct Look {
        float scale;
        bool white;
        bool glows;
    };
    Look LookOf(const std::string& side) {
        const Ref<SceneObject> symbol = root->FindInTree(side + "Symbol");
        const Ref<SceneObject> graph = root->FindInTree(side + "Graph");
        // The glow needs both parts: the running alpha tween on the symbol and the outline on its
        // graph. Either one left on alone does not count.
        return {symbol->localScale().x, graph->GetComponent<RawImage>()->color() == kWhite,
                symbol->GetComponent<TweenAlphaShadow>()->enabled() && graph->GetComponent<Outline>()->enabled()};
    }
    void ExpectChosen(const std::string& chosen, const std::string& other) {
        SCOPED_TRACE(chosen + " chosen");
        const Look large = LookOf(chosen);
        EXPECT_FLOAT_EQ(large.scale, AffiliationGauge::SelectSymbolScale);
        EXPECT_TRUE(large.white);
        EXPECT_TRUE(large.glows);
        const Look small = LookOf(other);
        EXPECT_FLOAT_EQ(small.scale, AffiliationGauge::NonSelectSymbolScale);
        EXPECT_FALSE(small.white);
        EXPECT_FALSE(small.glows);
    }
    // Half a second outlasts the 0.2 second scale tween, so scales are final afterwards. The alpha
    // tween repeats and is still enabled then, which is what LookOf relies on.
    void Settle() {
        for (int frame = 0; frame < int(Clock::kFrameRate / 2); ++frame) {
            engine.Step();
        }
    }

    Ref<SceneObject> root;
    Ref<AffiliationGauge> gauge;
};

TEST_F(AffiliationGaugeSymbolTest, TheChosenSideGrowsAndGlowsAndTheOtherShrinksGrey) {
    gauge->SetTweenTarget(InvasionSide::Drevan);
    Settle();
    ExpectChosen("drevan", "human");

    // Choosing the other side turns it all round; the symbol that was chosen shrinks from where it stood.
    gauge->SetTweenTarget(InvasionSide::Human);
    engine.Step();
    // After a single frame the former choice must still be larger than its final size; a jump
    // straight to the small scale would fail here.
    EXPECT_GT(root->FindInTree("drevanSymbol")->localScale().x, AffiliationGauge::NonSelectSymbolScale);
    Settle();
    ExpectChosen("human", "drevan");
}

} // namespace
} // namespace drevan
