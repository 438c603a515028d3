/*
 * Exercises the home menu and its help code: list rows, the modes that count as the menu, links
 * that may be opened, help pages and their filter, load tasks, the cutting of help text into
 * blocks, name rules and the stone history. Only the list tests build their subject from markup;
 * the others call static functions or make the object directly. Boot addresses and the log of
 * opened links are reached through static accessors, so the link test works on shared state and
 * not on members of a fixture. Page and Titles let the help tests write page lists and compare
 * them as plain strings.
 */
#include "api/boot_info.h"
#include "engine/device/desktop.h"
#include "engine/scene/engine.h"
#include "home/help/loading_help_manager.h"
#include "home/menu/menu_list.h"
#include "home/menu/menu_page_change_name.h"
#include "home/menu/menu_page_crystal_confirm.h"
#include "home/menu/menu_page_manager.h"
#include "support/ui_fixture.h"
#include "ui/guides/help_dialog.h"
#include "ui/guides/help_directory.h"
#include "ui/pages/transit_mode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drevan {
namespace {

class MenuListTest : public UiFixture {
protected:
    void SetUp() override {
        // The template row is inactive in the markup, so the active() checks in the first test
        // show that adding a row also switches its copy on.
        list = Build(R"(
            <Panel>
              <MenuList _menuListContent="#rows" _menuListItemTemplate="#row"/>
              <Column id="rows"/>
              <Panel id="row" active="false"><MenuListItem _buttonText="#label"/><Text id="label"/></Panel>
            </Panel>)")
                   ->GetComponent<MenuList>();
    }

    Ref<MenuList> list;
};

TEST_F(MenuListTest, RowsAreNumberedInTheOrderAddedAndATapRunsBothCallbacks) {
    std::vector<std::string> heard;
    list->Init();
    // The three rows cover the three ways to add one: a callback without arguments, one that
    // receives the row's index, and none at all.
    list->AddMenuListItem("Settings", [&] { heard.push_back("plain"); });
    list->AddMenuListItem("Help", [&](int index) { heard.push_back("row " + std::to_string(index)); });
    list->AddMenuListItem("Back to title");
    ASSERT_EQ(list->items().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->items()[size_t(i)]->index(), i);
        EXPECT_TRUE(list->items()[size_t(i)]->object().active());
    }
    // The taps come in the order 1, 0, 2, so the record must read "row 1" before "plain". Row 2
    // has no callback, and tapping it must add nothing.
    list->items()[1]->OnClick();
    list->items()[0]->OnClick();
    list->items()[2]->OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"row 1", "plain"}));
    EXPECT_EQ(list->items()[1]->GetTitle(), "Help");

    // A new list starts numbering again, and leaves the rows it had where they are.
    list->Init();
    EXPECT_EQ(list->AddMenuListItem("Again")->index(), 0);
}

TEST_F(MenuListTest, IsCreateListComparesTextsExactly) {
    list->Init();
    // The query looks at the texts of the rows added since Init. Case and a trailing space both
    // count as differences.
    EXPECT_FALSE(list->IsCreateList("Help"));
    list->AddMenuListItem("Help");
    EXPECT_TRUE(list->IsCreateList("Help"));
    EXPECT_FALSE(list->IsCreateList("help"));
    EXPECT_FALSE(list->IsCreateList("Help "));
}

TEST(MenuHub, IsOpenForTheMenuPagesButNotForTheHistoryOrTheSoundTest) {
    const MenuPageManager hub;
    for (const int mode : {900, 901, 902, 903, 904, 905, 906, 907, 908, 912, 913, 914, 915, 918, 919}) {
        EXPECT_TRUE(hub.isOnTransitMode(TransitMode(mode))) << mode;
    }
    // 916 and 917 lie between menu modes and must still be refused, so a plain range check from
    // 900 to 919 would fail here. 899 and 920 are the neighbours just outside. 909 to 911 appear
    // in neither list, so this test pins nothing for them.
    for (const int mode : {916, 917, 899, 920, 117}) {
        EXPECT_FALSE(hub.isOnTransitMode(TransitMode(mode))) << mode;
    }
}

TEST(MenuHub, TheSupportAndPrivacyRowsOpenOnlyWebAddresses) {
    const Engine engine;
    MenuPageManager hub;
    BootInfo& boot = BootInfo::Get();
    for (const char* refused :
         {"market://details?id=x", "file:///etc/passwd", "javascript:alert(1)", "", "x; rm -rf"}) {
        // Both addresses get the same value, so each handler is tried with each refused text. The
        // log is checked only after the loop; a failure there does not say which text got through.
        boot.supportUrl = boot.privacyPolicyUrl = refused;
        hub.OnClickSupport();
        hub.OnClickPrivacyPolicy();
    }
    EXPECT_TRUE(Desktop::openedUrls().empty());
    boot.supportUrl = "https://example.org/support";
    boot.privacyPolicyUrl = "http://example.org/privacy";
    hub.OnClickSupport();
    hub.OnClickPrivacyPolicy();
    // ElementsAre compares the whole log, so a third entry or a swapped order fails too. Both
    // https and http are accepted.
    EXPECT_THAT(Desktop::openedUrls(),
                testing::ElementsAre("https://example.org/support", "http://example.org/privacy"));
}

// By default the page shows in both distributions, so a test names the flags only where it wants a
// page hidden from one. The text id keeps its default.
HelpSubDirectory Page(std::string title, bool domestic = true, bool international = true) {
    HelpSubDirectory page;
    page.m_titleLangId = std::move(title);
    page.m_isDomestic = domestic;
    page.m_isInternational = international;
    return page;
}

std::vector<std::string> Titles(const std::vector<HelpSubDirectory>& pages) {
    std::vector<std::string> titles;
    for (const auto& page : pages) {
        titles.push_back(page.TitleLangId());
    }
    return titles;
}

TEST(HelpDirectory, NewEntriesHaveTheirDefaultsAndCopiesStandApart) {
    HomeHelpData2 data;
    data.AddDirectory();
    data.m_wrapperData.m_mainDirectory[0].AddDirectory();
    const HelpSubDirectory& page = data.m_wrapperData.m_mainDirectory[0].GetList()[0];
    EXPECT_EQ(page.TitleLangId(), "NoTitle");
    EXPECT_EQ(page.LangId(), "NoText");
    EXPECT_TRUE(page.IsDomestic() && page.IsInternational());
    EXPECT_TRUE(data.m_wrapperData.m_mainDirectory[0].isSub());

    // One topic exists, so index 1 is just past the end and yields an empty result instead of an
    // entry.
    EXPECT_FALSE(data.GetData(1));
    auto copy = data.GetData(0);
    ASSERT_TRUE(copy);
    // GetData hands out a copy: emptying it must leave the stored topic with its one page.
    copy->ClearDirectory();
    EXPECT_EQ(data.m_wrapperData.m_mainDirectory[0].DirectoryLength(), 1);
    EXPECT_FALSE(data.m_wrapperData.m_mainDirectory[0].GetDirectoryData(1));
}

TEST(HelpDirectory, MovingAPageStaysWithinTheList) {
    HelpMainDirectory topic;
    for (const char* title : {"a", "b", "c"}) {
        topic.AddDirectory(Page(title));
    }
    // The flag gives the direction, true towards the end and false towards the front, and a move
    // swaps the page with its neighbour. The last page cannot go further down nor the first
    // further up, so the first two calls change nothing.
    topic.MoveDirectory(true, 2);
    EXPECT_EQ(Titles(topic.GetList()), (std::vector<std::string>{"a", "b", "c"}));
    topic.MoveDirectory(false, 0);
    EXPECT_EQ(Titles(topic.GetList()), (std::vector<std::string>{"a", "b", "c"}));
    topic.MoveDirectory(true, 0);
    EXPECT_EQ(Titles(topic.GetList()), (std::vector<std::string>{"b", "a", "c"}));
    // The list is now b, a, c, so index 2 is "c"; moving it up swaps it with "a" and gives b, c,
    // a.
    topic.MoveDirectory(false, 2);
    EXPECT_EQ(Titles(topic.GetList()), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(HelpDirectory, TheFilterKeepsWhatTheDistributionShowsAndDropsEmptiedTopics) {
    HelpDirectoryWrapper2 directory;
    HelpMainDirectory mixed;
    mixed.AddDirectory(Page("both"));
    mixed.AddDirectory(Page("home only", true, false));
    HelpMainDirectory homeOnlyPages;
    homeOnlyPages.AddDirectory(Page("home only", true, false));
    HelpMainDirectory homeOnlyTopic = mixed;
    homeOnlyTopic.m_isInternational = false;
    // For the international filter, the first topic keeps "both" and loses "home only"; the second
    // loses its only page and is dropped; the third is dropped through its own flag although it
    // holds a page that would pass. The domestic filter keeps all three.
    directory.m_mainDirectory = {mixed, homeOnlyPages, homeOnlyTopic};

    const auto international = directory.FilteredTopics(false, true);
    ASSERT_EQ(international.size(), 1u);
    EXPECT_EQ(Titles(international[0].GetList()), std::vector<std::string>{"both"});
    EXPECT_EQ(directory.FilteredTopics(true, false).size(), 3u);
    EXPECT_EQ(directory.m_mainDirectory[0].DirectoryLength(), 2) << "the filter works on a copy";
}

TEST(LoadingHelp, TasksAreFoundByNameAndClearedTogether) {
    LoadingHelpManager tasks;
    // A name that was never added reports Error, which sets it apart from a task that is merely
    // waiting.
    EXPECT_EQ(tasks.GetPhase("map"), LoadingHelpPhase::Error);
    int calls = 0;
    tasks.AddTask("map", [&](auto) { ++calls; });
    tasks.AddTask("turns", {});
    // A second task under the same name joins the first and does not replace it. ActionTask runs
    // both, and only 1 + 10 gives the 11 expected below.
    tasks.AddTask("map", [&](auto) { calls += 10; });
    EXPECT_EQ(tasks.GetPhase("map"), LoadingHelpPhase::Wait);
    tasks.StartLoad("map");
    EXPECT_EQ(tasks.GetPhase("map"), LoadingHelpPhase::Loading);
    EXPECT_EQ(tasks.GetPhase("turns"), LoadingHelpPhase::Wait);
    tasks.ActionTask("map", nullptr);
    EXPECT_EQ(calls, 11);
    // UnloadTask takes no name: "turns", which was never started, changes phase as well. ClearTask
    // then removes both "map" tasks and leaves "turns" in the list.
    tasks.UnloadTask();
    EXPECT_EQ(tasks.GetPhase("turns"), LoadingHelpPhase::Unload);
    tasks.ClearTask("map");
    EXPECT_FALSE(tasks.IsInTaskList("map"));
    EXPECT_TRUE(tasks.IsInTaskList("turns"));
    EXPECT_FALSE(tasks.IsInTaskList("Turns"));
}

struct Block {
    HelpDialog::ObjectType type;
    std::string text;
    // Left is what a block has unless its mark asks for something else, so the cases name an
    // anchor only for Center.
    HelpDialog::TextureAnchor anchor = HelpDialog::TextureAnchor::Left;
};

TEST(HelpDialogBody, IsCutIntoLabelsAndPictures) {
    using enum HelpDialog::ObjectType;
    using Anchor = HelpDialog::TextureAnchor;
    // Text after the last mark always gives a label, even an empty one, while nothing before or
    // between marks gives no label. That is why two adjacent marks end in exactly one empty label.
    // An anchor other than the exact word Center falls back to Left, but its tag is still stripped
    // from the name.
    const struct {
        std::string text;
        std::vector<Block> blocks;
    } cases[] = {
        {"Plain text.", {{Label, "Plain text."}}},
        {"", {{Label, ""}}},
        {"Before [(2D)map] after", {{Label, "Before "}, {Sprite, "map"}, {Label, " after"}}},
        {"[(2D)map]", {{Sprite, "map"}, {Label, ""}}},
        {"[(2D)a][(2D)b]", {{Sprite, "a"}, {Sprite, "b"}, {Label, ""}}},
        {"[(2D)<anchor=Center>map</anchor>]", {{Sprite, "map", Anchor::Center}, {Label, ""}}},
        {"[(2D)<anchor=Right>map</anchor>]", {{Sprite, "map"}, {Label, ""}}},
        {"[(2D)<anchor=center>map</anchor>]", {{Sprite, "map"}, {Label, ""}}},
        // The shortest mark, and never across a line.
        {"[(2D)a] x ]", {{Sprite, "a"}, {Label, " x ]"}}},
        {"[(2D)a\nb]", {{Label, "[(2D)a\nb]"}}},
    };
    for (const auto& [text, expected] : cases) {
        const auto blocks = HelpDialog::CreateHelpDescriptionObject(text);
        ASSERT_EQ(blocks.size(), expected.size()) << text;
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].objectType, expected[i].type) << text << " " << i;
            // The text sits in a different field for each kind of block, so the kind decides which
            // one to compare.
            const std::string& got = blocks[i].objectType == Label ? blocks[i].labelString : blocks[i].textureName;
            EXPECT_EQ(got, expected[i].text) << text << " " << i;
            EXPECT_EQ(blocks[i].anchor, expected[i].anchor) << text << " " << i;
        }
    }
}

TEST(NameRules, TypingRefusesWhatNeedsASurrogatePair) {
    // 0xD7FF and 0xE000 are the code points on either side of the surrogate range, and the refused
    // list holds the edges within it. U+1F600 lies above 0xFFFF and would need two UTF-16 units.
    for (const char32_t accepted : {U'a', U'é', U'名', U'\uFFFD', char32_t(0xD7FF), char32_t(0xE000)}) {
        EXPECT_TRUE(MenuPageChangeName::Valid(accepted)) << int(accepted);
    }
    for (const char32_t refused :
         {char32_t(0xD800), char32_t(0xDBFF), char32_t(0xDC00), char32_t(0xDFFF), U'\U0001F600'}) {
        EXPECT_FALSE(MenuPageChangeName::Valid(refused)) << int(refused);
    }
}

TEST(NameRules, ANameIsCleanOnlyWhenSanitizingLeavesItAsItIs) {
    // Spaces at either end, ampersands, angle brackets, double quotes, backslashes, tabs and line
    // breaks are dropped one by one. A tag is not removed as a whole: its letters and slash stay,
    // so "<b>Wren</b>" becomes "bWren/b".
    const std::pair<std::string, std::string> cases[] = {
        {"Wren", "Wren"},   {" Wren", "Wren"},  {"Wren ", "Wren"},  {"W&ren", "Wren"},    {"<b>Wren</b>", "bWren/b"},
        {"Wr\"en", "Wren"}, {"Wr\\en", "Wren"}, {"Wr\ten", "Wren"}, {"霧の港", "霧の港"}, {"Wr\ne\rn", "Wren"},
    };
    for (const auto& [entered, sanitized] : cases) {
        EXPECT_EQ(MenuPageChangeName::SanitizeNameString(entered), sanitized) << entered;
    }
    // A true result tells the caller to stop. A clean name must give false and leave the callback
    // alone, which this one enforces by failing the test when run.
    const auto never = [] { ADD_FAILURE() << "no dialog for a clean name"; };
    EXPECT_FALSE(MenuPageChangeName::CheckInputText("Wren", never, MenuPageChangeName::NameType::UserName));
    EXPECT_FALSE(MenuPageChangeName::CheckInputText("Wren", never, MenuPageChangeName::NameType::TeamName));
    // Without a way to answer, the caller must stop.
    EXPECT_TRUE(MenuPageChangeName::CheckInputText("Wren", {}, MenuPageChangeName::NameType::UserName));
}

TEST(StoneHistory, ATapBeforeTheFirstBalanceOpensNothing) {
    const Engine engine;
    // The page is bare: without its guard the tap would reach the history and the page host, which it lacks.
    MenuPageCrystalConfirm page;
    page.OnClickStoneHirtory();
}

TEST(StoneHistory, EachLineIsFollowedByABlankOne) {
    EXPECT_EQ(MenuStoneHistory::HistoryText({}), "");
    // An empty entry is still a line and brings its two line breaks; only an empty list gives
    // empty text.
    EXPECT_EQ(MenuStoneHistory::HistoryText({""}), "\n\n");
    EXPECT_EQ(MenuStoneHistory::HistoryText({"+120", "-30"}), "+120\n\n-30\n\n");
}

} // namespace
} // namespace drevan
