/*
 * Drives moves to the invasion lists through a small page host and checks two records that have to
 * agree: the host's transit mode and the screen stack. A test's move goes in through Open, while a
 * change of mode that the host makes goes through its TransitTo, which reports it to the stack.
 * FlowStep plays a screen that lies before or over a list, so a test can tell a pop back to the
 * list from a second copy of it.
 */
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "invasion/lists/invasion_list_window_base.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "support/ui_fixture.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/page_navigator.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

/// A page host with nothing but its modes, its stack and the quest hub's last mode; it can refuse a change.
class ModesOnlyHost : public ManagerPageBase<ModesOnlyHost, PageNavigator> {
public:
    bool refuses = false;
    std::optional<QuestMode> questMode;
    bool footer = false;

    // A refusal returns false before the mode or the stack is touched. When the base class reports
    // no change the stack is not told, yet the result is still true, so false means a refusal and
    // nothing else.
    bool TransitTo(TransitMode target) override {
        if (refuses) {
            return false;
        }
        if (PageHost::TransitTo(target)) {
            Screens().OnHostTransit(target);
        }
        return true;
    }
    void SetWindowText(const std::string&) override {}
    void DispHeaderFooter(bool) override {}
    void SetFooterActive(bool active) override { footer = active; }
    Ref<Camera> EffectCameraBack() const override { return {}; }
    Ref<Camera> UiCameraBack() const override { return {}; }
    // Keeps the mode where a test can read it, then moves by way of TransitTo, so the stack hears
    // of this change too.
    void ChangeQuestMode(QuestMode mode, bool) override {
        questMode = mode;
        TransitTo(transit::Home_InvasionTop);
    }
    bool HasQuestMode(QuestMode) const override { return true; }
    void ToHomeTop() override {}
    void TransitToHome() override {}
    void TransitAchivement() override {}
    void TransitToStory() override {}
    void TransitToEvent() override {}

private:
    COMPONENT(ModesOnlyHost, Component);
};
SCHEMA(ModesOnlyHost);

/// A step of a flow over the lists.
class FlowStep : public Component, public ScreenOf<NoScreenData> {
public:
    TransitMode mode = transit::Home_DispatchCharaSelect;
    bool ShowsMode(TransitMode page) const override { return page == mode; }
    // Entering the step moves the host to the step's own mode, so a Start or Push of it changes
    // transitMode as well as the stack. ShowsMode claims the same mode.
    void OnEnter(const NoScreenData&, Slide) override { PageNavigator::Instance().TransitTo(mode); }

private:
    COMPONENT(FlowStep, Component);
};
SCHEMA(FlowStep);

/// A list that builds nothing, as a page of the host.
class BareList : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_Event; }

protected:
    // Reports the window as finished at once, since there is nothing to build.
    void SetWindow() override { OnFinishSetWindow(); }

private:
    COMPONENT(BareList, InvasionListWindowBase);
};
SCHEMA(BareList);

class InvasionListMoves : public UiFixture {
protected:
    InvasionListMoves() {
        home = canvas->object().AddComponent<ModesOnlyHost>();
        // The steps reach the host through PageNavigator::Instance, so it is registered before any
        // screen is made or entered.
        PageNavigator::Register(home);
        hub = Resources::Load<ObjectTemplate>("invasion/windows/contents")
                  ->Instantiate(canvas->object())
                  ->GetComponent<InvasionContents>();
        dispatches = InvasionListWindowBase::Of(InvasionListType::Dispatch);
        rescues = InvasionListWindowBase::Of(InvasionListType::Rescue);
        step = canvas->object().AddComponent<FlowStep>();
    }
    // The navigator is reached through a static call, so the host is taken off here and does not
    // stay registered into the next test.
    ~InvasionListMoves() override { PageNavigator::Unregister(home.get()); }

    ScreenStack& screens() { return home->Screens(); }
    bool Open(InvasionListType type, Slide slide = Slide::Forward, const Screen* from = nullptr) {
        return InvasionListWindowBase::ToInvasionList(type, slide, from);
    }

    Ref<ModesOnlyHost> home;
    Ref<InvasionContents> hub;
    Ref<InvasionListWindowBase> dispatches;
    Ref<InvasionListWindowBase> rescues;
    Ref<FlowStep> step;
};

TEST_F(InvasionListMoves, AListStandsAloneOnTheStackAndAStepOverItPopsBackToIt) {
    // The stack holds one screen before the move and one after it, so the size alone would not
    // show the swap; the check of the top does.
    screens().Start(*step, {});
    ASSERT_TRUE(Open(InvasionListType::Dispatch, Slide::Forward, step.get()));
    EXPECT_EQ(screens().size(), 1u) << "the steps that led to the list are spent";
    EXPECT_EQ(screens().top(), static_cast<Screen*>(dispatches.get()));
    EXPECT_EQ(home->transitMode(), transit::Home_InvasionList_Dispatch);
    EXPECT_EQ(home->backTransitMode(), transit::Home_InvasionTop) << "back from it leads to the map";

    // The stack is now two deep, the list with the step over it. A size of one after the move
    // shows that the list was returned to and not pushed a second time.
    screens().Push(*dispatches, *step, {});
    ASSERT_TRUE(Open(InvasionListType::Dispatch, Slide::Back, step.get()));
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(home->transitMode(), transit::Home_InvasionList_Dispatch);

    // Again from the list itself, as the rescue list's notice does: it stays, entered anew.
    ASSERT_TRUE(Open(InvasionListType::Dispatch, Slide::Back, dispatches.get()));
    EXPECT_EQ(screens().size(), 1u);

    // Another list from outside takes its place.
    ASSERT_TRUE(Open(InvasionListType::Rescue));
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(screens().top(), static_cast<Screen*>(rescues.get()));
    EXPECT_EQ(rescues->listType(), InvasionListType::Rescue);
}

TEST_F(InvasionListMoves, AMoveFromAScreenUnderAnotherIsAFaultAndMovesNothing) {
    ASSERT_TRUE(Open(InvasionListType::Dispatch));
    screens().Push(*dispatches, *step, {});
    // The list is on the stack but covered by the step, so it may not ask for a move. After the
    // throw the mode is still the one that the step set when it was entered.
    EXPECT_THROW(Open(InvasionListType::Rescue, Slide::Forward, dispatches.get()), ScreenFault);
    EXPECT_EQ(screens().top(), static_cast<Screen*>(step.get()));
    EXPECT_EQ(home->transitMode(), transit::Home_DispatchCharaSelect);
}

TEST_F(InvasionListMoves, APageChangeThatTheHostRefusesLeavesTheStackAsItWas) {
    screens().Start(*step, {});
    // Set after Start, because the step's own OnEnter goes through TransitTo and would be refused
    // as well.
    home->refuses = true;
    Open(InvasionListType::Rescue, Slide::Forward, step.get());
    EXPECT_FALSE(screens().Contains(*rescues));
    EXPECT_EQ(home->transitMode(), transit::Home_DispatchCharaSelect);
}

TEST_F(InvasionListMoves, AListThatTheHostShowsByItselfIsOnTheStackAgainAndTheTopEndsEveryFlow) {
    const Ref<BareList> events = AddBox(canvas, {0, 0, 10, 10})->object().AddComponent<BareList>();
    home->AddPage(events);
    ASSERT_TRUE(Open(InvasionListType::Rescue));
    // Back from the rescues the host shows the events again by its own way back, as it had shown them before.
    home->SetBackTransitMode(transit::Home_InvasionList_Event);
    // The events list returns by a change of mode alone, without a call to Open. The stack has to
    // take it up from the host's report, or the Push and Pop below would have no list to stand on.
    home->BackTransitTo();
    EXPECT_EQ(screens().top(), static_cast<Screen*>(events.get()));
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_TRUE(screens().IsTopShown());
    screens().Push(*events, *step, {});
    screens().Pop(*step);
    EXPECT_EQ(screens().top(), static_cast<Screen*>(events.get()));

    ASSERT_TRUE(Open(InvasionListType::Dispatch));
    screens().Push(*dispatches, *step, {});
    // A step still lies over the list, so an empty stack shows that both were ended.
    // ChangeQuestMode fills questMode and SetFooterActive sets footer, so the last two checks show
    // that the move went through both.
    InvasionTop::ToInvasionTop();
    EXPECT_TRUE(screens().empty());
    EXPECT_EQ(home->questMode, QuestMode::InvasionTop);
    EXPECT_TRUE(home->footer);
}

} // namespace
} // namespace drevan
