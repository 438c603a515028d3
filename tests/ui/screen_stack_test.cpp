/*
 * Tests the screen stack by itself, with no engine and no page host. Screens and dialogs write the
 * hooks they hear into one shared journal, so the order across several of them can be compared as
 * a list. The host's part is played by calling OnHostTransit by hand. Many tests begin from
 * PushAll, which leaves three screens up and an empty journal. Dialogs form a layer of their own,
 * which the back key tries before the screens.
 */
#include "ui/pages/screen_stack.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TransitMode ModeA{131};
constexpr TransitMode ModeB{132};
constexpr TransitMode ModeC{133};
// None of a, b and c shows this mode, so a transit to it is a detour for them.
constexpr TransitMode Elsewhere{100};

using Journal = std::vector<std::string>;

/// Writes each hook it hears, with its name, the data it entered with and the slide.
class Step : public Tracked, public ScreenOf<int> {
public:
    // The journal is kept by reference and has to outlive the step.
    Step(std::string stepName, TransitMode stepMode, Journal& heard)
        : name(std::move(stepName)), mode(stepMode), journal(heard) {}

    std::string ScreenName() const override { return name; }
    bool ShowsMode(TransitMode page) const override { return page == mode; }
    void OnEnter(const int& data, Slide slide) override {
        shown = data;
        Note("enter " + std::to_string(data) + SlideName(slide));
    }
    void OnSuspend() override { Note("suspend"); }
    void OnResume(Slide slide) override { Note(std::string("resume") + SlideName(slide)); }
    bool CanExit() const override {
        // Allowed in a const method because journal is a reference: the step itself does not
        // change.
        journal.push_back(name + " can exit?");
        return !refusesExit;
    }
    void OnExit() override { Note("exit"); }
    bool OnBackKey() override {
        Note("back key");
        return takesBackKey;
    }

    std::string name;
    TransitMode mode;
    Journal& journal;
    int shown = 0;
    bool refusesExit = false;
    bool takesBackKey = true;

private:
    // Only a backward slide is written out, so "b resume" means forward and "b resume back" means
    // backward.
    static const char* SlideName(Slide slide) { return slide == Slide::Back ? " back" : ""; }
    void Note(const std::string& what) { journal.push_back(name + " " + what); }
};

class Dialog : public Tracked, public LayerDialog {
public:
    Dialog(std::string dialogName, Journal& heard) : name(std::move(dialogName)), journal(heard) {}

    bool IsUp() const override { return up; }
    // Clears up as a real closing would, and records whether the key or a closing of all dialogs
    // caused it.
    void CloseFromLayer(CloseReason reason) override {
        up = false;
        journal.push_back(name + (reason == CloseReason::BackKey ? " closed by key" : " closed with all"));
    }
    bool TakeBackKey() override {
        // False means there was nothing of its own to close, and the layer then closes the dialog
        // itself. With ownOpen at 1 it takes two keys to close.
        if (ownOpen == 0) {
            return false;
        }
        --ownOpen;
        journal.push_back(name + " closed its own");
        return true;
    }

    std::string name;
    Journal& journal;
    bool up = true;
    /// How many things of its own it has open over it, which the back key closes before it.
    int ownOpen = 0;
};

class ScreenStackTest : public testing::Test {
public:
    // Public because the case tables reach the members through a ScreenStackTest reference, which
    // protected access would forbid. The journal and the stack are declared before the steps and
    // so are destroyed after them.
    Journal journal;
    ScreenStack stack;
    Step a{"a", ModeA, journal};
    Step b{"b", ModeB, journal};
    Step c{"c", ModeC, journal};
    std::vector<std::unique_ptr<Step>> extra;

    /// a, b and c on the stack, c on top and shown.
    void PushAll() {
        stack.Start(a, 1);
        stack.Push(a, b, 2);
        stack.Push(b, c, 3);
        // Reports c's page as the one showing; the screens then count as shown and not as waiting
        // behind another page.
        stack.OnHostTransit(ModeC);
        journal.clear();
    }
};

TEST_F(ScreenStackTest, MovesRunTheirHooksInOrder) {
    struct Case {
        const char* move;
        std::function<bool(ScreenStackTest&)> act;
        Journal heard;
        // The screens expected to remain, bottom first. A nullptr stands for one made inside the
        // move, whose address the table cannot know; it is only counted.
        std::vector<const Screen*> left;
    };
    // Popping asks every leaving screen before the first one exits, from the top down, and resumes
    // only the screen it lands on: popping from c to a never resumes b. Start and Clear ask
    // nobody.
    const std::vector<Case> cases = {
        {"push",
         [](ScreenStackTest& t) {
             // c has to come off first, since pushing a screen that is already on the stack is a
             // fault. The journal then drops the hooks of that pop.
             t.stack.Pop(t.c);
             t.journal.clear();
             t.stack.Push(t.b, t.c, 7, Slide::Back);
             return true;
         },
         {"b suspend", "c enter 7 back"},
         {&a, &b, &c}},
        {"pop",
         [](ScreenStackTest& t) { return t.stack.Pop(t.c); },
         {"c can exit?", "c exit", "b resume back"},
         {&a, &b}},
        {"pop forward",
         [](ScreenStackTest& t) { return t.stack.Pop(t.c, Slide::Forward); },
         {"c can exit?", "c exit", "b resume"},
         {&a, &b}},
        {"pop to",
         [](ScreenStackTest& t) { return t.stack.PopTo(t.c, t.a); },
         {"c can exit?", "b can exit?", "c exit", "b exit", "a resume back"},
         {&a}},
        {"pop to itself", [](ScreenStackTest& t) { return t.stack.PopTo(t.c, t.c); }, {}, {&a, &b, &c}},
        {"replace",
         [](ScreenStackTest& t) {
             // Kept in extra so that it outlives this function; a tracked screen leaves the stack
             // when it is destroyed, and the size check would then fail.
             Step& d = *t.extra.emplace_back(std::make_unique<Step>("d", ModeC, t.journal));
             return t.stack.Replace(t.c, d, 4);
         },
         {"c can exit?", "c exit", "d enter 4"},
         {&a, &b, nullptr}},
        {"replace with new data",
         [](ScreenStackTest& t) { return t.stack.Replace(t.c, t.c, 9); },
         {"c can exit?", "c exit", "c enter 9"},
         {&a, &b, &c}},
        {"start",
         [](ScreenStackTest& t) {
             // The new screen enters before the old ones exit.
             Step& d = *t.extra.emplace_back(std::make_unique<Step>("d", Elsewhere, t.journal));
             t.stack.Start(d, 4);
             return true;
         },
         {"d enter 4", "c exit", "b exit", "a exit"},
         {nullptr}},
        {"start of one on the stack",
         [](ScreenStackTest& t) {
             // b is kept and entered again with 5. It hears no exit, unlike a and c.
             t.stack.Start(t.b, 5);
             return true;
         },
         {"b enter 5", "c exit", "a exit"},
         {&b}},
        {"clear",
         [](ScreenStackTest& t) {
             t.stack.Clear();
             return true;
         },
         {"c exit", "b exit", "a exit"},
         {}},
    };
    for (const Case& move : cases) {
        SCOPED_TRACE(move.move);
        // Needed before PushAll, which would otherwise push screens still on the stack. The exits
        // it causes are wiped by PushAll's own clearing of the journal.
        stack.Clear();
        PushAll();
        EXPECT_TRUE(move.act(*this));
        EXPECT_EQ(journal, move.heard);
        ASSERT_EQ(stack.size(), move.left.size());
        if (!move.left.empty() && move.left.back()) {
            EXPECT_EQ(stack.top(), move.left.back());
        }
        for (const Screen* screen : move.left) {
            if (screen) {
                EXPECT_TRUE(stack.Contains(*screen));
            }
        }
    }
}

TEST_F(ScreenStackTest, ARefusedExitMovesNothing) {
    PushAll();
    // c agrees to exit and b does not. c must stay as well, so no exit may run until all have been
    // asked.
    b.refusesExit = true;
    EXPECT_FALSE(stack.PopTo(c, a));
    EXPECT_THAT(journal, ElementsAre("c can exit?", "b can exit?"));
    EXPECT_EQ(stack.size(), 3U);

    c.refusesExit = true;
    journal.clear();
    EXPECT_FALSE(stack.Pop(c));
    EXPECT_FALSE(stack.Replace(c, c, 5));
    // Still the 3 from PushAll: the refused replacement never entered c with 5.
    EXPECT_EQ(c.shown, 3);
    EXPECT_THAT(journal, ElementsAre("c can exit?", "c can exit?"));

    // A clear is not asked.
    stack.Clear();
    EXPECT_TRUE(stack.empty());
}

TEST_F(ScreenStackTest, MisuseRaisesAFaultNamingTheScreenAndTheTop) {
    PushAll();
    // Hands back a copy of the fault so that it can be examined after the catch. Another kind of
    // exception is not caught and fails the test.
    const auto faultOf = [](const std::function<void()>& act) -> std::optional<ScreenFault> {
        try {
            act();
        } catch (const ScreenFault& fault) {
            return fault;
        }
        return std::nullopt;
    };
    struct Case {
        const char* misuse;
        std::function<void()> act;
        const Step* named;
    };
    const std::vector<Case> cases = {
        {"pop from under the top", [&] { stack.Pop(b); }, &b},
        {"push from under the top", [&] { stack.Push(a, a, 1); }, &a},
        {"replace from under the top", [&] { stack.Replace(a, a, 1); }, &a},
        {"pop to from under the top", [&] { stack.PopTo(b, a); }, &b},
        {"push one on it already", [&] { stack.Push(c, a, 1); }, &a},
        {"replace with one on it already", [&] { stack.Replace(c, a, 1); }, &a},
    };
    for (const Case& misuse : cases) {
        SCOPED_TRACE(misuse.misuse);
        journal.clear();
        const std::optional<ScreenFault> fault = faultOf(misuse.act);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->screen(), misuse.named->name);
        EXPECT_EQ(fault->top(), "c");
        EXPECT_THAT(fault->what(), testing::HasSubstr("on top: "));
        // Not even CanExit is heard, so the misuse is found before any screen is asked.
        EXPECT_THAT(journal, IsEmpty()) << "a refused move runs no hook";
        EXPECT_EQ(stack.size(), 3U);
        EXPECT_EQ(stack.top(), &c);
    }

    Step stranger{"stranger", ModeA, journal};
    // The fault names the target that is not on the stack, not c, which is a proper top to pop
    // from.
    const std::optional<ScreenFault> notOn = faultOf([&] { stack.PopTo(c, stranger); });
    ASSERT_TRUE(notOn);
    EXPECT_EQ(notOn->screen(), "stranger");

    stack.Clear();
    const std::optional<ScreenFault> onEmpty = faultOf([&] { stack.Pop(a); });
    ASSERT_TRUE(onEmpty);
    EXPECT_EQ(onEmpty->top(), "");
}

TEST_F(ScreenStackTest, TheHostGoingBackIntoTheFlowLeavesTheScreensAboveItsPage) {
    const struct {
        const char* jump;
        TransitMode mode;
        std::size_t left;
        Journal heard;
        bool topShown;
    } cases[] = {
        {"to the top's own page", ModeC, 3, {}, true},
        {"back to a screen under it", ModeA, 1, {"c exit", "b exit"}, true},
        {"to a page of no screen, a detour", Elsewhere, 3, {}, false},
    };
    // The detour has to stay the last case, because the back key checks after the loop need the
    // screens left waiting.
    for (const auto& jump : cases) {
        SCOPED_TRACE(jump.jump);
        stack.Clear();
        PushAll();
        stack.OnHostTransit(jump.mode);
        EXPECT_EQ(journal, jump.heard) << "no screen is asked or resumed by a jump";
        EXPECT_EQ(stack.size(), jump.left);
        EXPECT_EQ(stack.IsTopShown(), jump.topShown);
    }

    // While the screens wait the back key passes them by; back from the detour, the top hears it again.
    EXPECT_FALSE(stack.BackKey());
    stack.OnHostTransit(ModeC);
    EXPECT_TRUE(stack.BackKey());
    EXPECT_THAT(journal, ElementsAre("c back key"));

    // The page shown from a screen's own entry keeps it on top.
    class ShowsItself : public Step {
    public:
        using Step::Step;
        void OnEnter(const int& data, Slide slide) override {
            Step::OnEnter(data, slide);
            // Reports the transit while Push is still running. The new screen must already be the
            // top by then for the stack to count it as shown.
            host->OnHostTransit(mode);
        }
        ScreenStack* host = nullptr;
    };
    ShowsItself d{"d", ModeB, journal};
    // Set before the push, since OnEnter uses the pointer.
    d.host = &stack;
    stack.Start(a, 1);
    stack.Push(a, d, 2);
    EXPECT_EQ(stack.top(), &d);
    EXPECT_EQ(stack.size(), 2U);
    EXPECT_TRUE(stack.IsTopShown());
}

TEST_F(ScreenStackTest, TheBackKeyClosesTheOldestDialogFirstThenReachesTheTopScreen) {
    EXPECT_FALSE(stack.BackKey()) << "nothing on the stack takes nothing";

    PushAll();
    Dialog first{"first", journal};
    Dialog second{"second", journal};
    stack.AddDialog(&first);
    stack.AddDialog(&second);
    // Adding it again must not move it behind the second dialog, or the keys below would close
    // them in the other order.
    stack.AddDialog(&first);
    EXPECT_EQ(stack.dialogCount(), 2U) << "a dialog on the layer keeps its place";

    first.ownOpen = 1;
    // Four keys in turn: the first closes what the dialog has open, the next two close the
    // dialogs, oldest first, and the fourth reaches c.
    EXPECT_TRUE(stack.BackKey());
    EXPECT_EQ(stack.oldestDialog(), &first) << "what the oldest has open over it goes first, and it stays";
    EXPECT_TRUE(stack.BackKey());
    EXPECT_TRUE(stack.BackKey());
    EXPECT_TRUE(stack.BackKey());
    // c still hears the key; only its answer changes, and the stack passes that answer on.
    c.takesBackKey = false;
    EXPECT_FALSE(stack.BackKey());
    EXPECT_THAT(journal, ElementsAre("first closed its own", "first closed by key", "second closed by key",
                                     "c back key", "c back key"));
    EXPECT_EQ(stack.dialogCount(), 0U);
}

TEST_F(ScreenStackTest, TheDialogLayerPassesOverDialogsThatAreNotUp) {
    Dialog hidden{"hidden", journal};
    Dialog shown{"shown", journal};
    hidden.up = false;
    stack.AddDialog(&hidden);
    stack.AddDialog(&shown);
    EXPECT_FALSE(stack.CloseOldestDialog()) << "the oldest dialog is not up: the key goes on to the screens";
    EXPECT_EQ(stack.oldestDialog(), &hidden);

    EXPECT_TRUE(stack.RemoveDialog(hidden));
    EXPECT_FALSE(stack.RemoveDialog(hidden));
    EXPECT_EQ(stack.oldestDialog(), &shown);

    Dialog third{"third", journal};
    stack.AddDialog(&third);
    // Added again, it goes to the end, behind third. Closing all leaves it out of the journal
    // because it is not up, yet takes it off the layer.
    stack.AddDialog(&hidden);
    stack.CloseAllDialogs();
    EXPECT_THAT(journal, ElementsAre("shown closed with all", "third closed with all"));
    EXPECT_EQ(stack.dialogCount(), 0U);
}

TEST_F(ScreenStackTest, AScreenDestroyedWithItsSceneLeavesTheStack) {
    stack.Start(a, 1);
    {
        // The end of this block destroys the dialog and then the screen, while both are still
        // registered with the stack.
        Step gone{"gone", ModeB, journal};
        stack.Push(a, gone, 2);
        Dialog dialog{"dialog", journal};
        stack.AddDialog(&dialog);
    }
    EXPECT_EQ(stack.top(), &a);
    EXPECT_EQ(stack.size(), 1U);
    EXPECT_EQ(stack.oldestDialog(), nullptr);
    EXPECT_FALSE(stack.CloseOldestDialog());
    journal.clear();
    // The last screen is asked and exits like another, and nothing is resumed, as none is left
    // under it.
    EXPECT_TRUE(stack.Pop(a));
    EXPECT_THAT(journal, ElementsAre("a can exit?", "a exit"));

    // Lacks the Tracked base that the other screens here have. Start refuses it with a fault and
    // leaves the stack empty.
    class Untracked : public ScreenOf<int> {
    public:
        bool ShowsMode(TransitMode) const override { return false; }
        void OnEnter(const int&, Slide) override {}
    } untracked;
    EXPECT_THROW(stack.Start(untracked, 1), ScreenFault);
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace drevan
