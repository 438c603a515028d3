/*
 * Builds small UI trees from inline XML and checks what the HUD widgets write into the nodes
 * around them. Make parses the XML, keeps the tree in root and returns the widget; attributes such
 * as #bar tie the widget's fields to nodes by id. A test then calls the widget's setters and reads
 * texts, images or animations back through root. Frames are stepped only where an animation has to
 * run or old nodes have to go.
 */
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "engine/core/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "support/ui_fixture.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/animation/color_animations.h"
#include "ui/animation/placement_animations.h"

namespace drevan {
namespace {

class HudWidgets : public UiFixture {
protected:
    // The tree is held in root for the length of the test, because the tests read nodes beside the
    // widget. Inactive objects are searched too, so a hidden widget is found.
    template <class T>
    Ref<T> Make(const std::string& xml) {
        root = Build(xml);
        return root->GetComponentInTree<T>(Include::Inactive);
    }

    Ref<SceneObject> root;
};

// Ten segments and three colours: red for one layer, green for two, blue for three or more.
constexpr const char* kSegments = R"(
  <Panel>
    <StaminaGaugeUI gauges="#s*" overGaugeColor="#FF0000 #00FF00 #0000FF"/>
    <Repeat count="10"><Image id="s$i" size="10"/></Repeat>
  </Panel>)";

TEST_F(HudWidgets, BreakPointsStackInLayersOverTheSegments) {
    const auto gauge = Make<StaminaGaugeUI>(kSegments);
    const Color one = *Color::Parse("#FF0000"), two = *Color::Parse("#00FF00"), three = *Color::Parse("#0000FF");
    struct Case {
        int stamina;
        int shown;
        std::vector<Color> colours;
    };
    // Points fill the ten segments from the first and then start a new layer. 13 is one full layer
    // and 3 over: three segments have two layers and are green, the rest one and red. 25 gives
    // five segments three layers and five two.
    const std::vector<Case> cases = {
        {0, 0, {}},
        {4, 4, {one, one, one, one}},
        {10, 10, std::vector<Color>(10, one)},
        {13, 10, {two, two, two, one, one, one, one, one, one, one}},
        {25, 10, {three, three, three, three, three, two, two, two, two, two}},
        // Five and four layers both take the last colour.
        {45, 10, std::vector<Color>(10, three)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        gauge->SetDispStamina(c.stamina, 99);
        const auto segments = root->children();
        int shown = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            const bool active = segments[i]->active();
            shown += active;
            if (active) {
                EXPECT_EQ(segments[i]->GetComponent<Image>()->color(), c.colours.at(i)) << i;
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(HudWidgets, SegmentBackgroundsAreBuiltOnceAndFollowTheMaximum) {
    const auto gauge = Make<StaminaGaugeUI>(R"(
      <Panel>
        <StaminaGaugeUI gauges="#s*" overGaugeColor="white"/>
        <Repeat count="10"><Image id="s$i" size="10" pos="${i*12} 0"/></Repeat>
      </Panel>)");
    gauge->CreateGauge(6);
    EXPECT_EQ(root->childCount(), 10) << "nothing to build without a background sprite";
    // The sprite is put straight into the gauge's field through its schema. The name must match
    // the schema's spelling and the cast the field's real type, as the compiler checks neither.
    const Field* field = gauge->schema().FindField("staminaBackgroungGauge");
    *static_cast<std::shared_ptr<Sprite>*>(field->In(gauge->schemaData())) = std::make_shared<Sprite>();
    gauge->CreateGauge(6);
    const auto count = [&](bool active) {
        int n = 0;
        for (const Ref<SceneObject>& child : root->children()) {
            n += child->name() == "GaugeBg" && child->active() == active;
        }
        return n;
    };
    // Ten backgrounds are built, one for each segment, and the maximum decides how many are
    // active. Lowering it to 3 below turns three more off and builds none.
    EXPECT_EQ(count(true), 6);
    EXPECT_EQ(count(false), 4);
    // Behind the segments, in their places.
    EXPECT_EQ(root->child(0)->name(), "GaugeBg");
    gauge->CreateGauge(3);
    EXPECT_EQ(count(true), 3);
    EXPECT_EQ(count(false), 7);
}

TEST_F(HudWidgets, TheSingleBreakBarWarnsNearAndAtABreak) {
    const auto gauge = Make<GaugeUI>(R"(
      <Panel>
        <GaugeUI backStamingaGauge="#bar" nearBreakColorAnim="#near"/>
        <Image id="bar" size="100 10">
          <ColorAnimaiton id="near" _baseColor="white" _targetColor="#FF0000" mode="PingPong"/>
        </Image>
      </Panel>)");
    const auto bar = root->FindChild("bar")->GetComponent<Image>();
    const auto near = root->FindChild("bar")->GetComponent<ColorAnimaiton>();
    gauge->SetDispStaminaGauge(3, 4);
    EXPECT_FLOAT_EQ(bar->amount(), 0.75f);
    // 3 of 10 is near a break and starts the warning; 8 of 10 is far enough from it to stop the
    // animation.
    gauge->SetDispBreakGauge(3, 10, false);
    EXPECT_TRUE(near->IsAnimation());
    // Lets the colour move away from white, so that the white expected below shows a reset.
    engine.StepFrames(10);
    gauge->SetDispBreakGauge(8, 10, false);
    EXPECT_FALSE(near->IsAnimation());
    EXPECT_EQ(bar->color(), kWhite);
}

TEST_F(HudWidgets, TheShiftGaugeFlashesTheNewValueOnARiseAndTheOldOnAFall) {
    const auto shift = Make<ShiftGaugeUI>(R"(
      <Panel>
        <ShiftGaugeUI _shiftPointText="#value" _shiftPointMaxText="#max" _shiftPointEffectText="#flash"
            _allAlphaAnim="#fade" _scaleAnim="#pop"/>
        <Text id="value"/> <Text id="max"/>
        <Group id="flashGroup"><AllAlphaAnimation id="fade"/><ScaleAnimation id="pop"/><Text id="flash"/></Group>
      </Panel>)");
    const auto text = [&](const char* id) { return root->FindInTree(id)->GetComponent<Text>()->text(); };
    const auto pop = root->FindChild("flashGroup")->GetComponent<ScaleAnimation>();
    shift->SetDispShiftGauge(1, 1, 3);
    EXPECT_EQ(text("max"), "/3");
    shift->SetDispShiftGauge(2, 1, 3);
    EXPECT_EQ(text("value"), "2");
    EXPECT_EQ(text("flash"), "2");
    EXPECT_TRUE(pop->IsReverse());
    // The middle argument is 1 in each call, so the 2 that flashes on this fall is the value shown
    // before it. The pop runs reversed on a rise and forwards on a fall.
    shift->SetDispShiftGauge(0, 1, 3);
    EXPECT_EQ(text("value"), "0");
    EXPECT_EQ(text("flash"), "2");
    EXPECT_FALSE(pop->IsReverse());
}

TEST_F(HudWidgets, NumbersAreDrawnHighestDigitFirstWithSeparatorsEveryThree) {
    const auto number = Make<ImageNumberCreate>(R"(
      <Panel>
        <ImageNumberCreate _layoutGroup="#digits" _isComma="true">
          <_image><Repeat count="10"><Item value="none"/></Repeat></_image>
        </ImageNumberCreate>
        <Row id="digits"/>
      </Panel>)");
    const Ref<SceneObject> digits = root->FindChild("digits");
    for (const auto& [value, drawn] : std::vector<std::pair<int64_t, std::string>>{
             {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}}) {
        number->SetData(value);
        // What was drawn before goes at the end of the frame.
        engine.Step();
        std::string seen;
        for (const Ref<SceneObject>& child : digits->children()) {
            // The sprites are all none, so what was drawn is read from the child names: a
            // separator is called Comma, and in other names the digit follows the first five
            // characters.
            seen += child->name() == "Comma" ? "," : child->name().substr(5);
        }
        EXPECT_EQ(seen, drawn) << value;
    }
}

TEST_F(HudWidgets, AnHpTextNarrowsByItsLength) {
    const auto adjust = Make<AdjustHpTextSize>(R"(
      <Panel>
        <AdjustHpTextSize _text="#hp" _textTransform="#hp">
          <_adjustDataList><Item num="5" size="1"/><Item num="7" size="0.85"/><Item num="9" size="0.7"/></_adjustDataList>
        </AdjustHpTextSize>
        <Text id="hp"/>
      </Panel>)");
    const Ref<SceneObject> hp = root->FindChild("hp");
    // Six characters are past the entry for 5 and take the 0.85 of the entry for 7; ten are past
    // the last entry and keep its 0.7. Going from six to five must give 1 again, so the scale is
    // set anew, not multiplied.
    for (const auto& [text, scale] : std::vector<std::pair<std::string, float>>{
             {"123456", 0.85f}, {"12345", 1}, {"123456789", 0.7f}, {"1234567890", 0.7f}}) {
        hp->GetComponent<Text>()->SetText(text);
        adjust->SetSize();
        EXPECT_FLOAT_EQ(hp->localScale().x, scale) << text;
    }
}

TEST_F(HudWidgets, TheTurnsLeftAnimateOnlyOnAChange) {
    const auto turns = Make<LimitTurnUI>(R"(
      <Panel>
        <LimitTurnUI _valueText="#value" _animText="#flash" _animation="#group"/>
        <UIAnimationGroup id="group" _uiAnimations="#pop"/>
        <Text id="value" text="0"/>
        <Text id="flash" text="0"><ScaleAnimation id="pop" animationTime="0.1"/></Text>
      </Panel>)");
    const auto pop = root->FindChild("flash")->GetComponent<ScaleAnimation>();
    turns->SetTurn(5);
    EXPECT_TRUE(pop->IsAnimation());
    engine.StepFrames(30);
    // Must have stopped, or the next check could not tell that an unchanged 5 starts nothing.
    ASSERT_FALSE(pop->IsAnimation());
    turns->SetTurn(5);
    EXPECT_FALSE(pop->IsAnimation());
    turns->SetTurn(4);
    EXPECT_EQ(root->FindChild("value")->GetComponent<Text>()->text(), "4");
    // The plain value changes within SetTurn; the flashing text is read only after this callback,
    // called here by hand.
    turns->CallbackAnim();
    EXPECT_EQ(root->FindChild("flash")->GetComponent<Text>()->text(), "4");
}

} // namespace
} // namespace drevan
