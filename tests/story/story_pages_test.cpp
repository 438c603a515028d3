/*
 * Drives the story pages as a player would and checks the rules beneath them. The rule tests call
 * static functions or single components with records built by hand. The page tests log in as a
 * sandbox player and open one page object on the hub's quests; from there the path runs from the
 * books to the chapter map to the episode list, and a chosen episode is written into the battle
 * and home records. Calling Open again stands for the return from battle, when the page reads
 * those records to decide where to start and what to announce.
 */
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "shell/game_manager.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_startup.h"
#include "story/quests/home_info.h"
#include "story/quests/pages/chapter_tab.h"
#include "story/quests/pages/new_story_release_dialog.h"
#include "story/quests/pages/quest_boss_type.h"
#include "story/quests/pages/quest_chapter.h"
#include "story/quests/pages/quest_chapter_item.h"
#include "story/quests/pages/quest_chapter_tab.h"
#include "story/quests/pages/quest_episode.h"
#include "story/quests/pages/quest_story_episode_item.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/pages/quest_story_top.h"
#include "story/quests/pages/quest_story_top_text.h"
#include "story/quests/pages/story_switch_button.h"
#include "story/quests/trophies/trophy_dialog.h"
#include "support/master_data_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/widgets/text_utility.h"
#include "units/items/item_create.h"

#include <set>

namespace drevan {
namespace {

using Mode = QuestStoryManager::QuestStoryMode;
using TabType = ChapterTab::Type;

TEST(StoryPageRules, TabsHoldFourChaptersAndAQuestIsFoundOnItsTab) {
    // Four chapters fill a tab and a started tab counts, so 9 chapters need 3. The count stops at
    // five: 27 chapters would need 7 but get 5.
    for (const auto [chapters, tabs] : {std::pair{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 3}, {20, 5}, {27, 5}}) {
        EXPECT_EQ(QuestChapterTab::GetChapterTabCount(chapters), tabs) << chapters;
    }
    // Trailing chapters without Hell quests open no tab.
    std::vector<QuestGroupDataDx> hell(6);
    for (int i = 0; i < 2; ++i) {
        hell[i].questData.push_back(std::make_shared<QuestData>());
    }
    EXPECT_EQ(QuestChapterTab::GetChapterTabCountForHell(hell), 1);

    const auto chapter = [](int index, int questId) {
        QuestGroupDataDx group;
        group.index = index;
        group.questData.push_back(std::make_shared<QuestData>());
        // CalcTabIndex is tested with questId, which is a different field from the id that other
        // tests compare.
        group.questData.back()->questId = questId;
        return group;
    };
    const std::vector groups = {chapter(4, 40), chapter(5, 50), chapter(17, 170), chapter(25, 250)};
    // Chapter 17 gives (17 - 1) / 4 = 4. A book has five tabs of four, so numbering starts again
    // after 20: chapter 25 gives (25 - 1) % 20 / 4 = 1. An unknown quest falls back to tab 0.
    for (const auto [questId, tab] : {std::pair{40, 0}, {50, 1}, {170, 4}, {250, 1}, {999, 0}}) {
        EXPECT_EQ(QuestStoryManager::CalcTabIndex(groups, questId, 0), tab) << questId;
    }
    // The third argument is tried when the second is not found; quest 50 is in chapter 5, on tab
    // 1.
    EXPECT_EQ(QuestStoryManager::CalcTabIndex(groups, 999, 50), 1) << "else the quest fought last";
}

TEST(StoryPageRules, ATabIsMarkedOnlyWhenItsFourChaptersHaveEveryTrophy) {
    // Builds chapters of one quest with one won trophy. With allWon false only the last chapter
    // loses its trophy, so a count of at least one is required.
    const auto chapters = [](int count, bool allWon) {
        std::vector<QuestGroupDataDx> list(count);
        for (QuestGroupDataDx& chapter : list) {
            chapter.questDataMaxCount = 1;
            QuestData& quest = *chapter.questData.emplace_back(std::make_shared<QuestData>());
            quest.trophyDatas = {std::make_shared<QuestTrophyInfo>()};
            quest.trophyDatas[0]->id = 7;
            quest.clearedTrophyList = {7};
        }
        if (!allWon) {
            list.back().questData.back()->clearedTrophyList.clear();
        }
        return list;
    };
    EXPECT_EQ(QuestChapter::GetTrophyState(chapters(4, true)), (std::vector{true, false, false, false, false}));
    // Chapters 1 to 4 are complete and mark the first tab; the eighth chapter alone keeps the
    // second tab unmarked.
    EXPECT_EQ(QuestChapter::GetTrophyState(chapters(8, false)), (std::vector{true, false, false, false, false}));
    // Three complete chapters do not fill a tab, so it stays unmarked.
    EXPECT_EQ(QuestChapter::GetTrophyState(chapters(3, true)), std::vector<bool>(5, false));
    auto incomplete = chapters(4, true);
    // The third chapter now expects two quests but holds one. Winning every trophy so far is not
    // enough while a quest is still to come.
    incomplete[2].questDataMaxCount = 2;
    EXPECT_EQ(QuestChapter::GetTrophyState(incomplete), std::vector<bool>(5, false));
}

TEST(StoryPageRules, TheDescriptionTypesTagsInWithTheCharacterAfterThem) {
    Engine engine;
    // The hub part has to exist before the page is instantiated.
    StartupHubPart::Create();
    const auto page = Resources::Load<ObjectTemplate>("story/quests/pages/story_top")->Instantiate();
    const auto typing = page->GetComponentInTree<QuestStoryTopText>(Include::Inactive);
    const auto settled = page->FindInTree("settled")->GetComponent<Text>();
    // Collects what is visible after each step by cutting the text at partIndex. SetData already
    // shows the first character, so the list begins with that and not with an empty string.
    const auto steps = [&](const std::string& text) {
        typing->SetData(text);
        std::vector<std::string> shown;
        while (typing->partIndex() < text.size()) {
            shown.push_back(text.substr(0, typing->partIndex()));
            typing->FinishAnim();
        }
        shown.push_back(text.substr(0, typing->partIndex()));
        // One more step after the last character lets the typing finish; only then does the
        // settled text equal the input, without the markup used while typing.
        typing->FinishAnim();
        EXPECT_EQ(settled->text(), text);
        return shown;
    };
    // The step after "ab" passes over "<b>" and stops behind c, so no half-written tag is ever
    // shown.
    EXPECT_EQ(steps("ab<b>c</b>d"), (std::vector<std::string>{"a", "ab", "ab<b>c", "ab<b>c</b>d"}));
    // The index counts bytes but moves by whole characters: the first character takes three bytes
    // in UTF-8, and cutting inside it would give broken text.
    EXPECT_EQ(steps("灯り"), (std::vector<std::string>{"灯", "灯り"}));
    EXPECT_EQ(steps("a<b"), (std::vector<std::string>{"a", "a<b"})) << "an unclosed tag ends the text";
    // A tag with no character after it is taken in by the last step.
    EXPECT_EQ(steps("a<b>"), (std::vector<std::string>{"a", "a<b>"}));

    // What is typed in stands where the whole text puts it: no word begins at a line's end and then moves down.
    const std::string whole = "Lamps are going out along the harbour, and the <b>Drevan</b> are blamed.";
    // Lays a text out at a width of 300 and notes the line and x of each character, whether it is
    // visible or not.
    const auto places = [](const std::string& text) {
        const std::vector<StyledChar> chars = ParseRichText(text, true);
        const TextLayout layout = LayOutText(chars, TextStyle{}, 300);
        std::vector<std::pair<size_t, float>> placed; // line, x
        for (size_t line = 0; line < layout.lines.size(); ++line) {
            for (size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
                placed.emplace_back(line, layout.chars[i].x);
            }
        }
        return placed;
    };
    const auto wholePlaces = places(whole);
    // Lines count from 0, so this asks for at least three, enough for words to wrap more than
    // once.
    ASSERT_GT(wholePlaces.back().first, 1u) << "the text runs over several lines at this width";
    typing->SetData(whole);
    for (int step = 0; typing->partIndex() < whole.size(); ++step) {
        typing->FinishAnim();
        const auto shown = places(settled->text());
        // The sizes are compared first: the text still to be typed must already take up its room
        // while it is hidden.
        ASSERT_EQ(shown.size(), wholePlaces.size()) << "the rest is laid out unseen, at step " << step;
        EXPECT_EQ(shown, wholePlaces) << "at step " << step;
    }

    typing->SetData("one two");
    // A click during the typing shows the whole text at once.
    typing->OnClick();
    EXPECT_EQ(settled->text(), "one two");
    typing->SetData("");
    EXPECT_EQ(settled->text(), "one two") << "an empty text leaves the last";
}

using BossMarks = MasterDataFixture;

TEST_F(BossMarks, AQuestWithoutBossesShowsNoMarkAndItsCrossFadeStandsStill) {
    const auto marks = Resources::Load<ObjectTemplate>("story/quests/pages/episode_row")
                           ->Instantiate(nullptr)
                           ->GetComponentInTree<QuestBossType>(Include::Inactive);
    // The picture lies outside the component's own object, so the search starts at its parent.
    const auto first = marks->object().parent()->FindInTree("bossFirst", Include::Inactive)->GetComponent<Image>();
    QuestData quest;
    // The id alone is enough, because SetData looks the bosses up in the masters.
    quest.id = 1013;
    marks->SetData(quest);
    ASSERT_FALSE(marks->bossTypes().empty()) << "the sample quest has a boss";
    EXPECT_TRUE(first->enabled());

    // No quest has the id 0, so no boss is found. The same component is used again to see that the
    // first quest's mark goes away.
    quest.id = 0;
    marks->SetData(quest);
    EXPECT_TRUE(marks->bossTypes().empty());
    EXPECT_FALSE(first->enabled());
    // A fade already under way can still end after the marks are gone; its end must not turn the
    // picture on again.
    marks->FinishTypeAlpha();
    EXPECT_FALSE(first->enabled());
}

/// The story pages against a sandbox: ranked has cleared up to 1022, so chapters 1 and 2 are open.
class StoryPagesTest : public LoggedInFixture {
protected:
    // The first call builds the header and the pages; later calls give fresh data to the same
    // page, as on a return from battle. Two frames are stepped so that the page can act on the
    // data.
    void Open() {
        if (!_pages) {
            Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
            _pages = Resources::Load<ObjectTemplate>("story/quests/pages/story_pages")
                         ->Instantiate()
                         ->GetComponent<QuestStoryManager>();
        }
        // Adds one to selected each time an episode is handed over for battle.
        _pages->SetData(HomeHub().questData->storyQuest, {}, [this] { ++selected; });
        engine.StepFrames(2);
    }

    // Searches all three difficulties of the page's own data, so Open must come first. An unknown
    // id gives null, which callers here do not check.
    std::shared_ptr<QuestData> Episode(int questId) const {
        for (const auto& group : _pages->questData()) {
            for (const auto* quests : {&group->normal, &group->hard, &group->hell}) {
                for (const auto& quest : *quests) {
                    if (quest->id == questId) {
                        return quest;
                    }
                }
            }
        }
        return nullptr;
    }

    // Counts the panels of the shown tab from 0; on the first tab, panel 3 holds chapter 4.
    Ref<QuestChapterItem> Panel(int k) const {
        return _pages->object().FindInTree("ChapterPanel" + std::to_string(k))->GetComponent<QuestChapterItem>();
    }

    Ref<QuestChapterTab> Tabs() const {
        return _pages->object().GetComponentInTree<QuestChapterTab>(Include::Inactive);
    }

    // Returns the ids in the order of the rows on screen, so comparisons also check the sorting.
    std::vector<int> ListedEpisodes() const {
        std::vector<int> ids;
        for (const auto& row : _pages->object().GetComponentInTree<QuestEpisode>(Include::Inactive)->shownItems()) {
            ids.push_back(row->data()->id);
        }
        return ids;
    }

    HomeInfo& home() { return NextHome(); }

    // Empty until Open, or a test itself, builds the page; the helpers above rely on it.
    Ref<QuestStoryManager> _pages;
    int selected = 0;
};

TEST_F(StoryPagesTest, TheMapShowsOpenChaptersThenTheMastersLockedOnes) {
    LogIn("ranked");
    Open();
    EXPECT_EQ(_pages->StoryMode(), Mode::Top);
    _pages->OpenStoryChapter(QuestStoryType::First);
    EXPECT_EQ(_pages->StoryMode(), Mode::Chapter);
    EXPECT_FALSE(Panel(0)->isLocked());
    EXPECT_FALSE(Panel(1)->isLocked());
    // Two chapters are open, so the third panel is filled from the master tables and locked.
    EXPECT_TRUE(Panel(2)->isLocked());
    EXPECT_EQ(Panel(3)->dataIndex(), 4);
    EXPECT_EQ(Tabs()->TabAt(0)->type(), TabType::On);
    EXPECT_EQ(Tabs()->TabAt(1)->type(), TabType::Unrelease) << "the master has five chapters, the player two";

    // A locked chapter and a locked tab answer nothing.
    Panel(2)->OnClickButton();
    Tabs()->TabAt(1)->OnClickButton();
    EXPECT_EQ(_pages->StoryMode(), Mode::Chapter);
    EXPECT_EQ(_pages->SelectedTabIndex(), 0);

    Panel(0)->OnClickButton();
    EXPECT_EQ(_pages->StoryMode(), Mode::Catalog);
    EXPECT_EQ(ListedEpisodes(), (std::vector{1013, 1012, 1011})) << "newest first";
    _pages->ChangeDifficulty(DifficaltyType::Hard);
    // Changing the difficulty lists the same chapter again without leaving the episode list.
    EXPECT_EQ(ListedEpisodes(), (std::vector{2011}));
    // Each press goes back one level: episodes to map, then map to books.
    _pages->OnClickBack();
    EXPECT_EQ(_pages->StoryMode(), Mode::Chapter);
    _pages->OnClickBack();
    EXPECT_EQ(_pages->StoryMode(), Mode::Top);
}

TEST_F(StoryPagesTest, TheStorySwitchIsOfferedOnlyForAReplayWithAStory) {
    LogIn("ranked");
    Open();
    const auto button = Resources::Load<ObjectTemplate>("story/quests/pages/story_switch")
                            ->Instantiate()
                            ->GetComponent<StorySwitchButton>();
    // The player has cleared quests up to 1022. 1021 is a replay with a story, so the button
    // appears and starts switched off. 1023 is new, so its story plays without a choice. 1022 is a
    // replay without a story and gets neither.
    const struct {
        int questId;
        bool shown;
        bool plays;
    } cases[] = {{1021, true, false}, {1023, false, true}, {1022, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.questId);
        // A raw pointer is enough here, since the page's groups keep the quest alive after the
        // temporary is gone.
        button->UpdateButton(Episode(each.questId).get());
        EXPECT_EQ(button->object().active(), each.shown);
        EXPECT_EQ(button->IsPlayStory(), each.plays);
    }
    button->UpdateButton(Episode(1021).get());
    // The switch starts off for a replay, so one click must turn the story on.
    button->OnClickStatus();
    EXPECT_TRUE(button->IsPlayStory());
}

TEST_F(StoryPagesTest, TheTrophyDialogTicksTheWonTrophiesAndHidesUnusedRows) {
    LogIn("ranked");
    Open();
    // A copy, so changing its trophy lists below leaves the page's quest alone.
    QuestData quest = *Episode(1011);
    ASSERT_EQ(quest.trophyDatas.size(), 3u);
    // Only the second trophy is won: row 1 is ticked, while row 0 and the all-clear line are not.
    quest.clearedTrophyList = {quest.trophyDatas[1]->id};
    const auto dialog = DialogManager::CreateTrophyDialog();
    dialog->SetData(quest);
    const auto toggle = [&](const std::string& name) {
        return dialog->object().FindInTree(name)->GetComponent<Toggle>()->isOn();
    };
    const auto shown = [&](const std::string& name) { return dialog->object().FindInTree(name)->active(); };
    EXPECT_TRUE(shown("row2"));
    EXPECT_FALSE(shown("row3"));
    EXPECT_FALSE(toggle("row0"));
    EXPECT_TRUE(toggle("row1"));
    EXPECT_FALSE(toggle("allClear"));
    // Each row shows its trophy's reward, and the all-clear line the quest's jewels.
    const auto text = [&](const std::string& name) {
        return dialog->object().FindInTree(name)->GetComponent<Text>()->text();
    };
    const DropItemInfo& second = quest.trophyDatas[1]->itemInfos.front();
    // The rewards come in tree order: the five rows at 0 to 4 and the all-clear line at 5. Hidden
    // rows are included, which keeps these positions fixed.
    const auto rewards = dialog->object().GetComponentsInTree<ItemCreate>(Include::Inactive);
    ASSERT_EQ(rewards.size(), 6u) << "five rows and the all-clear line";
    EXPECT_EQ(rewards[1]->GetItemData().id, second.content);
    EXPECT_EQ(rewards[5]->GetItemData().num, quest.achivementCrearJewelNum);
    EXPECT_EQ(text("count1"), TextUtility::GetxNum(second.count));
    EXPECT_EQ(text("allCount"), TextUtility::GetxNum(quest.achivementCrearJewelNum));

    // The same dialog is filled again with fewer trophies, so anything left over from the first
    // quest would show.
    quest.trophyDatas.resize(2);
    quest.clearedTrophyList = {quest.trophyDatas[0]->id};
    quest.trophyDatas[1] = nullptr;
    dialog->SetData(quest);
    EXPECT_FALSE(shown("row1")) << "rows of the quest before are hidden, and so is a trophy without a row";
    EXPECT_TRUE(shown("row0"));
    EXPECT_TRUE(toggle("allClear")) << "a trophy without a row cannot keep the quest from being all clear";
}

TEST_F(StoryPagesTest, TwoBooksGetTabsAndArrowsThatSkipAMissingOne) {
    LogIn("ranked");
    Open();
    // Copies the list but not the groups in it; the added chapter does not reach the hub.
    QuestGroupDataList groups = HomeHub().questData->storyQuest;
    groups.push_back(std::make_shared<QuestGroupData>());
    // Chapter 41 lies two books of 20 after the first, which leaves the book between them empty.
    groups.back()->index = 41;
    groups.back()->storyCategory = QuestStoryType::Orsk;
    const auto top = _pages->object().GetComponentInTree<QuestStoryTop>(Include::Inactive);
    top->SetData(groups, QuestStoryType::Orsk, {}, {});
    engine.StepFrames(30);
    EXPECT_EQ(top->openQuestTypes(), (std::vector{QuestStoryType::First, QuestStoryType::Orsk}));
    EXPECT_EQ(top->storyType(), QuestStoryType::Orsk);
    const auto shown = [&](const char* name) { return top->object().FindInTree(name)->active(); };
    // The last book is shown, so only the left arrow has somewhere to lead.
    EXPECT_TRUE(shown("left"));
    EXPECT_FALSE(shown("right"));
    EXPECT_TRUE(shown("bookTab1"));

    // One step back goes straight to the first book, across the empty one, and the arrows change
    // sides.
    top->BackStoryType();
    engine.StepFrames(60);
    EXPECT_EQ(top->storyType(), QuestStoryType::First);
    EXPECT_FALSE(shown("left"));
    EXPECT_TRUE(shown("right"));
}

TEST_F(StoryPagesTest, NoChapterIsPicturedTwiceAsThePicturesChange) {
    LogIn("ranked");
    Open();
    engine.StepFrames(30);
    const auto top = _pages->object().GetComponentInTree<QuestStoryTop>(Include::Inactive);
    // A set keeps each chapter once, so it is smaller than the number of pictures as soon as two
    // show the same chapter.
    const auto pictured = [&] {
        std::set<int> chapters;
        for (const auto& [picture, chapter] : top->viewIcons()) {
            chapters.insert(chapter);
        }
        return chapters;
    };
    // The comparison needs every slot in use and more chapters than slots; otherwise the fades
    // would have nothing new to bring in.
    const size_t pictures = top->viewIcons().size();
    ASSERT_EQ(pictures, size_t(QuestStoryTop::VIEW_ICON_NUM)) << "the first book has more chapters than slots";
    EXPECT_EQ(pictured().size(), pictures);
    top->FinishPosAnim();
    std::set<int> seen = pictured();
    // Twelve fades go round the slots in turn, and the rule is checked after each, not just at the
    // end.
    for (int fade = 0; fade < 12; ++fade) {
        top->FinishAnim(fade % QuestStoryTop::VIEW_ICON_NUM);
        ASSERT_EQ(pictured().size(), top->viewIcons().size()) << "after fade " << fade;
        seen.merge(pictured());
    }
    // Staying free of duplicates would be easy if nothing changed; this shows that the pictures
    // really move on.
    EXPECT_GT(seen.size(), pictures) << "each fade brings in a chapter that no picture showed";
}

TEST_F(StoryPagesTest, LeavingTheBooksWhileTheirTitlesLoadGivesInputBack) {
    LogIn("ranked");
    // Builds the page by hand, because Open steps two frames and the titles could finish loading
    // in them.
    Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
    _pages = Resources::Load<ObjectTemplate>("story/quests/pages/story_pages")
                 ->Instantiate()
                 ->GetComponent<QuestStoryManager>();
    _pages->SetData(HomeHub().questData->storyQuest, {}, {});
    ASSERT_FALSE(GameManager::Instance().GetEventSystem()) << "input waits for the titles";
    // Closing must itself give the input back, since the page no longer waits for the titles.
    _pages->object().GetComponentInTree<QuestStoryTop>(Include::Inactive)->Close();
    EXPECT_TRUE(GameManager::Instance().GetEventSystem());
}

TEST_F(StoryPagesTest, ATabWhoseChaptersHaveNoMasterRowShowsNoPanel) {
    LogIn("ranked");
    // Closed chapters stand in as the master's locked ones, and no master chapter has these numbers.
    for (const auto& group : HomeHub().questData->storyQuest) {
        // The groups are shared with the hub, so the numbers change there. This has to happen
        // before Open, which reads them; chapter 1 becomes 91.
        group->index += 90;
        for (const auto* quests : {&group->normal, &group->hard, &group->hell}) {
            for (const auto& quest : *quests) {
                // A quest without any release period counts as closed, which turns each chapter
                // into one to be looked up in the masters.
                quest->releaseTimeList.clear();
            }
        }
    }
    Open();
    _pages->OpenStoryChapter(QuestStoryType::First);
    for (int k = 0; k < 4; ++k) {
        // A panel may be absent or merely hidden; the search includes inactive objects and the
        // check accepts both.
        const auto panel = _pages->object().FindInTree("ChapterPanel" + std::to_string(k), Include::Inactive);
        EXPECT_FALSE(panel && panel->activeInHierarchy()) << k;
    }
}

TEST_F(StoryPagesTest, WithNothingReleasedTheFirstTabIsOpen) {
    LogIn("ranked");
    Open();
    // A tutorial player's page makes no release check, so the home record is as the hub made it.
    HomeHub().homeInfo = std::make_shared<HomeInfo>();
    _pages->OpenStoryChapter(QuestStoryType::First);
    EXPECT_EQ(Tabs()->TabAt(0)->type(), TabType::On);
}

TEST_F(StoryPagesTest, AChosenEpisodeIsHandedOverAndThePageComesBackToIt) {
    LogIn("ranked");
    Open();
    _pages->OpenStoryChapter(QuestStoryType::First);
    _pages->OpenCatalog(2);
    // Confirming reports the choice through the callback and fills both records, so one call
    // explains all the checks that follow.
    _pages->ConfirmBattle(Episode(1023));
    EXPECT_EQ(selected, 1);
    const BattleInfo& battle = CurrentBattle();
    EXPECT_EQ(battle.questId, 1023);
    EXPECT_EQ(battle.questGroupId, 102);
    EXPECT_EQ(battle.questGroupIndex, 2);
    EXPECT_EQ(battle.questDifficulty, 1);
    EXPECT_EQ(home().battleQuestID, 1023);
    // 1023 is the last episode of chapter 2. It has not been cleared, so the page notes 1031 as
    // the quest its victory would open.
    EXPECT_EQ(home().nextQuestId, 1031) << "its successor is not open yet";
    EXPECT_FALSE(home().nowQuestIsCleared);

    _pages->ConfirmBattle(Episode(1012));
    // For 1012 the following episode is already open, so the record points at 1012 itself and
    // nothing can be announced as new.
    EXPECT_EQ(home().nextQuestId, 1012) << "its successor is open already";
    EXPECT_TRUE(home().nowQuestIsCleared);

    // Back from that battle: the episode list of its chapter, once.
    Open();
    // The noted quest 1012 belongs to chapter 1, so the page opens that chapter's list and then
    // sets the note to 0. With nothing noted, the next Open starts at the books.
    EXPECT_EQ(_pages->StoryMode(), Mode::Catalog);
    EXPECT_EQ(_pages->chapterData()->index, 1);
    EXPECT_EQ(home().battleQuestID, 0);
    Open();
    EXPECT_EQ(_pages->StoryMode(), Mode::Top);
}

TEST_F(StoryPagesTest, AFirstClearThatOpensATabPlaysItsUnlockOnce) {
    LogIn("ranked");
    // Clearing the last normal quest of chapter 4 opens chapter 5, the first one on the second
    // tab. The server must know this before Refresh brings it to the hub.
    server.Command("cleared 1043");
    Refresh();
    // These lines write by hand what a confirmed and won battle leaves behind: the quest fought,
    // the quest it opens, and that this was its first clear.
    home().battleQuestID = 1043;
    home().nextQuestId = 1051;
    home().nowQuestIsCleared = false;
    home().isCheckNewReleaseDialog = true;
    CurrentBattle().questDifficulty = 1;
    Open();
    EXPECT_EQ(home().newReleaseNextChapterNo, std::vector{5});
    EXPECT_EQ(_pages->StoryMode(), Mode::Chapter);
    // Chapter 5 gives (5 - 1) / 4 = 1.
    EXPECT_EQ(_pages->SelectedTabIndex(), 1) << "the map opens on the tab of chapter 5";
    EXPECT_TRUE(_pages->IsPlayingEffect());
    // The tab is open in the data but still drawn as closed, so that the effect has something to
    // unlock.
    EXPECT_EQ(Tabs()->TabAt(1)->type(), TabType::Unrelease) << "until its unlock plays";

    // Eight seconds at 60 frames each, long enough for the whole effect to end.
    engine.StepFrames(60 * 8);
    EXPECT_FALSE(_pages->IsPlayingEffect());
    EXPECT_FALSE(_pages->IsReleaseDialogOpen());
    EXPECT_EQ(Tabs()->TabAt(1)->type(), TabType::On);
    // The value -1 means that no tab is waiting for its unlock, so the effect cannot play a second
    // time.
    EXPECT_EQ(home().newReleaseChapterTabNo, -1);
    EXPECT_FALSE(home().isCheckNewReleaseDialog);

    // Replaying a cleared quest announces nothing.
    _pages->ConfirmBattle(Episode(1051));
    home().isCheckNewReleaseDialog = true;
    home().nowQuestIsCleared = true;
    // The release check is requested again, but a replay skips it and the page goes straight to
    // the episode list.
    Open();
    EXPECT_FALSE(_pages->IsPlayingEffect());
    EXPECT_EQ(_pages->StoryMode(), Mode::Catalog);
}

TEST_F(StoryPagesTest, AFirstClearThatOpensHardAnnouncesItInTheDialog) {
    LogIn("new");
    // 1013 is the last normal quest of chapter 1. Clearing it opens two things at once: chapter 2,
    // and chapter 1 on Hard.
    server.Command("cleared 1013");
    Refresh();
    home().battleQuestID = 1013;
    home().nextQuestId = 1021;
    home().nowQuestIsCleared = false;
    home().isCheckNewReleaseDialog = true;
    CurrentBattle().questDifficulty = 1;
    Open();
    EXPECT_EQ(home().newReleaseNextChapterNo, std::vector{2});
    EXPECT_EQ(home().newReleaseChapterNo, std::vector{1});
    EXPECT_EQ(home().newReleaseDifficaltyType, DifficaltyType::Hard);
    // The unlock effects play first and the dialog opens after them, so the test runs on until it
    // must be there.
    engine.StepFrames(60 * 8);
    ASSERT_TRUE(_pages->IsReleaseDialogOpen());
    EXPECT_TRUE(_pages->IsPlayingEffect()) << "input stays off under the dialog";
    // The dialog belongs to the page and exists while hidden, so inactive objects are searched
    // too.
    const auto dialog = _pages->object().GetComponentInTree<NewStoryReleaseDialog>(Include::Inactive);
    const auto notice = dialog->object().FindInTree("notice")->GetComponent<Text>();
    // The message takes the chapter number and the difficulty's own localized name.
    EXPECT_EQ(notice->text(), Localize("HO_STO_DIFF_01", 1, Localize("HO_STR_18")));
    EXPECT_TRUE(dialog->object().FindInTree("plate1")->active()) << "the Hard plate";
    // None marks the unlock as used up, so opening the page again does not repeat it.
    EXPECT_EQ(home().newReleaseDifficaltyType, DifficaltyType::None) << "its unlock played";

    // Deciding closes the dialog and also ends the effect state, which gives the input back.
    dialog->OnDecide();
    EXPECT_FALSE(_pages->IsReleaseDialogOpen());
    EXPECT_FALSE(_pages->IsPlayingEffect());
}

TEST_F(StoryPagesTest, ClearingTheLastOfferedChapterSaysThatNothingMoreIsOpen) {
    LogIn("veteran");
    // The last normal quest of the fifth and last chapter, so there is no following quest to note,
    // and nextQuestId is left alone.
    home().battleQuestID = 1053;
    home().nowQuestIsCleared = false;
    home().isCheckNewReleaseDialog = true;
    CurrentBattle().questDifficulty = 1;
    Open();
    // This dialog is looked for across the scenes, not below the page, as the release dialog was.
    const auto dialog = Scenes::FindComponent<FlexibleDialog>();
    ASSERT_TRUE(dialog);
    const auto texts = dialog->object().GetComponentsInTree<Text>(Include::Inactive);
    // Compares with the localized text, so the test holds in any language and wherever the dialog
    // places the message.
    EXPECT_TRUE(std::ranges::any_of(
        texts, [](const auto& text) { return text->text() == Localize("HO_QUEST_TEXT_NORMAL_01"); }));
}

} // namespace
} // namespace drevan
