#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "home/home_scene.h"
#include "home/hub/home_manager.h"
#include "home/top/home_top_manager.h"
#include "invasion/event_fixture.h"
#include "invasion/scene/invasion_scene.h"
#include "party/deck/party_manager.h"
#include "pvp/pvp_data_info.h"
#include "pvp/pvp_pages.h"
#include "raid/raid_data_info.h"
#include "raid/raid_home_mode.h"
#include "shell/shared_objects_raid.h"
#include "shell/shared_objects_startup.h"
#include "support/ui_fixture.h"
#include "ui/pages/footer_entries.h"
#include "ui/pages/home_areas.h"
#include "ui/pages/home_footer_item.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/present_box.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_entries.h"
#include "ui/pages/quest_modes.h"
#include "ui/pages/registered_entries.h"
#include "ui/pages/ui_base.h"
#include "ui/screen_fixture.h"
#include "ui/test_navigator.h"
#include "units/enums/unit_invasion.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace drevan {
namespace {

TEST(HomeAreasTest, EachAreaIsDeclaredOnceAndOnlyTheQuestHubsKeepTheReturnPoint) {
    // In the order of their modes, none twice.
    for (size_t i = 1; i < HomeAreas().size(); ++i) {
        EXPECT_LT(HomeAreas()[i - 1].mode, HomeAreas()[i].mode) << i;
    }
    for (const TopSceneMode mode :
         {TopSceneMode::HomeTop, TopSceneMode::StoryTop, TopSceneMode::PartyEditTop, TopSceneMode::GashaTop,
          TopSceneMode::ShopTop, TopSceneMode::FriendTop, TopSceneMode::Epilogue, TopSceneMode::InvasionStartTop}) {
        EXPECT_NE(FindHomeArea(mode), nullptr) << int(mode);
    }

    // Entering the quest hub, the story or the epilogue keeps the way back to the quest just fought; any other
    // area, or one that no feature declared, clears it.
    const std::pair<TopSceneMode, bool> clears[] = {
        {TopSceneMode::HomeTop, false},     {TopSceneMode::StoryTop, false},        {TopSceneMode::Epilogue, false},
        {TopSceneMode::PartyEditTop, true}, {TopSceneMode::GashaTop, true},         {TopSceneMode::ShopTop, true},
        {TopSceneMode::FriendTop, true},    {TopSceneMode::InvasionStartTop, true}, {TopSceneMode(99), true},
    };
    for (const auto& [mode, cleared] : clears) {
        EXPECT_EQ(HomeScene::IsClearHomeQuestInfo(mode), cleared) << int(mode);
    }
    EXPECT_EQ(FindHomeArea(TopSceneMode(99)), nullptr);
}

TEST(HomeAreasTest, TheAreasKeepTheirNamesAndNumbersAndAModeOrSlotTakenTwiceIsRefused) {
    const std::pair<TopSceneMode, std::string_view> named[] = {
        {TopSceneMode::HomeTop, "HomeTop"},
        {TopSceneMode::StoryTop, "StoryTop"},
        {TopSceneMode::PartyEditTop, "PartyEditTop"},
        {TopSceneMode::GashaTop, "GashaTop"},
        {TopSceneMode::ShopTop, "ShopTop"},
        {TopSceneMode::Max, "Max"},
        {TopSceneMode::FriendTop, "FriendTop"},
        {TopSceneMode::Epilogue, "Epilogue"},
        {TopSceneMode::InvasionStartTop, "InvasionStartTop"},
    };
    const int numbers[] = {0, 1, 2, 3, 4, 5, 10, 11, 100};
    for (size_t i = 0; i < std::size(named); ++i) {
        EXPECT_EQ(int(named[i].first), numbers[i]);
        EXPECT_EQ(EnumName(named[i].first), named[i].second);
        EXPECT_EQ(ParseEnum<TopSceneMode>(named[i].second), named[i].first);
    }

    // An area or a button that another one took is refused as it is declared, and the one there stays.
    EXPECT_THROW(HomeArea::Maker({.mode = TopSceneMode::FriendTop}), Fault);
    EXPECT_THROW(FooterEntry::Maker({.slot = 7, .mode = TopSceneMode::GashaTop}), Fault);
    EXPECT_THROW(FooterEntry::Maker({.slot = 1, .mode = TopSceneMode(60)}), Fault);
    EXPECT_THROW(TopSceneModeName("Home", TopSceneMode::FriendTop), Fault);
    EXPECT_EQ(FooterEntries()[1].mode, TopSceneMode::StoryTop);
    EXPECT_EQ(FooterSlotOf(FooterEntries(), TopSceneMode::ShopTop), 4);
    EXPECT_EQ(FooterSlotOf(FooterEntries(), TopSceneMode::FriendTop), -1);
}

TEST(HomeAreasTest, AClashOrAGapOfTheFooterSlotsIsRefusedNamingTheDeclarationsFromTheProjectsRoot) {
    const auto refusal = [](const auto& declare) {
        try {
            declare();
        } catch (const Fault& fault) {
            return std::string(fault.what());
        }
        return std::string("nothing refused");
    };
    EXPECT_THAT(refusal([] { FooterEntry::Maker({.slot = 1, .mode = TopSceneMode(60)}); }),
                testing::MatchesRegex("two footer entries take slot 1: src/[a-z_/]+\\.cpp:[0-9]+ and "
                                      "tests/home/home_areas_test\\.cpp:[0-9]+"));
    EXPECT_THAT(refusal([] { HomeArea::Maker({.mode = TopSceneMode::FriendTop}); }),
                testing::MatchesRegex("two top areas take FriendTop \\(10\\): src/[a-z_/]+\\.cpp:[0-9]+ and "
                                      "tests/home/home_areas_test\\.cpp:[0-9]+"));

    // The game's own entries run from the first slot; a gap is named by the entries on either side of it.
    EXPECT_NO_THROW(RequireFooterSlotsInOrder(FooterEntries()));
    const std::source_location here = std::source_location::current();
    const std::vector<FooterEntry> gap{{.slot = 0, .where = here}, {.slot = 2, .where = here}};
    const std::string at = fmt::format("tests/home/home_areas_test.cpp:{}", here.line());
    EXPECT_EQ(refusal([&] { RequireFooterSlotsInOrder(gap); }),
              fmt::format("the footer has no button in slot 1: slot 2 of {} comes after slot 0 of {}", at, at));
    EXPECT_EQ(refusal([&] { RequireFooterSlotsInOrder(std::span(gap).subspan(1)); }),
              fmt::format("the footer has no button in slot 0: slot 2 of {} comes first", at));

    // Another checkout's path, as a shared compiler cache may keep it, is named from that checkout's root.
    const std::pair<std::string_view, std::string_view> files[] = {
        {"/work/elsewhere/src/home/top/home_footer_entry.cpp", "src/home/top/home_footer_entry.cpp"},
        {"/home/me/src/drevan/tests/home/footer_test.cpp", "tests/home/footer_test.cpp"},
        {"/home/me/tests/drevan/src/ui/pages/home_areas.cpp", "src/ui/pages/home_areas.cpp"},
        {"src/ui/pages/footer_entries.cpp", "src/ui/pages/footer_entries.cpp"},
    };
    for (const auto& [file, fromRoot] : files) {
        EXPECT_EQ(ProjectFile(file), fromRoot);
    }
}

class AreaPanelsTest : public ScreenFixture {};

TEST_F(AreaPanelsTest, AnAreaThatNamesALayoutHasItsPanelMadeUnderTheHomeAreaAfterThePanelsThere) {
    const Ref<SceneObject> area = Build(R"(<Panel><Panel id="hub"/></Panel>)");
    const HomeArea areas[] = {
        {.mode = TopSceneMode(60), .layout = "ui/pages/footer_button"},
        {.mode = TopSceneMode(61)},
    };
    MakeAreaPanels(areas, area);
    ASSERT_EQ(area->childCount(), 2);
    EXPECT_EQ(area->child(0)->name(), "hub");
    EXPECT_TRUE(area->child(1)->GetComponentInTree<HomeFooterItem>(Include::Inactive));

    // A scene without a home area has nowhere to put them.
    MakeAreaPanels(areas, nullptr);
    EXPECT_EQ(area->childCount(), 2);
}

class AreaTestPage : public UIBase {
    COMPONENT(AreaTestPage, UIBase);
};
SCHEMA(AreaTestPage);

class AreaTestPart : public Component {
    COMPONENT(AreaTestPart, Component);
};
SCHEMA(AreaTestPart);

TEST_F(AreaPanelsTest, AnAreasPanelIsAPageOfTheHostOfTheMomentAndAnythingElseIsFoundInTheScene) {
    // A page of that kind outside the host, ahead of it in the scene, is no area's.
    Build("<Panel><Panel><AreaTestPage/></Panel></Panel>");
    const auto home = [this] {
        return Build(R"(<Panel><TestNavigator/><Panel name="page" active="false"><AreaTestPage/></Panel>
                          <AreaTestPart/></Panel>)");
    };
    Ref<SceneObject> first = home();
    EXPECT_EQ(AreaPanel<AreaTestPage>(), first->FindChild("page")->GetComponent<AreaTestPage>());
    EXPECT_EQ(AreaPanel<AreaTestPart>(), first->GetComponent<AreaTestPart>());

    // The next scene's, once the first is gone.
    DestroyNow(first);
    const Ref<SceneObject> second = home();
    EXPECT_EQ(AreaPanel<AreaTestPage>(), second->FindChild("page")->GetComponent<AreaTestPage>());
    EXPECT_EQ(AreaPanel<AreaTestPart>(), second->GetComponent<AreaTestPart>());

    // A page that the host takes after it woke, as it takes the invasion's.
    DestroyNow(second->FindChild("page"));
    const Ref<AreaTestPage> late = Build("<Panel><AreaTestPage/></Panel>")->GetComponent<AreaTestPage>();
    EXPECT_FALSE(AreaPanel<AreaTestPage>() == late) << "not yet a page";
    second->GetComponent<TestNavigator>()->AddPage(late);
    EXPECT_EQ(AreaPanel<AreaTestPage>(), late);
}

TEST(HomeAreasTest, EachModeOfTheQuestHubIsDeclaredByWhatShowsIt) {
    // Every mode that the hub opens has its entry, which opens it; the hub's top is there in any scene.
    for (const QuestMode mode :
         {QuestMode::Top, QuestMode::InvasionTop, QuestMode::Story, QuestMode::Event, QuestMode::PartySelect,
          QuestMode::UnitCatalog, QuestMode::Achievement, QuestMode::RaidBoss, QuestMode::AreaFightTop,
          QuestMode::AreaFightPartySelect, QuestMode::PvP, QuestMode::PvPEnemyPlayerSelect}) {
        const QuestModeEntry* entry = FindQuestMode(mode);
        ASSERT_NE(entry, nullptr) << int(mode);
        EXPECT_TRUE(entry->open) << int(mode);
        const bool always = mode == QuestMode::Top || mode == QuestMode::InvasionTop;
        EXPECT_EQ(!entry->present, always) << int(mode);
    }
    // Those that only the PvP top's own pages show declare their back alone: changing to them shows nothing of the
    // hub's, and the hub does not have them.
    for (const QuestMode mode :
         {QuestMode::PvPAreaSelect, QuestMode::PvPRestraintMenu, QuestMode::PvPRescueMenu, QuestMode::PvPRescueList}) {
        const QuestModeEntry* entry = FindQuestMode(mode);
        ASSERT_NE(entry, nullptr) << int(mode);
        EXPECT_FALSE(entry->open) << int(mode);
    }
    EXPECT_EQ(FindQuestMode(QuestMode::Max), nullptr);
}

/// What each mode of the quest hub declares of itself, where the hub's switches used to say it.
struct ModeAnswers {
    QuestMode mode;
    bool back;
    std::optional<EventCategory> eventHub;
    bool jumpable;
};

TEST(HomeAreasTest, EachModeAnswersForItsBackKeyItsEventAndItsJumpAsTheHubDid) {
    const ModeAnswers answers[] = {
        {QuestMode::Top, false, {}, true},
        {QuestMode::Story, true, {}, true},
        {QuestMode::Event, true, EventCategory::QuestEvent, true},
        {QuestMode::PartySelect, true, {}, false},
        {QuestMode::UnitCatalog, true, {}, false},
        {QuestMode::PvP, true, EventCategory::PvPEvent, true},
        {QuestMode::PvPAreaSelect, true, {}, false},
        {QuestMode::PvPEnemyPlayerSelect, true, {}, false},
        {QuestMode::PvPRestraintMenu, true, {}, false},
        {QuestMode::PvPRescueMenu, true, {}, false},
        {QuestMode::PvPRescueList, true, {}, false},
        {QuestMode::Achievement, true, {}, false},
        {QuestMode::RaidBoss, true, EventCategory::RaidEvent, false},
        {QuestMode::InvasionTop, false, {}, false},
        {QuestMode::AreaFightTop, false, EventCategory::AreaFight, false},
        {QuestMode::AreaFightPartySelect, true, {}, false},
    };
    // Every mode is in the table: one added to the enumeration must say how it answers.
    for (int value = 0; value < int(QuestMode::Max); ++value) {
        const bool named = value == 3 || std::ranges::any_of(answers, [value](const ModeAnswers& answer) {
                               return int(answer.mode) == value;
                           });
        EXPECT_TRUE(named) << "mode " << value << " is not in the table";
    }
    for (const ModeAnswers& answer : answers) {
        const QuestModeEntry* entry = FindQuestMode(answer.mode);
        ASSERT_NE(entry, nullptr) << int(answer.mode);
        EXPECT_EQ(bool(entry->back), answer.back) << int(answer.mode);
        EXPECT_EQ(entry->eventHub, answer.eventHub) << int(answer.mode);
        // An event's hub is returned to through the invasion's state; any other mode is simply changed to.
        EXPECT_EQ(bool(entry->returnTo), bool(answer.eventHub)) << int(answer.mode);
        EXPECT_EQ(HomeScene::IsInvasionQuestMode(answer.mode), bool(answer.eventHub)) << int(answer.mode);
        EXPECT_EQ(entry->jumpable, answer.jumpable) << int(answer.mode);
        if (answer.eventHub) {
            EXPECT_EQ(FindEventHub(*answer.eventHub), entry) << int(answer.mode);
        }
    }
    for (const EventCategory none : {EventCategory::Disable, EventCategory::None}) {
        EXPECT_EQ(FindEventHub(none), nullptr) << int(none);
    }
}

/// What a page declares of itself, where home's switches over pages used to say it.
struct PageAnswers {
    TransitMode page;
    bool jump;
    bool reach;
    bool checksDateOnEntering;
    bool checksDateOnLeaving;
    bool headerButtonsOff = false;
};

TEST(HomeAreasTest, EachPageAnswersForLinksGoalsAndANewDayAsHomeDid) {
    using namespace transit;
    const PageAnswers answers[] = {
        {Home_HomeTop, false, false, true, true},
        {Home_QuestStory, true, false, false, false},
        {Home_QuestStoryChapter, false, false, true, false},
        {Home_QuestEvent, true, true, true, true},
        {Home_QuestEventEpisode, false, true, false, false},
        {Home_QuestEventChapter, false, false, true, false},
        {Home_AchievementTop, false, false, true, false},
        {Home_InvasionTop, true, true, true, true},
        {Home_AreaFightTop, true, true, false, false},
        {Party_PartyEditTop, false, true, true, true},
        {Friend_ListManager, false, true, true, true},
        {Gasha_GashaTop, true, true, true, true},
        {Gasha_GashaCatalog, false, false, true, true},
        {Shop_ShopTop, true, false, true, true},
        {Shop_PointShop, true, false, false, false},
        {PvP_PvPTop, true, true, true, true},
        {RaidBoss_Top, true, true, false, false},
        {PresentBox_PresentBoxDialog, false, false, true, false},
        // The dispatch's and the rescue's results, where the header's buttons rest.
        {Home_DispatchResultPoint, false, false, false, false, true},
        {Home_DispatchResultExp, false, false, false, false, true},
        {Home_DispatchResultFailedPoint, false, false, false, false, true},
        {Home_DispatchResultFailedExp, false, false, false, false, true},
        {Home_DispatchRescueResultPoint, false, false, false, false, true},
        {Home_DispatchRescueResultExp, false, false, false, false, true},
        {Home_DispatchRescueFailedPoint, false, false, false, false, true},
        {Home_DispatchRescueFailedExp, false, false, false, false, true},
    };
    for (const PageAnswers& answer : answers) {
        const PageEntry* entry = FindPage(answer.page);
        ASSERT_NE(entry, nullptr) << int(answer.page);
        EXPECT_EQ(bool(entry->jump), answer.jump) << int(answer.page);
        EXPECT_EQ(bool(entry->reach), answer.reach) << int(answer.page);
        EXPECT_EQ(entry->checksDateOnEntering, answer.checksDateOnEntering) << int(answer.page);
        EXPECT_EQ(entry->checksDateOnLeaving, answer.checksDateOnLeaving) << int(answer.page);
        EXPECT_EQ(entry->headerButtonsOff, answer.headerButtonsOff) << int(answer.page);
    }
    // No page declares more than the table says: a page added to a feature's declarations must be added here too.
    for (int value = -1; value < 10000; ++value) {
        const bool named = std::ranges::any_of(answers, [value](const PageAnswers& a) { return int(a.page) == value; });
        EXPECT_EQ(FindPage(TransitMode(value)) != nullptr, named) << "page " << value;
    }
}

class QuestModeBackTest : public UiFixture {
protected:
    QuestModeBackTest() { StartupHubPart::Create(); }

    /// The modes that the back key of `mode` asks the host for.
    std::vector<QuestMode> BackFrom(QuestMode mode) {
        navigator->questModes.clear();
        const QuestModeEntry* entry = FindQuestMode(mode);
        EXPECT_TRUE(entry && entry->back) << int(mode);
        if (entry && entry->back) {
            entry->back();
        }
        return navigator->questModes;
    }

    Ref<TestNavigator> navigator = SceneObject::Create("host")->AddComponent<TestNavigator>();
};

TEST_F(QuestModeBackTest, ThePvPTopsPagesAndTheGoalsLeadBackWhereTheHubLedThem) {
    using Modes = std::vector<QuestMode>;
    const PvPStatus joined = PvP().status;
    PvP().status = PvPStatus::Join;
    for (const QuestMode menu :
         {QuestMode::PvPRestraintMenu, QuestMode::PvPRescueMenu, QuestMode::PvPRescueList, QuestMode::PvPAreaSelect}) {
        EXPECT_EQ(BackFrom(menu), Modes{QuestMode::PvP}) << int(menu);
    }
    // A player who has not joined chose no area yet: back to the hub's top.
    PvP().status = PvPStatus::NonJoin;
    EXPECT_EQ(BackFrom(QuestMode::PvPAreaSelect), Modes{QuestMode::Top});
    PvP().status = joined;
    // Goals opened from elsewhere than the home's own area (here, with no footer) lead to the invasion's top.
    EXPECT_EQ(BackFrom(QuestMode::Achievement), Modes{QuestMode::InvasionTop});
    // A mode whose panel is not in the scene has nothing to lead back through.
    for (const QuestMode panel : {QuestMode::Story, QuestMode::Event, QuestMode::RaidBoss, QuestMode::PvP}) {
        EXPECT_EQ(BackFrom(panel), Modes{}) << int(panel);
    }
}

TEST_F(QuestModeBackTest, EachDoorOfTheHubsTopIsDeclaredByItsModeAndDoesWhatTheHubsButtonsDid) {
    struct Door {
        HubDoor door;
        QuestMode mode;
    };
    for (const Door& door : {Door{HubDoor::Story, QuestMode::Story}, Door{HubDoor::Event, QuestMode::Event},
                             Door{HubDoor::PvP, QuestMode::PvP}, Door{HubDoor::RaidBoss, QuestMode::RaidBoss},
                             Door{HubDoor::AreaFight, QuestMode::AreaFightTop}}) {
        const QuestModeEntry* entry = FindHubDoor(door.door);
        ASSERT_NE(entry, nullptr) << int(door.door);
        EXPECT_EQ(entry->mode, door.mode) << int(door.door);
        int declaring = 0;
        for (int value = 0; value < int(QuestMode::Max); ++value) {
            const QuestModeEntry* other = FindQuestMode(QuestMode(value));
            declaring += other && other->door == door.door;
        }
        EXPECT_EQ(declaring, 1) << int(door.door);
    }
    // The story's and the events' doors change the mode; the PvP's and the raid's ask for their top's data again.
    using Modes = std::vector<QuestMode>;
    const auto through = [this](HubDoor door) {
        navigator->questModes.clear();
        EnterThroughDoor(door);
        return navigator->questModes;
    };
    EXPECT_EQ(through(HubDoor::Story), Modes{QuestMode::Story});
    EXPECT_EQ(through(HubDoor::Event), Modes{QuestMode::Event});
    PvP().isRequestPvPTop = false;
    EXPECT_EQ(through(HubDoor::PvP), Modes{QuestMode::PvP});
    EXPECT_TRUE(PvP().isRequestPvPTop);
    RaidHub().raidInfo->isRequestRaidTop = false;
    EXPECT_EQ(through(HubDoor::RaidBoss), Modes{QuestMode::RaidBoss});
    EXPECT_TRUE(RaidHub().raidInfo->isRequestRaidTop);
    // The server's reload of the PvP top is its door.
    PvP().isRequestPvPTop = false;
    navigator->questModes.clear();
    PvPPages::Reload_PvpTop();
    EXPECT_EQ(navigator->questModes, Modes{QuestMode::PvP});
    EXPECT_TRUE(PvP().isRequestPvPTop);
    // Only the PvP's and the legion battle's hubs open their past seasons from elsewhere.
    for (const EventCategory category :
         {EventCategory::QuestEvent, EventCategory::PvPEvent, EventCategory::RaidEvent, EventCategory::AreaFight}) {
        EXPECT_EQ(bool(FindEventHub(category)->history),
                  category == EventCategory::PvPEvent || category == EventCategory::AreaFight)
            << int(category);
    }
}

TEST_F(QuestModeBackTest, TheHubTopsButtonsGoThroughTheirDoorsAndGreyOutWhereTheHubLacksTheMode) {
    Resources::Load<ObjectTemplate>("shell/header")->Instantiate(canvas->object()); // whose notice line the top hides
    const Ref<SceneObject> page = Resources::Load<ObjectTemplate>("home/hub/top")->Instantiate(canvas->object());
    const Ref<HomeTopManager> top = page->GetComponentInTree<HomeTopManager>();
    ASSERT_TRUE(top);
    top->SetDoors([](QuestMode mode) { return mode != QuestMode::PvP; });
    engine.Step();
    using Modes = std::vector<QuestMode>;
    const struct {
        const char* button;
        Modes modes;
    } doors[] = {
        {"story", {QuestMode::Story}}, {"event", {QuestMode::Event}}, {"pvp", {}}, {"raid", {QuestMode::RaidBoss}}};
    for (const auto& door : doors) {
        const Ref<Button> button = page->FindInTree(door.button)->GetComponent<Button>();
        EXPECT_EQ(button->interactable(), !door.modes.empty()) << door.button;
        navigator->questModes.clear();
        Tap(button);
        EXPECT_EQ(navigator->questModes, door.modes) << door.button;
    }
    // The hub's ways in without a tap run the same doors.
    navigator->questModes.clear();
    EXPECT_TRUE(top->OnTransitToRaidBoss());
    EXPECT_TRUE(top->OnTransitTo(HubDoor::Event));
    EXPECT_EQ(navigator->questModes, (Modes{QuestMode::RaidBoss, QuestMode::Event}));
}

/// A player with the header up, whose notice line each change of the hub's mode hides.
class HubScenesTest : public EventFixture {
protected:
    HubScenesTest() {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<UiRect>();
        canvas->AddComponent<Canvas>();
        Resources::Load<ObjectTemplate>("shell/header")->Instantiate(canvas);
    }
};

TEST_F(HubScenesTest, ThePvPAndTheRaidSayWhichModesAreTheirScenesAsTheHubDid) {
    // Each road is a walk through the hub's modes, from a fresh hub; the PvP's scene and the raid's after its last.
    struct Road {
        std::vector<QuestMode> modes;
        bool pvp;
        bool raid;
    };
    using enum QuestMode;
    const Road roads[] = {
        {{Story}, false, false},
        {{PvP}, true, false},
        {{PvPAreaSelect}, true, false},
        {{PvPRescueList}, true, false},
        {{Achievement}, false, false},
        {{PvP, PartySelect}, true, false},
        {{PvPEnemyPlayerSelect, PartySelect, UnitCatalog}, true, false},
        // The visit began in the area selection, which sends no party to a battle.
        {{PvPAreaSelect, PartySelect}, false, false},
        {{RaidBoss}, false, true},
        {{RaidBoss, PartySelect, UnitCatalog, PartySelect}, false, true},
        {{Story, PartySelect}, false, false},
        {{Event, UnitCatalog}, false, false},
    };
    EXPECT_FALSE(PvPPages::IsPvPScene()) << "without a hub";
    EXPECT_FALSE(RaidHomeMode::IsRadeScene()) << "without a hub";
    for (const Road& road : roads) {
        const Ref<HomeManager> hub = SceneObject::Create("hub")->AddComponent<HomeManager>();
        for (const QuestMode mode : road.modes) {
            hub->ChangeQuestMode(mode, false);
        }
        EXPECT_EQ(PvPPages::IsPvPScene(), road.pvp) << int(road.modes.back()) << " after " << road.modes.size();
        EXPECT_EQ(RaidHomeMode::IsRadeScene(), road.raid) << int(road.modes.back()) << " after " << road.modes.size();
        DestroyNow(hub->object());
    }
}

TEST_F(HubScenesTest, TheRaidsPartiesLeadBackAndOnWhereTheHubLedThem) {
    using Modes = std::vector<QuestMode>;
    const Ref<TestNavigator> navigator = SceneObject::Create("host")->AddComponent<TestNavigator>();
    const Ref<HomeManager> hub = SceneObject::Create("hub")->AddComponent<HomeManager>();
    hub->Init({}, {}); // no launches: a battle's party goes where a save that started nothing goes
    struct Way {
        void (*select)();
        Modes back;
        Modes saved;
    };
    const Way ways[] = {
        {&RaidHomeMode::OnClickRaidPartyEditButton, {QuestMode::RaidBoss}, {QuestMode::PartySelect}},
        {&RaidHomeMode::RaidPartySelect, {QuestMode::RaidBoss}, {QuestMode::RaidBoss}},
    };
    for (const Way& way : ways) {
        // A save needs an edit: another deck, given the current one's leader, made current.
        auto& decks = Player().PartyDatas;
        const int current = Player().userData.currentDeckNo;
        const int otherDeck = current == 1 ? 2 : 1;
        ASSERT_GE(decks.size(), 2u);
        decks[size_t(otherDeck - 1)]->SetUnit(PartyPosType::Leader, decks[size_t(current - 1)]->leaderUnit());

        way.select();
        navigator->questModes.clear();
        hub->OnClickBackButton();
        EXPECT_EQ(navigator->questModes, way.back);

        way.select();
        hub->ActivePartyComparison(otherDeck);
        navigator->questModes.clear();
        hub->RequestPartySave(true);
        Settle();
        EXPECT_EQ(navigator->questModes, way.saved);
    }
}

TEST(HomeAreasTest, ThePartySaysWhichOfItsModesStartABattleAndWhichPageTheHubShowsThemOn) {
    struct Mode {
        PartyMode mode;
        bool startsBattle;
        TransitMode page;
    };
    using namespace transit;
    const Mode modes[] = {
        {PartyMode::QuestSelect, true, Home_PartySelect},      {PartyMode::PvPSelect, true, Home_PvPPartySelect},
        {PartyMode::QuestEdit, false, Home_PartySelect},       {PartyMode::PvPEdit, false, Home_PvPPartySelect},
        {PartyMode::PvPSceneEdit, false, Home_PvPPartySelect}, {PartyMode::RaidSceneEdit, false, Home_PvPPartySelect},
        {PartyMode::RaidSelect, true, Home_PvPPartySelect},    {PartyMode::EventSelect, true, Home_PartySelect},
        {PartyMode::AreaFightSelect, false, Home_PartySelect}, {PartyMode::AreaFightEdit, false, Home_PartySelect},
    };
    for (const Mode& mode : modes) {
        EXPECT_EQ(PartyManager::IsSelectMode(mode.mode), mode.startsBattle) << int(mode.mode);
        EXPECT_EQ(PartyManager::HubPageOf(mode.mode), mode.page) << int(mode.mode);
    }
}

TEST(HomeAreasTest, TheInvasionNamesTheSixListsBetweenWhichItsSubMenuSwitches) {
    using namespace transit;
    for (const TransitMode list : {Home_InvasionList_Dispatch, Home_InvasionList_Rescue, Home_InvasionList_Event,
                                   Home_InvasionList_PvP, Home_InvasionList_Raid, Home_InvasionList_AreaFight}) {
        EXPECT_TRUE(InvasionScene::IsListPage(list)) << int(list);
    }
    for (const TransitMode other : {TransitMode(160), TransitMode(161), Home_InvasionTop, Home_InvasionBoost,
                                    PvP_PvPTop, Home_HomeTop, Transit_None}) {
        EXPECT_FALSE(InvasionScene::IsListPage(other)) << int(other);
    }
}

} // namespace
} // namespace drevan
