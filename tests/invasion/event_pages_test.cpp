/*
 * Drives the event pages from the choice of a ward to the start of a quest, together with the
 * trophy panel and the list of places where an item drops. The plain rules, such as which row
 * opens first or what time is left, are called directly on made-up quests. The page tests load
 * real layouts, hand them data through `SetData` and step the engine before most checks, as the
 * pages also change from frame to frame. `EventPagesTest` opens either the whole set of pages,
 * which picks its groups by the selected ward, or the episodes page alone with a group built by
 * the test.
 */
#include "api/time/time_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/events/quest_episode_item.h"
#include "invasion/events/quest_event_chapter.h"
#include "invasion/events/quest_event_episode.h"
#include "invasion/events/quest_event_manager.h"
#include "invasion/model/invasion_info.h"
#include "invasion/server/raid_data.h"
#include "shell/logged_in_fixture.h"
#include "story/quests/drops/drop_info_dialog.h"
#include "story/quests/home_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_event_chapter_item.h"
#include "story/quests/trophies/quest_achievement.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"

namespace drevan {
namespace {

using Mode = QuestEventManager::QuestStoryode;

// A quest open from time 0 without end, so a test has to spell out only the limit that it is
// about. `id` and `questId` are kept equal, which lets the checks compare either.
std::shared_ptr<QuestData> Quest(int id, int cleared = 0) {
    auto quest = std::make_shared<QuestData>();
    quest->id = quest->questId = id;
    quest->isCleared = cleared;
    quest->releaseTimeList = {{0, ReleaseTime::PermanentTime}};
    return quest;
}

// Each case gives the cleared flags in row order, whether the group is played once, the quest
// asked for (0 for none) and the row expected. Ids start at 1 and rows at 0, so asking for 3 gives
// row 2. In a group played once a cleared quest can't be opened: with {1, 1, 0}, asking for 1
// still leads to row 2. The result is -1 when nothing is left or the list is empty.
TEST(EventPageRules, TheQuestsOpenOnTheOneAskedForOrTheFirstThatAGroupPlayedOnceStillHas) {
    const struct {
        std::vector<int> cleared;
        bool playOnce;
        int openEpisode;
        int row;
    } cases[] = {
        {{0, 0, 0}, false, 0, 0}, {{0, 0, 0}, false, 3, 2},   {{1, 1, 1}, false, 2, 1}, {{1, 1, 0}, true, 0, 2},
        {{1, 1, 0}, true, 1, 2},  {{1, 0, 0, 0}, true, 4, 3}, {{1, 1, 1}, true, 0, -1}, {{}, false, 0, -1},
    };
    for (const auto& each : cases) {
        // The pointer difference is the index of the case, which a failure then prints.
        SCOPED_TRACE(&each - cases);
        QuestDataList listed;
        for (const int cleared : each.cleared) {
            listed.push_back(Quest(int(listed.size()) + 1, cleared));
        }
        EXPECT_EQ(QuestEventEpisode::SelectionOf(listed, each.playOnce, each.openEpisode), each.row);
    }
}

class EventPagesTest : public LoggedInFixture {
protected:
    // The ward has to be selected before `SetData`, because the pages take their groups from it.
    // The header and the pages are made on the first call only; later calls give the same pages a
    // new ward, which also tests that they leave their former mode. The two frames let the new
    // content settle before a test reads it.
    void Open(int ward) {
        Invasion().SetLastSelectWard(ward);
        if (!_pages) {
            Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
            _pages = Resources::Load<ObjectTemplate>("story/events/event_pages")
                         ->Instantiate()
                         ->GetComponent<QuestEventManager>();
        }
        // Counting the calls lets a test tell one start of a quest from none or two.
        _pages->SetData([this] { ++backs; }, [this] { ++selected; }, {});
        engine.StepFrames(2);
    }

    /// The episodes page alone, under the header, for a ranked player who chose ward 4.
    Ref<QuestEventEpisode> OpenEpisodesOfWard4() {
        // Logs in itself, so a test that uses this helper doesn't do so again.
        LogIn("ranked");
        Invasion().SetLastSelectWard(4);
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate();
        return Resources::Load<ObjectTemplate>("story/events/episodes")
            ->Instantiate()
            ->GetComponent<QuestEventEpisode>();
    }

    Ref<QuestEventEpisode> Episodes() const {
        return _pages->object().GetComponentInTree<QuestEventEpisode>(Include::Inactive);
    }

    // Group ids in the order of the rows, so a comparison checks the sorting as well as the
    // content.
    std::vector<int> ListedGroups() const {
        std::vector<int> ids;
        for (const auto& row :
             _pages->object().GetComponentInTree<QuestEventChapter>(Include::Inactive)->shownItems()) {
            ids.push_back(row->data()->id);
        }
        return ids;
    }

    Ref<QuestEventManager> _pages;
    int backs = 0;
    int selected = 0;
};

TEST_F(EventPagesTest, ARowSaysOnlyTheLargestUnitOfTheTimeLeftAndNothingForAPermanentEvent) {
    LogIn("ranked");
    const int now = 1'800'000'000;
    // `IsShown` is given no time, unlike `RemainTimeText`, so the clock has to agree with `now`
    // for the checks further down.
    TimeManager::UpdateServerTime(now);
    // One quest that opened 100 seconds ago and closes at `end`; an end before `now` makes the
    // group a closed one.
    const auto group = [&](int end) {
        QuestGroupData events;
        events.questDetails.push_back(Quest(1));
        events.questDetails.back()->releaseTimeList = {{now - 100, end}};
        return events;
    };
    // 90,000 seconds are a day and an hour, of which only the day is told; 3,000 seconds are 50
    // minutes.
    EXPECT_EQ(QuestEventChapterItem::RemainTimeText(group(now + 90'000), now), "1d left");
    EXPECT_EQ(QuestEventChapterItem::RemainTimeText(group(now + 3'000), now), "50m left");
    EXPECT_EQ(QuestEventChapterItem::RemainTimeText(group(ReleaseTime::PermanentTime), now), "");
    EXPECT_EQ(QuestEventChapterItem::RemainTimeText(group(now - 1), now), "") << "ended";
    // A group without quests has no release time to read and must give an empty text too.
    EXPECT_EQ(QuestEventChapterItem::RemainTimeText(QuestGroupData(), now), "");

    QuestGroupData once = group(now + 3'000);
    // Shown while uncleared, so that the flags set next are what hides it.
    EXPECT_TRUE(QuestEventChapter::IsShown(once));
    once.playOnceOnly = true;
    once.questDetails.front()->isCleared = 1;
    EXPECT_FALSE(QuestEventChapter::IsShown(once)) << "a group played once and cleared";
    EXPECT_FALSE(QuestEventChapter::IsShown(group(now - 1))) << "closed";
    EXPECT_FALSE(QuestEventChapter::IsShown(QuestGroupData()));
}

TEST_F(EventPagesTest, AWardWithTwoEventsListsThemAndOneWithASingleEventOpensItsQuests) {
    LogIn("ranked");
    Open(4);
    EXPECT_EQ(_pages->storyMode(), Mode::Chapter);
    EXPECT_EQ(ListedGroups(), (std::vector{903, 901})) << "the newest first";

    const auto lanterns = std::ranges::find(_pages->questData(), 901, &QuestGroupData::id);
    // `OpenCatalog` takes the group's `index`, not its id, hence the search by id first.
    _pages->OpenCatalog((*lanterns)->index);
    EXPECT_EQ(_pages->storyMode(), Mode::Catalog);
    ASSERT_TRUE(Episodes()->selectQuest());
    EXPECT_EQ(Episodes()->selectQuest()->id, 9011);
    // Starting the quest does more than call back: it also records the group for the battle and
    // has the home screen come back in event mode.
    Episodes()->OnClickButton();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(CurrentBattle().questGroupId, 901);
    EXPECT_EQ(NextHome().firstDispMode, QuestMode::Event);

    // The same pages go from a ward with two events to a ward with one, which skips the list and
    // stands at the quests at once.
    Open(2);
    EXPECT_EQ(_pages->storyMode(), Mode::Catalog);
    EXPECT_EQ(Episodes()->selectQuest()->id, 9021);
}

TEST_F(EventPagesTest, AnEventThatEndsWhileTheListIsShownLosesItsRow) {
    LogIn("ranked");
    Open(4);
    ASSERT_EQ(ListedGroups(), (std::vector{903, 901}));
    // Copies the shared pointer, so the group stays alive here once the page drops it from its
    // list.
    const auto ash = *std::ranges::find(_pages->questData(), 903, &QuestGroupData::id);
    // Moves the clock one second past the end. Nothing calls `SetData` again, so the page has to
    // notice the end by itself while frames pass.
    TimeManager::UpdateServerTime(ash->questDetails.front()->releaseTimeList.front().expireUtcTime + 1);
    engine.StepFrames(2);
    EXPECT_EQ(ListedGroups(), (std::vector{901}));
}

TEST_F(EventPagesTest, AnEventWithNothingToPlaySaysSoAndItsCloseLeavesThePage) {
    const auto page = OpenEpisodesOfWard4();
    auto group = std::make_shared<QuestGroupData>();
    group->id = 901;
    group->playOnceOnly = true;
    // Both quests are cleared in a group played once, the case in which the rule for the first row
    // gives -1 and no quest is selected.
    group->questDetails = {Quest(9011, 1), Quest(9012, 1)};
    // Hides the fixture's counter of the same name: this page is set up without the manager, so
    // the fixture's callbacks play no part.
    int backs = 0;
    // The start callback fails the test if it is called, since a press without a selected quest
    // may only bring up the notice.
    page->SetData(group->questDetails, 0, group, [](auto) { FAIL() << "nothing to start"; }, [&] { ++backs; }, {});
    engine.StepFrames(2);
    EXPECT_FALSE(page->selectQuest());
    page->OnClickButton();
    const auto dialog = Scenes::FindComponent<FlexibleDialog>();
    ASSERT_TRUE(dialog);
    const auto texts = dialog->object().GetComponentsInTree<Text>(Include::Inactive);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) { return text->text() == Localize("HO_EVE_03"); }));
    dialog->onClickClose();
    // The way back is checked after 30 more frames, which give the dialog time to finish closing.
    engine.StepFrames(30);
    EXPECT_EQ(backs, 1);
}

TEST_F(EventPagesTest, AQuestTakesARowOnlyWhileOpenAndWithinItsDayOrHour) {
    const auto page = OpenEpisodesOfWard4();
    // `isOpen` set to false gives a window that ended at second 1. The release window and the day
    // table are separate conditions, and a quest needs both to get a row.
    const auto quest = [](int id, QuestEventType kind, std::vector<QuestTimeTable> days, bool isOpen = true) {
        auto made = Quest(id);
        made->releaseSetting = {kind, std::move(days)};
        if (!isOpen) {
            made->releaseTimeList = {{0, 1}};
        }
        return made;
    };
    // Every day of the week without hours, so the outcome doesn't depend on the day on which the
    // test runs. For a weekly quest such a day counts in full, while a guerrilla quest finds no
    // hour in it.
    std::vector<QuestTimeTable> allWeek;
    for (int day = 0; day < 7; ++day) {
        allWeek.push_back({day, {}});
    }
    auto group = std::make_shared<QuestGroupData>();
    group->id = 901;
    // Quest 4 fails by its window alone. Quests 5 and 6 have a kind outside the named ones, for
    // which the window alone decides: 5 gets a row and 6 doesn't.
    group->questDetails = {quest(1, QuestEventType::Permanent, {}),   quest(2, QuestEventType::Guerilla, allWeek),
                           quest(3, QuestEventType::Weekly, allWeek), quest(4, QuestEventType::Daily, {}, false),
                           quest(5, QuestEventType(7), {}),           quest(6, QuestEventType(7), {}, false)};
    page->SetData(group->questDetails, 0, group, {}, {}, {});
    std::vector<int> rows;
    for (const auto& item : page->shownItems()) {
        rows.push_back(item->questData()->id);
    }
    EXPECT_EQ(rows, (std::vector{1, 3, 5})) << "a guerrilla quest without open hours and closed windows take none";
}

TEST_F(EventPagesTest, ALockedFirstQuestKeepsTheBattleShutAndItsRowNamesTheQuestsBeforeIt) {
    const auto page = OpenEpisodesOfWard4();
    auto group = std::make_shared<QuestGroupData>();
    group->id = 901;
    group->questDetails = {Quest(9012), Quest(9013)};
    // Only the first quest gets a lock. As no episode is asked for, it is also the one selected,
    // which is why the battle button is shut.
    group->questDetails.front()->unlockType = 3;
    group->questDetails.front()->questIndex = 2;
    page->SetData(group->questDetails, 0, group, {}, {}, {});
    engine.StepFrames(2);
    EXPECT_FALSE(page->object().FindInTree("battle")->GetComponent<Button>()->interactable());
    const auto rows = page->shownItems();
    // Must hold before `rows[0]` is read, so it stops the test instead of merely noting the
    // failure.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->IsLocked());
    // A click on a locked row brings up a dialog with the condition instead of selecting the
    // quest.
    rows[0]->OnClick();
    const auto dialog = Scenes::FindComponent<FlexibleDialog>();
    ASSERT_TRUE(dialog);
    // The dialog's text is built in two steps: a line with the group's name, then the message that
    // takes this line as its argument.
    const std::string lines = Format("{0} {1}", Localize("HO_QUEST_NAME_901"), Localize("HO_TOP_05"));
    const auto texts = dialog->object().GetComponentsInTree<Text>(Include::Inactive);
    EXPECT_TRUE(std::ranges::any_of(
        texts, [&](const auto& text) { return text->text() == Localize("HO_QUEST_RELEASE_01", lines); }));
}

TEST_F(EventPagesTest, TheTrophyPanelShowsEachRewardAndTheAllClearLineOnlyWhenAsked) {
    LogIn("ranked");
    const auto panel = Resources::Load<ObjectTemplate>("story/quests/trophies/trophy_panel")
                           ->Instantiate()
                           ->GetComponent<QuestAchievement>();
    // A negative count makes a trophy without any reward, which differs from a reward whose count
    // is 0; the panel has to cope with both.
    const auto trophy = [](int id, int count) {
        auto info = std::make_shared<QuestTrophyInfo>();
        info->id = id;
        info->nameTag = "QUEST_TROPHY_1";
        if (count >= 0) {
            info->itemInfos.push_back({});
            info->itemInfos.back().category = int(ItemKind::Money);
            info->itemInfos.back().count = count;
        }
        return info;
    };
    // Asks for visibility in the whole hierarchy, so a slot inside a hidden parent counts as
    // hidden.
    const auto shown = [&](const std::string& name) { return panel->object().FindInTree(name)->activeInHierarchy(); };
    const auto quest = Quest(9011);
    quest->achivementCrearJewelNum = 3;
    // Won, won, a reward of nothing, and a trophy with no reward at all.
    quest->trophyDatas = {trophy(1, 100), trophy(2, 200), trophy(3, 0), trophy(4, -1)};
    // Trophies 3 and 4 give nothing and aren't needed for the all-clear line: 1 and 2 are enough
    // for `won3`. `slot3` belongs to that line and not to the fourth trophy, and `slot2` stays
    // hidden because its reward is 0.
    quest->clearedTrophyList = {1, 2};
    panel->SetData(quest, true);
    for (const auto& [name, visible] : std::vector<std::pair<std::string, bool>>{{"slot0", true},
                                                                                 {"won0", true},
                                                                                 {"slot1", true},
                                                                                 {"won1", true},
                                                                                 {"slot2", false},
                                                                                 {"slot3", true},
                                                                                 {"won3", true}}) {
        EXPECT_EQ(shown(name), visible) << name;
    }
    EXPECT_EQ(panel->object().FindInTree("count0")->GetComponent<Text>()->text(), Localize("HO_GSA_12") + "100");
    EXPECT_EQ(panel->object().FindInTree("reward3")->GetComponent<Text>()->text(), Localize("HO_STR_16"));

    quest->clearedTrophyList = {1};
    panel->SetData(quest, true);
    EXPECT_FALSE(shown("won3")) << "one trophy is still to win";
    // The line needs both the flag and a jewel reward; each is taken away in turn, with the other
    // left in place.
    panel->SetData(quest, false);
    EXPECT_FALSE(shown("slot3"));
    quest->achivementCrearJewelNum = 0;
    panel->SetData(quest, true);
    EXPECT_FALSE(shown("slot3"));
    // A null quest returns the panel to no blank state: what the last call showed stays.
    panel->SetData(nullptr, true);
    EXPECT_TRUE(shown("slot0")) << "no quest changes nothing";
}

TEST_F(EventPagesTest, TheDropPlacesAreTheEventQuestsThatHaveTheItem) {
    LogIn("ranked");
    const auto dialog = DialogManager::CreateDropInfoDialog();
    dialog->SetData(ItemData(ItemKind::EquipMaterial, 5011, 1));
    engine.StepFrames(2);
    std::vector<int> groups;
    for (const auto& row : dialog->shownItems()) {
        EXPECT_EQ(row->infoMode(), DropInfoDialogItem::DropInfoMode::Quest);
        groups.push_back(row->object().GetComponentInTree<QuestEventChapterItem>()->data()->id);
    }
    // One row for each quest that drops the item, so a group with two such quests appears twice.
    EXPECT_EQ(groups, (std::vector{903, 903}));
    EXPECT_FALSE(dialog->object().FindInTree("none")->activeInHierarchy());

    // Reuses the filled dialog, so the former rows have to go as well as the notice having to
    // appear.
    dialog->SetData(ItemData(ItemKind::EquipMaterial, 5012, 1));
    engine.StepFrames(2);
    EXPECT_TRUE(dialog->shownItems().empty());
    EXPECT_TRUE(dialog->object().FindInTree("none")->activeInHierarchy());
}

TEST_F(EventPagesTest, ARaidIsOneDropPlaceShownWithTheBossOfItsFirstQuest) {
    LogIn("ranked");
    // Guards the calls of `front()` below, which need a raid in the list.
    ASSERT_FALSE(Invasion().GetRaidList().empty()) << "the ranked player has a raid open";
    const int raidId = Invasion().GetRaidList().front()->raidId;
    // A last quest without a wave: the face must come from the first one.
    QuestInfo last = *QuestMasters().GetQuestInfos(raidId).back();
    // Changes a copy and files it under a new id, so the real last quest keeps its waves.
    last.id += 10;
    last.sessionIDs.clear();
    QuestMasters().quests.Put(last);

    const auto dialog = DialogManager::CreateDropInfoDialog();
    dialog->SetData(ItemData(ItemKind::EquipMaterial, 5201, 1));
    engine.StepFrames(2);
    std::vector<Ref<DropInfoDialogItem>> raids;
    std::ranges::copy_if(dialog->shownItems(), std::back_inserter(raids), [&](const auto& row) {
        // Other raids may drop the item too, so a row counts only if it also carries this raid's
        // name.
        return row->infoMode() == DropInfoDialogItem::DropInfoMode::Raid &&
               row->object().FindInTree("name")->template GetComponent<Text>()->text() ==
                   Localize(QuestInfo::GetNameTag(raidId));
    });
    ASSERT_EQ(raids.size(), 1u) << "every difficulty of the raid drops it, and the raid is listed once";
    // Looks among inactive objects as well, so a missing face and a hidden one fail at different
    // checks.
    const auto face = raids.front()->object().FindInTree("face", Include::Inactive);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->activeInHierarchy());
}

} // namespace
} // namespace drevan
