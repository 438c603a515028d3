/*
 * Opens the help dialog from its prefab on guides made in the tests, and checks paging, closing,
 * the height of the dialog and which picture names it accepts. Most tests go through Open, which
 * fills the dialog and lets thirty frames pass before anything is checked. The height test works
 * without it, because it has to look at the dialog before those frames. The picture test reads the
 * result from the log as well as from the built blocks.
 */
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/log.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "support/master_data_fixture.h"
#include "ui/guides/help_dialog.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class HelpDialogTest : public MasterDataFixture {
protected:
    Ref<HelpDialog> Open(int pages) {
        DescriptionDisplayData guide;
        for (int i = 1; i <= pages; ++i) {
            // Titles are numbered from 1 and differ from page to page, while the pages share one
            // body text, so a test can ask for a number of pages without writing data.
            guide.textData.push_back({"GUIDE_MENU_" + std::to_string(i) + "_TITLE", "GUIDE_MENU_1_TEXT"});
        }
        return Open(guide);
    }
    Ref<HelpDialog> Open(const DescriptionDisplayData& guide) {
        const auto dialog = Resources::Load<ObjectTemplate>("Prefabs/Dialog/HelpDialog")
                                ->Instantiate(nullptr)
                                ->GetComponent<HelpDialog>();
        dialog->SetData(guide);
        engine.StepFrames(30);
        return dialog;
    }

    // Asks whether the button takes input, not whether it is shown. The close button of a longer
    // guide exists from the start but is locked.
    static bool Usable(const Ref<HelpDialog>& dialog, const char* button) {
        return dialog->object().FindInTree(button)->GetComponent<Button>()->interactable();
    }
    static std::string Counter(const Ref<HelpDialog>& dialog) {
        return dialog->object().FindInTree("count")->GetComponent<Text>()->text();
    }
};

TEST_F(HelpDialogTest, AOnePageGuideHasNoPagerAndCanBeClosedAtOnce) {
    const auto dialog = Open(1);
    EXPECT_FALSE(dialog->object().FindInTree("pager")->active());
    EXPECT_FALSE(Usable(dialog, "previous") || Usable(dialog, "next"));
    EXPECT_TRUE(Usable(dialog, "close"));
    EXPECT_FALSE(dialog->blocks().empty());
}

TEST_F(HelpDialogTest, TheCloseButtonOfALongerGuideIsReleasedOnItsLastPageForGood) {
    const auto dialog = Open(3);
    EXPECT_TRUE(dialog->object().FindInTree("pager")->active());
    EXPECT_EQ(Counter(dialog), "1/3");
    EXPECT_FALSE(Usable(dialog, "previous"));
    EXPECT_TRUE(Usable(dialog, "next"));
    // Close stays locked until the last page has been reached, two steps further on.
    EXPECT_FALSE(Usable(dialog, "close"));
    dialog->NextDescriptionPage();
    dialog->NextDescriptionPage();
    EXPECT_EQ(Counter(dialog), "3/3");
    EXPECT_TRUE(Usable(dialog, "previous"));
    EXPECT_FALSE(Usable(dialog, "next"));
    EXPECT_TRUE(Usable(dialog, "close"));
    dialog->PreviousDescriptionPage();
    EXPECT_EQ(Counter(dialog), "2/3");
    // Going back to page 2 does not lock the button again: having reached the last page once is
    // enough.
    EXPECT_TRUE(Usable(dialog, "close"));
    // Past the last page it wraps to the first.
    dialog->NextDescriptionPage();
    dialog->NextDescriptionPage();
    // The index counts from 0 and the counter from 1. From "2/3" the first step leads to "3/3" and
    // the second to index 0.
    EXPECT_EQ(dialog->descriptionIndex(), 0);
}

TEST_F(HelpDialogTest, ThePageStandsBeforeTheFadeAndTheDialogClosesUpOnAShortOne) {
    // Made without Open, whose thirty frames would pass before the test could measure the
    // untouched height and see that SetData builds the page within the call.
    const auto dialog =
        Resources::Load<ObjectTemplate>("Prefabs/Dialog/HelpDialog")->Instantiate(nullptr)->GetComponent<HelpDialog>();
    const Ref<UiRect> body = dialog->object().FindInTree("scroll")->rect();
    // Read before SetData, this is the full height of the prefab, against which the shortened body
    // is compared.
    const float most = body->height();
    DescriptionDisplayData guide;
    guide.textData.push_back({"GUIDE_MENU_1_TITLE", "GUIDE_MENU_1_TEXT"});
    dialog->SetData(guide);
    // Built at once, so that the dialog fades in at the height of its page.
    EXPECT_FALSE(dialog->blocks().empty());
    EXPECT_TRUE(dialog->object().FindInTree("title")->active());
    engine.StepFrames(30);
    EXPECT_GT(body->height(), 0);
    EXPECT_LT(body->height(), most) << "a short page closes the dialog up";
}

TEST_F(HelpDialogTest, ClosingRunsTheCloseCallbackOnce) {
    const auto dialog = Open(1);
    int closed = 0;
    dialog->SetHelpCloseCallback([&] { ++closed; });
    dialog->onClickClose();
    // Gives the closing time to finish, so a second run of the callback would still be counted.
    engine.StepFrames(60);
    EXPECT_EQ(closed, 1);
}

TEST_F(HelpDialogTest, APictureIsAskedForOnlyByAPlainName) {
    std::vector<std::string> warnings;
    // Keeps warnings alone and stores them as strings, since the view passed in need not outlive
    // the call. SetSink hands back the previous sink, which is set again at the end.
    const Log::Sink outer = Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(message);
        }
    });
    // One plain name is accepted. The others step up a folder, do so in mid-path, start at the
    // root, name a host or name a drive, and each must be refused.
    const struct {
        std::string name;
        bool plain;
    } cases[] = {{"help_turns", true},       {"../help/help_turns", false}, {"help/../../secret", false},
                 {"/etc/help_turns", false}, {"\\\\host\\help", false},     {"C:help_turns", false}};
    for (const auto& [name, plain] : cases) {
        warnings.clear();
        // A key that the texts lack shows itself, so the guide's body is the mark as written.
        DescriptionDisplayData guide;
        guide.textData.push_back({"GUIDE_MENU_1_TITLE", "[(2D)" + name + "]"});
        const auto dialog = Open(guide);
        // Counts by a fragment of the message, so other warnings logged while the dialog opens do
        // not upset the result.
        const auto refused = std::ranges::count_if(warnings, [](const std::string& each) {
            return each.find("Refused the help picture") != std::string::npos;
        });
        EXPECT_EQ(refused, plain ? 0 : 1) << name;
        ASSERT_FALSE(dialog->blocks().empty()) << name;
        const auto image = dialog->blocks().front().obj->GetComponentInTree<RawImage>();
        // A refused picture still yields a block with its image component, but the component is
        // disabled.
        EXPECT_EQ(image->enabled(), plain) << name;
    }
    Log::SetSink(outer);
}

} // namespace
} // namespace drevan
