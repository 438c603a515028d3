/*
 * Checks the footer's sub menus: a panel that opens and closes with tweens, and a strip of buttons
 * that unfolds on a long press, follows the finger and fires on release. The tests call the event
 * methods by hand in the order a touch or a finished tween would, so no time has to pass.
 */
#include "engine/animation/tweens.h"
#include "engine/ui/events/pointer_event.h"
#include "home/footer/footer_sub_menu.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class FooterSubMenuTest : public UiFixture {};

TEST_F(FooterSubMenuTest, APanelHidesAtOnceOrWhenItsClosingRunEnds) {
    const auto panel = Build(R"(
        <Panel>
          <FooterSubMenuBase _tweenAlpha="#this" _tweenPos="#this"/>
          <AlphaTween enabled="false" duration="0.2"/>
          <PositionTween enabled="false" duration="0.2" from="0 -40 0" to="0 0 0"/>
        </Panel>)")
                           ->GetComponent<FooterSubMenuBase>();
    panel->Open();
    // Stands for the end of the opening run. The same method also ends the closing run, so the
    // panel has to remember which of the two it is in.
    panel->AnimFinish();
    EXPECT_TRUE(panel->isActive());
    panel->Close(false);
    EXPECT_TRUE(panel->object().active()) << "until the reverse run reports its end";
    panel->AnimFinish();
    EXPECT_FALSE(panel->object().active());

    panel->Open();
    panel->AnimFinish();
    // With true the panel hides without a reverse run, and no AnimFinish is needed.
    panel->Close(true);
    EXPECT_FALSE(panel->object().active());
    EXPECT_FALSE(panel->isActive());
}

TEST_F(FooterSubMenuTest, TheStripFiresTheButtonLetGoOnAndOnlyThat) {
    const auto root = Build(R"(
        <Panel>
          <FooterSlideButtonManager _bgObject="#bg" _buttonsList="#b0 #b1"/>
          <Panel id="bg"/>
          <Repeat count="2">
            <Panel id="b$i"><FooterSlideButton _image="#lit$i"/><Panel id="lit$i"/></Panel>
          </Repeat>
        </Panel>)");
    const auto strip = root->GetComponent<FooterSlideButtonManager>();
    const auto buttons = root->GetComponentsInTree<FooterSlideButton>(Include::Inactive);
    ASSERT_EQ(buttons.size(), 2u);
    int fired = 0;
    buttons[1]->_onPress.Add([&] { ++fired; });
    EXPECT_FALSE(root->FindInTree("bg")->active());

    strip->OnLongPress();
    EXPECT_TRUE(buttons[0]->object().active() && root->FindInTree("bg")->active());
    // Unfolding lights nothing; a button lights once a drag reaches it.
    EXPECT_FALSE(root->FindInTree("lit0")->active());

    PointerEvent event;
    event.hovered = {Ref<SceneObject>(&buttons[0]->object())};
    strip->OnDrag(event);
    EXPECT_TRUE(root->FindInTree("lit0")->active());
    event.hovered = {Ref<SceneObject>(&buttons[1]->object())};
    strip->OnDrag(event);
    // The light moves with the finger, so the button left behind must go dark as the next one
    // lights.
    EXPECT_FALSE(root->FindInTree("lit0")->active());
    EXPECT_TRUE(root->FindInTree("lit1")->active());
    strip->OnRelese();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(buttons[1]->object().active());

    // Dragged off every button: nothing fires, and the strip folds away.
    strip->OnLongPress();
    // The event still hovers over button 1, which lights again. The empty drag after it must clear
    // that choice, or the release would fire it a second time.
    strip->OnDrag(event);
    event.hovered = {};
    strip->OnDrag(event);
    strip->OnRelese();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(root->FindInTree("bg")->active());
}

} // namespace
} // namespace drevan
