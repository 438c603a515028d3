/*
 * Checks the parts of an event's top page, among them footer buttons, map markers, information
 * area and join page, against event states written by hand. A test fills `state` with orders,
 * raids, PvPs or a schedule and calls Apply(), after which Invasion() answers from it. It then
 * asks a part's static rule directly, or makes the part from its layout with Make and reads its
 * scene objects by name. A later change of `state` is followed by another Apply() before anything
 * is asked again. Times are set relative to Now(), so that a record is open, ended or about to end
 * as the test needs.
 */
#include "data/text/localize.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/information/event_info_window.h"
#include "invasion/information/information_area_ui_part.h"
#include "invasion/join/invasion_join.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/ranking_button_obj.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/ward_select.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/invasion_list.h"
#include "units/items/item_data.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using namespace transit;
using SubFooterMode = FooterInvasionSubMenu::SubFooterMode;

/// The logged-in player's invasion, with the top's parts made from their layouts.
class InvasionTopParts : public EventFixture {
protected:
    // The raid opened a minute ago and closes in an hour, so its hours never decide a result and
    // the tests vary only its hp or side. The id has to be the one that a ward's event names, as
    // in Place(4, RaidEvent, 7) beside Raid(7, 0).
    static std::shared_ptr<RaidData> Raid(int id, int64_t hp) {
        auto raid = std::make_shared<RaidData>();
        raid->raidId = id;
        raid->releaseUtcTime = Now() - 60;
        raid->expireUtcTime = Now() + 3600;
        raid->raidStatus.hp = hp;
        return raid;
    }
};

TEST_F(InvasionTopParts, EachListPageMarksItsButtonAndOtherPagesNone) {
    // Pages that mark a button stand between pages that mark none, among them a dispatch result
    // page and a mode cast from a bare number. The lookup therefore has to answer None for
    // whatever is not a list page.
    const std::pair<TransitMode, SubFooterMode> cases[] = {
        {Home_InvasionList_Dispatch, SubFooterMode::Order},      {Home_InvasionList_Raid, SubFooterMode::Raid},
        {Home_DispatchMultiResult, SubFooterMode::None},         {TransitMode(161), SubFooterMode::None},
        {Home_InvasionList_AreaFight, SubFooterMode::AreaFight}, {Home_InvasionTop, SubFooterMode::None},
    };
    for (const auto& [mode, button] : cases) {
        EXPECT_EQ(FooterInvasionSubMenu::SelectedIndex(mode), button) << int(mode);
    }
}

TEST_F(InvasionTopParts, TheCounterCountsDispatchesOutAndDoneOfTheWardsThatTakeOrders) {
    // Two orders make the 2 of "2/17": the first still has ten minutes to run, the second ended a
    // second ago and nobody has collected it. The third ward only holds a captive, so it adds
    // nothing to the first number and is left out of the second.
    state.orders[0].endUtcTime = Now() + 600;
    state.orders[0].unitList = {{1}};
    state.orders[1].endUtcTime = Now() - 1;
    state.orders[2].jailedUnitList = {{3, Now() + 600}};
    Apply();
    // The captive's ward takes no order until its units are free, nor do the wards of PvP and the legion battle.
    EXPECT_EQ(FooterInvasionSubMenu::OrderInfoText(Invasion()), "2/17");
    // One finished order and one captive are in the state together, so both badges have to be lit
    // at once; neither may put out the other.
    EXPECT_TRUE(FooterInvasionSubMenu::IsOrderBadge(Invasion()));
    EXPECT_TRUE(FooterInvasionSubMenu::IsRescueBadge(Invasion()));
}

TEST_F(InvasionTopParts, ARaidBadgeNeedsHpLeftAndNoPvPBadgeLightsInThePreparation) {
    // Ward 4 names raid 7 and the raid list holds raid 7, so the ward and its record match. With
    // hp 0 the only thing that can keep the badge dark is that the raid is already beaten.
    Place(4, EventCategory::RaidEvent, 7, InvasionSide::Human);
    state.raid = {Raid(7, 0)};
    state.pvp = PvpList{std::make_shared<PvpData>()};
    // The PvP is open from a minute ago until a minute ahead through the whole test. When its
    // badge goes dark at the end, the schedule's status is the only cause.
    state.pvp->front()->releaseUtcTime = Now() - 60;
    state.pvp->front()->expireUtcTime = Now() + 60;
    Apply();
    EXPECT_FALSE(FooterInvasionSubMenu::IsRaidBadge(Invasion()));
    EXPECT_TRUE(FooterInvasionSubMenu::IsPvPBadge(Invasion()));

    // A single point of hp is enough: 0 leaves the badge dark and 1 lights it.
    state.raid = {Raid(7, 1)};
    Apply();
    EXPECT_TRUE(FooterInvasionSubMenu::IsRaidBadge(Invasion()));

    state.invasionSchedule[0].status = InvasionStatus::Preparation;
    Apply();
    EXPECT_FALSE(FooterInvasionSubMenu::IsPvPBadge(Invasion()));
}

TEST_F(InvasionTopParts, ALegionBattleBadgeNeedsTheEntryItemInHand) {
    // The amount held is read from the player's data and not written here as a number, so the test
    // goes on working when that data changes. The assertion comes first because the loop reads
    // `held->num`.
    const ItemData* held = PlayerHub().playerData->GetItemFromId(8001);
    ASSERT_TRUE(held);
    auto fight = std::make_shared<AreaFightData>();
    fight->areaFightId = 9;
    fight->releaseUtcTime = Now() - 60;
    fight->expireUtcTime = Now() + 3600;
    Place(10, EventCategory::AreaFight, 9);
    state.areaFightQuests = {fight};
    // The two rounds stand on either side of the limit: a price equal to what the player holds
    // lights the badge, and one more puts it out. With 5 in hand, 5 is lit and 6 is not.
    for (const auto& [amount, lit] : {std::pair{held->num, true}, {held->num + 1, false}}) {
        // `state.areaFightQuests` holds the same shared record, so a price written through `fight`
        // is already in the state when Apply() reads it.
        fight->spendItem = {.itemId = 8001, .category = 18, .amount = amount};
        Apply();
        EXPECT_EQ(FooterInvasionSubMenu::IsAreaFightBadge(Invasion()), lit) << amount;
    }
}

TEST_F(InvasionTopParts, TheSubMenuGreysItsButtonsInThePreparationAndCountsAgainAsADispatchEnds) {
    const Ref<FooterInvasionSubMenu> menu = Make<FooterInvasionSubMenu>("invasion/footer/sub_menu");
    menu->object().SetActive(true);
    const auto tint = [&](const char* icon) {
        return menu->object().FindInTree(icon)->GetComponent<Graphic>()->color();
    };
    // 0x70 is 112, so each colour channel is 112/255, about 0.44, while alpha stays full: the
    // icons are darkened, not faded.
    const Color grey(0x70 / 255.0f, 0x70 / 255.0f, 0x70 / 255.0f, 1);

    state.invasionSchedule[0].status = InvasionStatus::Preparation;
    Apply();
    // The model changes with Apply(), and the test then calls both updates itself, as it does
    // again after the event is enabled. The counter and the tints are separate updates, so each
    // needs its own call.
    menu->UpdateOrderInfo();
    menu->UpdateEnableButton();
    for (const char* icon : {"icon0", "icon1", "icon4"}) {
        EXPECT_EQ(tint(icon), grey) << icon;
    }
    EXPECT_FALSE(menu->object().FindInTree("count")->active());

    state.invasionSchedule[0].status = InvasionStatus::Enable;
    // This is the order that the counter watches from here on. It has ten minutes left, so it
    // cannot end by itself while the test steps through frames.
    state.orders[0].endUtcTime = Now() + 600;
    state.orders[0].unitList = {{1}};
    Apply();
    menu->UpdateOrderInfo();
    menu->UpdateEnableButton();
    EXPECT_EQ(tint("icon0"), Color(1, 1, 1, 1));
    // The label is read anew at each call, so the checks below compare what is on screen at that
    // moment with the text kept in `counted`.
    const auto counter = [&] { return TextOf(menu->object().FindInTree("count"), "label"); };
    const std::string counted = counter();
    EXPECT_EQ(counted, FooterInvasionSubMenu::OrderInfoText(Invasion()));

    // Another ward's dispatch comes home unseen; the counter counts again once the one it watches ends.
    Ward(state.orders[1].areaNumber).dispatchStatus.orderEndDate = Now() - 5;
    // The other ward's end time was written straight into the model, without Apply() or an update
    // call. A frame passes and the label has to stay as it was, although the model already
    // differs.
    engine.Step();
    EXPECT_EQ(counter(), counted);
    // The watched order's end is set to the present second, the edge of the rule: an end time
    // equal to Now() already counts as ended.
    Ward(state.orders[0].areaNumber).dispatchStatus.orderEndDate = Now();
    engine.Step();
    EXPECT_EQ(counter(), FooterInvasionSubMenu::OrderInfoText(Invasion()));
    // Without this check the one before it could pass with a label that had never changed.
    EXPECT_NE(counter(), counted);
}

TEST_F(InvasionTopParts, AMarkersPictureFollowsItsRaidsSideAndItsPvPsHours) {
    // Wraps the fixture's Raid so that the three raids differ in id and side alone. Side 99 is a
    // cast number, neither Human nor Drevan, and the checks expect it to have a picture of its
    // own.
    const auto raid = [](int id, InvasionSide side) {
        auto made = Raid(id, 10);
        made->forceType = side;
        return made;
    };
    state.raid = {raid(7, InvasionSide(99)), raid(8, InvasionSide::Human), raid(9, InvasionSide::Drevan)};
    // Each PvP opened ten minutes ago, so only its end decides the picture: 31 ended a second ago,
    // 32 has ten minutes left.
    const auto pvp = [](int id, int expire) {
        auto made = std::make_shared<PvpData>();
        made->pvpId = id;
        made->releaseUtcTime = Now() - 600;
        made->expireUtcTime = expire;
        return made;
    };
    state.pvp = PvpList{pvp(31, Now() - 1), pvp(32, Now() + 600)};
    Apply();
    const Ref<InvasionTop> top = Make<InvasionTop>("invasion/top/top");
    top->Initialize(SharedInvasion(), {}, {}, {});
    // The ward is built on the spot and never placed in the event. Its picture can come only from
    // the event type and the id, which is looked up among the raids and PvPs of the invasion given
    // to Initialize.
    const auto sprite = [&](EventCategory open, int id) {
        WardData ward(3);
        ward.openEventType = open;
        ward.eventId = {id};
        return top->GetEventSprite(ward, false);
    };
    const auto drevan = sprite(EventCategory::RaidEvent, 9);
    ASSERT_TRUE(drevan);
    // Together with the next line this shows three different pictures: the raid of side 99 looks
    // like neither the Drevan's nor the Human one.
    EXPECT_NE(sprite(EventCategory::RaidEvent, 7), drevan);
    EXPECT_NE(sprite(EventCategory::RaidEvent, 7), sprite(EventCategory::RaidEvent, 8));
    // A raid that the event does not hold is drawn as the Drevan's.
    EXPECT_EQ(sprite(EventCategory::RaidEvent, 404), drevan);
    // A PvP that ended a second ago is drawn closed, as one the event does not hold.
    EXPECT_NE(sprite(EventCategory::PvPEvent, 31), sprite(EventCategory::PvPEvent, 32));
    EXPECT_EQ(sprite(EventCategory::PvPEvent, 31), sprite(EventCategory::PvPEvent, 404));
    // A ward with no event has no picture at all, so a caller gets null here and not a default
    // sprite.
    EXPECT_EQ(sprite(EventCategory::None, 0), nullptr);
}

TEST_F(InvasionTopParts, AWardsMarkerStandsOnItsAnchorAndGoesWithAQuestTheEventNoLongerHolds) {
    Place(14, EventCategory::QuestEvent, 901);
    // Looks for the lowest ward number without an event: if wards 1 and 2 had one and 3 did not,
    // the loop would stop at 3. It runs after ward 14 is placed, so that it cannot pick 14 and
    // overwrite that quest.
    int free = 1;
    while (std::ranges::count(state.events, free, &InvResEvent::areaNumber) > 0) {
        ++free;
    }
    Place(free, EventCategory::QuestEvent, 99999);
    Apply();
    const Ref<InvasionTop> top = Make<InvasionTop>("invasion/top/top");
    top->Initialize(SharedInvasion(), {}, {}, {});
    const Ref<MapUI> map = top->GetMapUI();
    // Gives the marker's offset from its ward's anchor. Wards count from 1 and the anchors from 0,
    // so ward 14 reads index 13. The anchor's world position is first brought into the space of
    // the marker's parent, because localPosition() is measured there and the two could not be
    // subtracted otherwise.
    const auto lift = [&](int ward) {
        const Ref<SceneObject> anchor = map->WardObjTransforms()[size_t(ward - 1)];
        const Ref<SceneObject> marker = map->GetEventObject(ward)->object();
        return marker->localPosition() - marker->parent()->WorldToLocal(anchor->position());
    };
    // Ward 14's marker stands 28 units straight above its anchor, while ward 1's lies exactly on
    // it. The small tolerance allows for the rounding of the change of space.
    EXPECT_NEAR(lift(14).y, 28, 1e-3f);
    EXPECT_NEAR(lift(14).x, 0, 1e-3f);
    EXPECT_NEAR(glm::length(lift(1)), 0, 1e-3f);

    // A ward whose quests the event no longer lists has no quest left to show.
    EXPECT_EQ(Ward(free).openEventType, EventCategory::None);
    // The marker object still exists for the ward without a quest; it is hidden, not removed, so
    // GetEventObject can be asked for either ward.
    EXPECT_FALSE(map->GetEventObject(free)->object().active());
    EXPECT_TRUE(map->GetEventObject(14)->object().active());
}

TEST_F(InvasionTopParts, AWardShowsAllItsEffectsAndTheLastOnesTimeAndTheCityTheEventsEnd) {
    const Ref<InformationAreaUIPart> area = Make<InformationAreaUIPart>("invasion/information/area");
    area->Initialize(SharedInvasion(), InformationAreaUIPart::LayoutType::rescue);
    engine.Step();
    WardData ward(5);
    // The effect listed last runs out first, after 90 seconds against 100. The expected 90
    // therefore rules out both the first effect's time and the longest one.
    ward.wardEffectData = {{.infoTag = "HO_DIS_32", .expireTime = Now() + 100},
                           {.infoTag = "HO_DIS_27", .expireTime = Now() + 90}};
    // The two captives are empty records, since the area shows only how many there are.
    ward.dispatchStatus.jailedUnits.resize(2);
    area->SetAreaInfo(ward, Invasion().GetNowInvShcedule());
    EXPECT_EQ(TextOf(area->object(), "effects"), Localize("HO_DIS_32") + Localize("HO_DIS_27"));
    EXPECT_EQ(area->expireTime(), Now() + 90);
    EXPECT_EQ(TextOf(area->object(), "count"), "2");
    EXPECT_FALSE(area->object().FindInTree("timeTitle")->active());

    // The same area goes from a ward to the whole city, so what the ward left behind has to be
    // undone: the effects are hidden, the time's title comes back and the expiry becomes the
    // schedule's own.
    area->SetAreaInfo(WardData(WardData::AllWardNumber), Invasion().GetNowInvShcedule());
    EXPECT_EQ(area->expireTime(), Invasion().GetNowInvShcedule().expireTime);
    EXPECT_TRUE(area->object().FindInTree("timeTitle")->active());
    EXPECT_FALSE(area->object().FindInTree("effects")->active());
}

TEST_F(InvasionTopParts, TheSelectorsWardIsTheOneShownNotTheMapsChoice) {
    auto& order = *std::ranges::find(state.orders, 3, &InvResOrder::areaNumber);
    order.jailedUnitList = {{3, Now() + 600}, {4, Now() + 600}};
    Apply();
    // The map's last choice is set to ward 1 on purpose, to differ from the ward that UpdateDisp
    // is given below.
    Invasion().SetLastSelectWard(1);
    const Ref<InformationAreaUIPart> area = Make<InformationAreaUIPart>("invasion/information/area");
    area->Initialize(SharedInvasion(), InformationAreaUIPart::LayoutType::rescue);
    area->UpdateDisp(Ward(3));
    EXPECT_EQ(TextOf(area->object(), "count"), "2");
    // One step left of ward 3 is ward 2, which holds no captives, so the count falls from 2 to 0
    // and the name carries a 2. A selector that started from the map's ward 1 could not arrive
    // there.
    area->object().GetComponentInTree<WardSelect>()->OnLeftButton();
    EXPECT_EQ(TextOf(area->object(), "count"), "0");
    EXPECT_EQ(TextOf(area->object(), "wardName"), Localize("HO_INV_COM_07", 2));
}

TEST_F(InvasionTopParts, EachLayoutShowsOnlyItsOwnButtons) {
    const Ref<InformationAreaUIPart> area = Make<InformationAreaUIPart>("invasion/information/area");
    area->Initialize(SharedInvasion(), InformationAreaUIPart::LayoutType::invasion);
    // Asks for activity in the hierarchy, so a button whose parent is hidden counts as hidden too.
    const auto shown = [&](const char* name) { return area->object().FindInTree(name)->activeInHierarchy(); };
    EXPECT_TRUE(shown("invasion") && !shown("dispatch"));
    // The layouts are switched on one and the same area, so each switch must hide the buttons of
    // the layout before it as well as show its own.
    area->SetLayout(InformationAreaUIPart::LayoutType::rescue);
    EXPECT_TRUE(shown("rescue") && !shown("stop") && !shown("force") && !shown("invasion"));
    area->SetLayout(InformationAreaUIPart::LayoutType::dispatch);
    EXPECT_TRUE(shown("stop") && shown("force") && !shown("rescue"));
}

TEST_F(InvasionTopParts, TheTimeLeftDropsWholeDays) {
    // 25 hours are one day and one hour; the day is dropped and "01:00:00" remains. 90 seconds are
    // a minute and a half, and zero still gives all three pairs of digits.
    const std::pair<int, const char*> cases[] = {{90, "00:01:30"}, {25 * 3600, "01:00:00"}, {0, "00:00:00"}};
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(InformationAreaUIPart::FormatRemainingTime(seconds), shown) << seconds;
    }
}

TEST_F(InvasionTopParts, TheJoinPageStandsWithoutTheWholeCity) {
    // The city's state lists ward 3 alone, which leaves GetAllWardData() without a result. The
    // assertion below makes sure of that, as the test would prove nothing with the whole city at
    // hand.
    state.warStatus.area = {{.areaNumber = 3}};
    Apply();
    ASSERT_FALSE(Invasion().GetAllWardData());
    const Ref<InvasionJoin> join = Make<InvasionJoin>("invasion/join/join");
    join->Initialize(SharedInvasion(), {});
    // With no ward data to weigh, the gauge aims at the middle, half for each side.
    EXPECT_FLOAT_EQ(join->object().GetComponentInTree<AffiliationGauge>()->targetValue(), 0.5f);
    EXPECT_EQ(join->shownAffiliation(), InvasionSide::Drevan);
    // The result tells whether the picture had to change: Drevan is the side already shown, so it
    // answers false, and Human answers true.
    EXPECT_FALSE(join->UpdateButtonImage(InvasionSide::Drevan));
    EXPECT_TRUE(join->UpdateButtonImage(InvasionSide::Human));
}

TEST_F(InvasionTopParts, TheJoinPageShowsTheSideThePlayerHasOrIsGivenAndAlwaysHasAWayOn) {
    // A row pairs the event's status and the player's own side with the screen that must open and
    // the text that must stand on it.
    struct Case {
        InvasionStatus status;
        InvasionSide side;
        bool checkScreen;
        const char* line;
        std::string information;
    };
    const std::string drevan = Localize("HO_INV_COM_14"), pelm = Localize("HO_INV_COM_15");
    const Case cases[] = {
        {InvasionStatus::Preparation, InvasionSide::None, false, "hintLine", Localize("HO_INV_JOI_06", drevan)},
        {InvasionStatus::Preparation, InvasionSide::Human, true, "checkLine", Localize("HO_INV_JOI_13", pelm)},
        {InvasionStatus::Enable, InvasionSide::Human, true, "checkLine", Localize("HO_INV_JOI_13", pelm)},
        // Nobody is without a side at a running event: the side the city names for them is theirs.
        {InvasionStatus::Enable, InvasionSide::None, true, "checkLine", Localize("HO_INV_JOI_13", drevan)},
    };
    for (const Case& each : cases) {
        // Puts status and side into one number, which names the row that failed.
        SCOPED_TRACE(int(each.status) * 10 + int(each.side));
        state.invasionSchedule.front().status = each.status;
        state.user.forceType = each.side;
        // The city names Drevan in each row, yet the rows of a Human player expect the other
        // side's name: a side the player already has comes before the one the city gives.
        state.joinLimit = {InvasionSide::Drevan};
        Apply();
        // The page is made anew for each row, since Initialize chooses the screen from the state
        // applied just before.
        const Ref<InvasionJoin> join = Make<InvasionJoin>("invasion/join/join");
        join->Initialize(SharedInvasion(), {});
        int continued = 0;
        join->SetOpenSetting([&] { ++continued; });
        const Ref<SceneObject> page = join->object();
        EXPECT_EQ(page->FindInTree("checkScreen")->active(), each.checkScreen);
        EXPECT_EQ(page->FindInTree("selectScreen")->active(), !each.checkScreen);
        EXPECT_EQ(TextOf(page, "information"), each.information);
        if (each.checkScreen) {
            // The check screen has one way on in either state: "start" at a running event, "close"
            // before it. The two are never shown together.
            const bool running = each.status == InvasionStatus::Enable;
            EXPECT_FALSE(TextOf(page, "checkLine").empty());
            EXPECT_EQ(page->FindInTree("start")->active(), running);
            EXPECT_EQ(page->FindInTree("close")->active(), !running);
            if (running) {
                EXPECT_EQ(TextOf(page, "checkLine"), Localize("HO_INV_JOI_14"));
            }
        } else {
            EXPECT_EQ(TextOf(page, "hintLine"), Localize("HO_INV_JOI_12"));
        }
        EXPECT_EQ(continued, 0);
        // No voice was loaded here: the page goes on at once, and only once a tap.
        join->OnClickCheck();
        EXPECT_EQ(continued, 1);
        Destroy(page);
    }
}

TEST_F(InvasionTopParts, OnlyAVoiceThatTheManifestListsIsFetched) {
    // A name has to match as a whole. "vo_high/../../x" begins with a listed name and is still
    // refused, as is one that climbs out of the folder before it.
    const std::pair<const char*, bool> cases[] = {
        {"vo_high", true}, {"../vo_high", false}, {"vo_high/../../x", false}, {"nowhere", false}, {"", false}};
    for (const auto& [name, listed] : cases) {
        EXPECT_EQ(InvasionJoin::IsListedVoice(name), listed) << name;
    }
    const Ref<InvasionJoin> join = Make<InvasionJoin>("invasion/join/join");
    // Run carries the load to its end before the voices are read. The side with an unlisted voice
    // gets no entry in the map, not even an empty one, while the other side's voice is still kept.
    Run(join->LoadVoiceList({{InvasionSide::Drevan, "", "vo_high"}, {InvasionSide::Human, "", "../../secret"}}));
    EXPECT_EQ(join->voices(), (std::map<InvasionSide, std::string>{{InvasionSide::Drevan, "vo_high"}}));
}

TEST_F(InvasionTopParts, TheRankingBadgeShowsRewardsWaitingAndAMissingPageLeavesItsButtonDisabled) {
    const Ref<RankingButtonObj> buttons = Make<RankingButtonObj>("invasion/top/sub_top");
    int rankings = 0;
    // The 1 is the number of rewards waiting, which lights the badge. The first action belongs to
    // the ranking button; the last one is empty, so its button "history" cannot be pressed.
    buttons->Initialize(1, [&] { ++rankings; }, {});
    const Ref<SceneObject> badge = buttons->object().FindInTree("rankBadge");
    EXPECT_TRUE(badge->active());
    EXPECT_FALSE(buttons->object().FindInTree("history")->GetComponent<Button>()->interactable());
    buttons->OnClickRankingButton();
    EXPECT_EQ(rankings, 1);
    // The badge follows the new count at once, without the buttons being initialized again.
    buttons->UpdateStatus(0);
    EXPECT_FALSE(badge->active());
}

TEST_F(InvasionTopParts, TheRaidPanelSpeaksOnlyOfAFriendsRaid) {
    Place(6, EventCategory::RaidEvent, 7, InvasionSide::Human);
    state.raid = {Raid(7, 4321)};
    Apply();
    const Ref<EventInfoWindow> panel = Make<EventInfoWindow>("invasion/top/top");
    // The panel is hidden first, so that being active later can only be the work of SetData.
    panel->object().SetActive(false);
    // This ward has a raid only as its second event, beneath an open quest, and the panel must
    // stay hidden.
    WardData quest(2);
    quest.openEventType = EventCategory::QuestEvent;
    quest.subOpenEventType = EventCategory::RaidEvent;
    panel->SetData(Invasion(), quest);
    EXPECT_FALSE(panel->object().active());

    // Here no event of the ward's own is open and the second event names raid 7. The panel finds
    // that raid in the invasion through the id and shows its 4321 hp.
    WardData friendRaid(6);
    friendRaid.openEventType = EventCategory::None;
    friendRaid.subOpenEventType = EventCategory::RaidEvent;
    friendRaid.subEventId = {7};
    panel->SetData(Invasion(), friendRaid);
    EXPECT_TRUE(panel->object().active());
    EXPECT_EQ(TextOf(panel->object(), "hp"), Localize("HO_INV_COM_50", "4321"));
}

} // namespace
} // namespace drevan
