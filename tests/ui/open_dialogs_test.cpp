/*
 * Checks who hears the back key when web pages, the system's dialogs and dialogs of the screens'
 * layer lie over one screen. All of them write to one journal as they close or hear the key, so
 * its content is the order in which presses were answered. The fixture shows the screen, `OpenAll`
 * stacks dialogs on it, and the tests press the key with frames stepped between, comparing the
 * journal with the expected one.
 */
#include "shell/web/web_view_dialog.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/page_host_fixture.h"
#include "ui/pages/open_dialogs.h"
#include "ui/pages/ui_base.h"
#include "ui/test_navigator.h"

#include <string>
#include <vector>

namespace drevan {
namespace {

using namespace transit;
using Journal = std::vector<std::string>;

/// The one screen of the test, on Home's top: it writes the back key it hears through the stack, and as a panel.
class TopScreen : public UIBase, public ScreenOf<int> {
public:
    // Borrowed from the fixture, which must set it before a key can arrive, as both handlers write
    // through it unchecked.
    Journal* journal = nullptr;

    bool isOnTransitMode(TransitMode page) const override { return page == Home_HomeTop; }
    bool ShowsMode(TransitMode page) const override { return isOnTransitMode(page); }
    void OnEnter(const int&, Slide) override { PageNavigator::Instance().TransitTo(Home_HomeTop); }
    // The key can come by this way or by `BackKeyClose`. No expected journal holds "panel", so a
    // press that reached the screen by the other way, or by both, fails the test.
    bool OnBackKey() override {
        journal->push_back("screen");
        return true;
    }
    void BackKeyClose() override { journal->push_back("panel"); }

private:
    COMPONENT(TopScreen, UIBase);
};
SCHEMA(TopScreen);

/// A dialog of the screens' layer, as the invasion's are: it goes as the layer closes it.
class ScreenDialog : public Tracked, public LayerDialog {
public:
    ScreenDialog(std::string dialogName, Journal& heard) : name(std::move(dialogName)), journal(heard) {}

    bool IsUp() const override { return up; }
    void CloseFromLayer(CloseReason) override {
        // From here on `IsUp` answers false, while the object itself lives on in the fixture.
        up = false;
        journal.push_back(name);
    }

    std::string name;
    Journal& journal;
    bool up = true;
};

// Base and members come first: the base builds the host and shows Home's top, then `screen` is
// looked up by name in that layout. The constructor's body can therefore use both.
class OpenDialogsTest : public PageHostFixture<TestNavigator, TopScreen> {
protected:
    OpenDialogsTest()
        : PageHostFixture(R"(
        <Panel><TestNavigator/>
          <Page name="top"><TopScreen/></Page>
        </Panel>)") {
        // The journal is wired up before the screen is started, so that nothing can call the
        // screen's handlers without one.
        screen->journal = &journal;
        host->Screens().Start(*screen, 0);
        engine.StepFrames(kSettle);
    }

    enum class Kind { Web, System, Screen };
    struct Open {
        Kind kind;
        std::string name;
    };

    /// Opens each, in turn, and lets them settle.
    void OpenAll(const std::vector<Open>& dialogs) {
        for (const Open& open : dialogs) {
            // The name is copied into the callback, which runs when the dialog closes, long after
            // `OpenAll` has returned. The vector it came from may be a temporary, as in the last
            // test.
            const auto note = [this, name = open.name](int) { journal.push_back(name); };
            switch (open.kind) {
            case Kind::Web:
                // Web pages are kept so that a test can reach the newest one; a system's dialog is
                // found through `DialogManager::GetActiveDialog` instead.
                webPages.push_back(WebViewDialogManager::CreateCloseDialog("https://example.org/" + open.name,
                                                                           DialogSizeType::L, open.name, "", note));
                break;
            case Kind::System: DialogManager::CreateDialog()->CreateCloseDialog("", open.name, note); break;
            case Kind::Screen:
                // The layer gets a plain pointer and the fixture keeps ownership. The dialogs are
                // allocated one by one, so their addresses hold when the vector grows, and closed
                // ones stay in it until the test ends.
                host->Screens().AddDialog(
                    screenDialogs.emplace_back(std::make_unique<ScreenDialog>(open.name, journal)).get());
                break;
            }
        }
        engine.StepFrames(kSettle);
    }

    Ref<TopScreen> screen = Panel("top");
    Journal journal;
    std::vector<Ref<WebViewDialog>> webPages;
    std::vector<std::unique_ptr<ScreenDialog>> screenDialogs;
};

TEST_F(OpenDialogsTest, TheBackKeyGoesFromTheWebPagesToTheSystemsDialogsToTheScreensLayerToTheScreen) {
    struct Case {
        const char* what;
        std::vector<Open> open;
        /// What each press closed, one press a line, after the last dialog the screen.
        Journal heard;
    };
    const Case cases[] = {
        {"one of each, opened from the bottom up",
         {{Kind::Screen, "layer"}, {Kind::System, "system"}, {Kind::Web, "web"}},
         {"web", "system", "layer", "screen"}},
        {"one of each, opened from the top down: the web pages lie over the system's, which lie over the screens'",
         {{Kind::Web, "web"}, {Kind::System, "system"}, {Kind::Screen, "layer"}},
         {"web", "system", "layer", "screen"}},
        {"two of each: the web pages' and the system's newest first, the screens' oldest first",
         {{Kind::Screen, "layer 1"},
          {Kind::Web, "web 1"},
          {Kind::System, "system 1"},
          {Kind::Screen, "layer 2"},
          {Kind::System, "system 2"},
          {Kind::Web, "web 2"}},
         {"web 2", "web 1", "system 2", "system 1", "layer 1", "layer 2", "screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAll(c.open);
        // The cases share one host and journal, so what the case before wrote, up to its last
        // "screen", has to go first.
        journal.clear();
        // There are as many presses as expected entries, so a press that closed two dialogs, or
        // none, shows as a difference. Six dialogs take seven presses, the last for the screen.
        for (std::size_t press = 0; press < c.heard.size(); ++press) {
            Back();
            engine.StepFrames(kSettle);
        }
        EXPECT_EQ(journal, c.heard);
        // Nothing may stay open, also because the next case opens its dialogs over the same
        // screen.
        EXPECT_FALSE(OpenDialogs::Get().IsAnyShown());
        EXPECT_EQ(host->Screens().dialogCount(), 0U);
    }
}

TEST_F(OpenDialogsTest, APressWhileADialogClosesReachesWhatLiesUnderItOnce) {
    struct Case {
        const char* what;
        std::vector<Open> open;
        Journal heard;
    };
    const Case cases[] = {
        {"a web page sliding out over another", {{Kind::Web, "under"}, {Kind::Web, "closing"}}, {"closing", "under"}},
        {"a web page sliding out over a system's dialog",
         {{Kind::System, "under"}, {Kind::Web, "closing"}},
         {"closing", "under"}},
        {"a web page sliding out over the screen", {{Kind::Web, "closing"}}, {"closing", "screen"}},
        {"a web page sliding out over the screens' layer",
         {{Kind::Screen, "under"}, {Kind::Web, "closing"}},
         {"closing", "under"}},
        {"a system's dialog fading out holds the press until it has gone",
         {{Kind::System, "closing"}},
         {"closing", "screen"}},
        {"a system's dialog fading out over the screens' layer",
         {{Kind::Screen, "under"}, {Kind::System, "closing"}},
         {"closing", "under"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenAll(c.open);
        journal.clear();
        // The last one opened answers its button, and the key is pressed while it goes.
        const Ref<DialogBase> closing =
            c.open.back().kind == Kind::Web ? Ref<DialogBase>(webPages.back()) : DialogManager::GetActiveDialog();
        closing->onClickClose();
        engine.Step();
        // Makes sure that the press falls inside the closing animation. Were the dialog already
        // gone, the case would pass without testing anything.
        ASSERT_TRUE(closing && closing->isClosing() && closing->object().active());
        Back();
        engine.StepFrames(kSettle);
        EXPECT_EQ(journal, c.heard);
        // Nothing is left for a later press.
        journal.clear();
        // The press made during the closing must have been used up. This second one therefore
        // finds the screen alone and is heard once.
        Back();
        engine.StepFrames(kSettle);
        EXPECT_EQ(journal, Journal{"screen"});
        EXPECT_FALSE(OpenDialogs::Get().IsAnyShown());
    }
}

TEST_F(OpenDialogsTest, APressWhileTheCloseActionOfADialogOpensAPageActsOnceThePageHearsTheKey) {
    OpenAll({{Kind::System, "sort"}});
    const Ref<DialogBase> dialog = DialogManager::GetActiveDialog();
    // As a list's sort does: its close action shows the list's page again, which keeps the key from it for a while.
    dialog->_closeCallback = [this] { host->TransitTo(Home_HomeTop); };
    journal.clear();
    dialog->onClickClose();
    // The reference turns false when the dialog is destroyed, so the loop runs to the end of its
    // fade, by which time the close action has asked for the page.
    while (dialog) {
        engine.Step();
    }
    engine.Step();
    // The press has to come while the page is still busy with its change; that is the state in
    // which it must be held back and not lost.
    ASSERT_TRUE(screen->IsProcessing());
    Back();
    // Leaves time for the change to end and for the held press to be delivered, and then for a
    // wrong second delivery to show up in the journal.
    engine.StepFrames(2 * kSettle);
    EXPECT_EQ(journal, (Journal{"sort", "screen"}));
}

} // namespace
} // namespace drevan
