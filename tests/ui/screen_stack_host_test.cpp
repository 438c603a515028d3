/*
 * Runs the screen stack together with a page host, on panels that are pages and screens at once. A
 * move on the stack enters or resumes a screen, which asks the host for its page; the host's own
 * jumps in turn take screens off the stack or leave them waiting. The later tests add a page that
 * keeps its way back on that same stack, so replacing a flow can drop the way with it. Tweens need
 * frames, so the engine is stepped by kSettle after a stack move before the outcome is read.
 */
#include "ui/page_host_fixture.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/ui_base.h"
#include "ui/pages/way_back.h"
#include "ui/test_navigator.h"

#include <functional>
#include <string>
#include <vector>

namespace drevan {
namespace {

using namespace transit;

/// A panel of one page that is a screen: it shows its page as it enters and resumes, and counts the back key by the
/// way it came.
class StepPanel : public UIBase, public ScreenOf<int> {
public:
    // Filled from the markup's mode attribute, which works because SCHEMA lists the field.
    TransitMode mode = Transit_None;
    // Written by OnEnter and left alone by OnResume, so a screen that is resumed still shows the
    // data it was entered with.
    int shown = 0;
    int screenBacks = 0;
    int panelBacks = 0;
    /// What it heard of waiting for its page.
    std::vector<std::string> heard;

    bool isOnTransitMode(TransitMode page) const override { return page == mode; }
    // Gives the same answer as isOnTransitMode, so the stack and the host agree on whose page is
    // up.
    bool ShowsMode(TransitMode page) const override { return isOnTransitMode(page); }
    void OnEnter(const int& data, Slide) override {
        shown = data;
        // When the host refuses the page, the screen takes itself off again. Otherwise the stack
        // would have a top whose page never came.
        if (!PageNavigator::Instance().TransitTo(mode)) {
            PageNavigator::Instance().Screens().Drop(*this);
        }
    }
    void OnResume(Slide) override { PageNavigator::Instance().TransitTo(mode); }
    // Returning true takes the key. The separate counters tell a key that came through the stack
    // from one sent straight to the panel by BackKeyClose.
    bool OnBackKey() override {
        ++screenBacks;
        return true;
    }
    void OnWait() override { heard.emplace_back("waits"); }
    void OnShownAgain() override { heard.emplace_back("shown again"); }
    void BackKeyClose() override { ++panelBacks; }
    /// It slides out: its page hides it when the tween is over.
    void Close() override {}

private:
    COMPONENT(StepPanel, UIBase);
};
SCHEMA(StepPanel, FIELDS(mode));

class ScreensOnTheHost : public PageHostFixture<TestNavigator, StepPanel> {
protected:
    ScreensOnTheHost()
        : PageHostFixture(R"(
        <Panel><TestNavigator/>
          <Page name="top"><StepPanel mode="Home_HomeTop"/></Page>
          <Page name="points"><StepPanel mode="Home_DispatchResultPoint"/></Page>
          <Page name="exp"><StepPanel mode="Home_DispatchResultExp"/></Page>
          <Page name="unit"><StepPanel mode="Home_HomeUnitDetail"/></Page>
        </Panel>)") {}

    ScreenStack& screens() { return host->Screens(); }

    // The base constructor has built the markup before this initialiser runs, so the page can
    // already be looked up by name.
    Ref<StepPanel> points = Panel("points");
    Ref<StepPanel> exp = Panel("exp");
};

TEST_F(ScreensOnTheHost, ScreensShowTheirPagesThroughTheHostAndTheHostGoingBackPopsThem) {
    screens().Start(*points, 5);
    engine.StepFrames(kSettle);
    screens().Push(*points, *exp, 6);
    engine.StepFrames(kSettle);
    EXPECT_EQ(host->transitMode(), Home_DispatchResultExp);
    EXPECT_TRUE(exp->object().active());
    EXPECT_FALSE(points->object().active());
    EXPECT_EQ(points->shown, 5);
    EXPECT_EQ(exp->shown, 6);

    // A detour to a page of no screen comes back to them as they were.
    Go(Home_HomeUnitDetail);
    // The panel on the unit page is not on the stack, so no screen there shows this mode. Both
    // screens stay and only the shown state changes.
    EXPECT_FALSE(screens().IsTopShown());
    Go(Home_DispatchResultExp);
    EXPECT_EQ(screens().size(), 2U);
    EXPECT_TRUE(screens().IsTopShown());

    // The host going back to the points, by a jump of its own, takes the experience off.
    Go(Home_DispatchResultPoint);
    EXPECT_EQ(screens().top(), points.get());
    EXPECT_EQ(screens().size(), 1U);
}

TEST_F(ScreensOnTheHost, AFlowIsReplacedOnlyOnceTheHostTakesTheNewPage) {
    screens().Start(*points, 1);
    engine.StepFrames(kSettle);
    screens().Push(*points, *exp, 2);
    engine.StepFrames(kSettle);

    // The host refuses the page of a new flow: the one there goes on, shown and on top.
    const Ref<StepPanel> top = Panel("top");
    // Start enters the new screen before it takes the old flow off. The refusal makes the new
    // screen drop itself inside OnEnter, and the two screens already there remain.
    host->refused = Home_HomeTop;
    screens().Start(*top, 3);
    engine.StepFrames(kSettle);
    EXPECT_EQ(host->transitMode(), Home_DispatchResultExp);
    EXPECT_EQ(screens().size(), 2U);
    EXPECT_EQ(screens().top(), exp.get());
    EXPECT_TRUE(screens().IsTopShown());
    Back();
    EXPECT_EQ(exp->screenBacks, 1);

    // Taken, it stands alone.
    host->refused = Transit_None;
    screens().Start(*top, 4);
    engine.StepFrames(kSettle);
    EXPECT_EQ(host->transitMode(), Home_HomeTop);
    EXPECT_EQ(screens().size(), 1U);
    EXPECT_EQ(screens().top(), top.get());
}

TEST_F(ScreensOnTheHost, TheBackKeyReachesOnlyTheTopScreenAndTheFooterGoesThroughTheStack) {
    screens().Start(*points, 1);
    engine.StepFrames(kSettle);
    screens().Push(*points, *exp, 2);
    engine.StepFrames(kSettle);
    // A screen under the top that is still up, as one left shown by its page: the key is the top's alone.
    points->object().SetActive(true);
    Back();
    engine.StepFrames(kSettle);
    // The sum covers both ways a key could reach the lower panel, so neither the stack nor the
    // page may have sent it.
    EXPECT_EQ(points->screenBacks + points->panelBacks, 0);
    EXPECT_EQ(exp->screenBacks, 1);
    EXPECT_EQ(exp->panelBacks, 0);

    // The footer ends in the same OnBackKey as the key does, taking the count from 1 to 2.
    host->BackKeyCallback();
    EXPECT_EQ(exp->screenBacks, 2);

    // While the screens wait behind another page, the footer's back is that page's.
    Go(Home_HomeUnitDetail);
    host->BackKeyCallback();
    EXPECT_EQ(exp->screenBacks, 2);
}

/// A page that keeps its way back on the stack: opened, it goes back where it came from, unless it came from the
/// party select, which it keeps as a detour.
class TopPanel : public UIBase, public WayBack {
public:
    // The first mode is the page's own; the second is the way back when none has been kept, as the
    // case that ends in Home_HomeTop shows.
    TopPanel() : WayBack(Home_InvasionTop, Home_HomeTop) {}

    bool isOnTransitMode(TransitMode page) const override { return page == Home_InvasionTop; }
    // Has to run after the transit to this page, since it reads the mode the host was in before.
    void Opened() {
        const TransitMode from = PageNavigator::Instance().previousTransitMode();
        // The function is given the way kept so far and returns the one to use. Coming from the
        // list it returns the list; coming from the party select it returns what was kept, so the
        // list stays.
        OpenWayBack([from](TransitMode kept) { return from == Home_PartySelect ? kept : from; });
    }

private:
    COMPONENT(TopPanel, UIBase);
};
SCHEMA(TopPanel);

class WayBackOnTheHost : public PageHostFixture<TestNavigator, TopPanel> {
protected:
    WayBackOnTheHost()
        : PageHostFixture(R"(
        <Panel><TestNavigator/>
          <Page name="top"><TopPanel/></Page>
          <Page name="plan"><StepPanel mode="Home_InvasionBoost"/></Page>
          <Page name="list"><StepPanel mode="Home_InvasionList_Raid"/></Page>
        </Panel>)") {}

    // Goes to the other page first, so that it is the previous mode when Opened asks for it.
    void Open(TransitMode from) {
        Go(from);
        Go(Home_InvasionTop);
        top->Opened();
    }
    /// The battle plan: a flow of its own, left by a jump of the host back to the page, which opens again.
    void ThroughThePlan() {
        // Announced before Start, because Start replaces what is on the stack and the page's way
        // back would go with it. On the return the previous mode is Home_InvasionBoost, yet the
        // kept way is the one used.
        top->LeaveForDetour();
        host->Screens().Start(*plan, 0);
        engine.StepFrames(kSettle);
        Open(Home_InvasionBoost);
    }

    Ref<TopPanel> top = Panel("top");
    // Panel looks for the fixture's panel type, here TopPanel, so the StepPanels are fetched
    // through their page objects.
    Ref<StepPanel> plan = host->object().FindChild("plan")->GetComponent<StepPanel>();
    Ref<StepPanel> list = host->object().FindChild("list")->GetComponent<StepPanel>();
};

TEST_F(WayBackOnTheHost, ThePageKeepsItsWayBackAcrossDetoursAndAFlowBegunElsewhereDropsIt) {
    struct Case {
        const char* road;
        std::function<void()> take;
        TransitMode back;
    };
    const std::vector<Case> cases = {
        {"opened from the list", [] {}, Home_InvasionList_Raid},
        {"the battle plan and back", [this] { ThroughThePlan(); }, Home_InvasionList_Raid},
        {"the party select and back", [this] { Open(Home_PartySelect); }, Home_InvasionList_Raid},
        {"the plan twice, the party select between",
         [this] {
             // The way back has to survive two announced detours, and the party select between
             // them must hand on the kept way and not itself.
             ThroughThePlan();
             Open(Home_PartySelect);
             ThroughThePlan();
         },
         Home_InvasionList_Raid},
        {"the plan without the detour announced",
         [this] {
             // Start takes the page off unannounced and its way back is lost, so Opened falls back
             // on the previous mode, Home_InvasionBoost.
             host->Screens().Start(*plan, 0);
             engine.StepFrames(kSettle);
             Open(Home_InvasionBoost);
         },
         Home_InvasionBoost},
        {"a flow begun elsewhere, then the party select",
         [this] {
             // Nothing is kept after this Start. Coming from the party select then asks for the
             // kept way, and that is the constructor's Home_HomeTop.
             host->Screens().Start(*plan, 0);
             engine.StepFrames(kSettle);
             Open(Home_PartySelect);
         },
         Home_HomeTop},
        {"the plan left for a detour of its own, and back through both",
         [this] {
             // Two detours are nested here: the page leaves for the plan, and the plan leaves for
             // the list.
             top->LeaveForDetour();
             host->Screens().Start(*plan, 0);
             engine.StepFrames(kSettle);
             host->Screens().LeaveForDetour(*plan);
             host->Screens().Start(*list, 0);
             engine.StepFrames(kSettle);
             // The jump to the plan's page takes the list off. The plan then takes its own detour
             // back before the page opens again and finds its way.
             Go(Home_InvasionBoost);
             EXPECT_EQ(host->Screens().top(), plan.get()) << "the plan waited under the list";
             EXPECT_TRUE(host->Screens().TakeDetour(*plan));
             Open(Home_InvasionBoost);
         },
         Home_InvasionList_Raid},
        {"the detour announced, and the page reached by another road",
         [this] {
             // No flow is started in between, and the way announced still wins over
             // Home_HomeUnitDetail, the page it was reached from.
             top->LeaveForDetour();
             Open(Home_HomeUnitDetail);
         },
         Home_InvasionList_Raid},
    };
    for (const Case& road : cases) {
        SCOPED_TRACE(road.road);
        // Each road starts from a bare stack and a page opened from the list, so no way back
        // carries over from the case before.
        host->Screens().Clear();
        Open(Home_InvasionList_Raid);
        road.take();
        EXPECT_EQ(top->wayBack(), road.back);
        EXPECT_EQ(host->Screens().top(), top.get()) << "it stands alone on the stack";
        EXPECT_EQ(host->Screens().size(), 1U);
    }
}

TEST_F(WayBackOnTheHost, APageStandingOverAFlowLeavesItWaitingAndGoingBackLetsTheFlowGoOn) {
    ScreenStack& screens = host->Screens();
    screens.Start(*plan, 0);
    engine.StepFrames(kSettle);
    Go(Home_InvasionTop);
    // Puts the page on top of the running flow without replacing it, and makes the given mode its
    // way back.
    top->StandOver(Home_InvasionBoost);
    EXPECT_EQ(top->wayBack(), Home_InvasionBoost);
    EXPECT_EQ(screens.top(), top.get());
    EXPECT_EQ(screens.size(), 2U) << "the flow waits under the page";

    // A page of no screen and back, then the page opened over itself again: one copy, over the flow.
    Go(Home_HomeUnitDetail);
    Go(Home_InvasionTop);
    top->StandOver(Home_InvasionBoost);
    EXPECT_EQ(screens.top(), top.get());
    EXPECT_EQ(screens.size(), 2U);

    // The way back is the plan's own page, and the plan lies under this one, so the jump takes the
    // page off.
    Go(top->wayBack());
    EXPECT_EQ(screens.top(), plan.get()) << "going back takes the page off";
    EXPECT_EQ(screens.size(), 1U);
    // Pushing from a screen that is not on top is a fault, so this also shows that the plan is the
    // top again.
    screens.Push(*plan, *list, 0);
    EXPECT_EQ(screens.top(), list.get()) << "the flow goes on from its own top";
}

TEST_F(WayBackOnTheHost, AStepLeftForAPageThatComesBackToItHearsThatItWaitsAndThatItIsShownAgain) {
    ScreenStack& screens = host->Screens();
    using Heard = std::vector<std::string>;
    struct Case {
        const char* road;
        std::function<void()> take;
        Heard heard;
    };
    const std::vector<Case> cases = {
        {"a page stands over it and goes back",
         [&] {
             top->StandOver(Home_InvasionBoost);
             Go(Home_InvasionTop);
             Go(Home_InvasionBoost);
         },
         {"waits", "shown again"}},
        {"the page standing over it leaves the stack as it closes, the menu's way",
         [&] {
             top->StandOver(Home_InvasionBoost);
             Go(Home_InvasionTop);
             // The page is off the stack before the host moves. The step still hears that it is
             // shown again once its own page returns.
             screens.Drop(*top);
             Go(Home_InvasionBoost);
         },
         {"waits", "shown again"}},
        {"the page standing over it goes to a page of no screen and back first, as the menu's stones do",
         [&] {
             top->StandOver(Home_InvasionBoost);
             Go(Home_InvasionTop);
             // The second page away adds no second "waits": the step is told once, however long
             // the road back is.
             Go(Home_HomeUnitDetail);
             Go(Home_InvasionTop);
             screens.Drop(*top);
             Go(Home_InvasionBoost);
         },
         {"waits", "shown again"}},
        {"two pages of no screen and back",
         [&] {
             Go(Home_HomeUnitDetail);
             Go(Home_PartySelect);
             Go(Home_InvasionBoost);
         },
         {"waits", "shown again"}},
        {"a page of no screen, then the step entered afresh",
         [&] {
             // The step is entered anew by Start and not returned to, so OnEnter is all it gets
             // and "shown again" is not heard.
             Go(Home_HomeUnitDetail);
             screens.Start(*plan, 1);
             engine.StepFrames(kSettle);
         },
         {"waits"}},
        {"left, then dropped and entered afresh over another",
         [&] {
             // Clearing the stack also ends the waiting; otherwise the later Push would bring a
             // "shown again" left over from the earlier stay.
             Go(Home_HomeUnitDetail);
             screens.Clear();
             screens.Start(*list, 0);
             engine.StepFrames(kSettle);
             screens.Push(*list, *plan, 1);
             engine.StepFrames(kSettle);
         },
         {"waits"}},
        {"a step pushed over it and popped, which resumes it",
         [&] {
             // A push and a pop inside the flow go through suspend and resume. Those are separate
             // from the waiting hooks, so nothing is heard.
             screens.Push(*plan, *list, 0);
             engine.StepFrames(kSettle);
             screens.Pop(*list);
             engine.StepFrames(kSettle);
         },
         {}},
    };
    for (const Case& road : cases) {
        SCOPED_TRACE(road.road);
        screens.Clear();
        screens.Start(*plan, 0);
        engine.StepFrames(kSettle);
        // Dropped after the start has settled, so that only what the road causes is compared.
        plan->heard.clear();
        road.take();
        EXPECT_EQ(plan->heard, road.heard);
        EXPECT_EQ(screens.top(), plan.get());
        EXPECT_TRUE(screens.IsTopShown());
    }
}

} // namespace
} // namespace drevan
