/*
 * Makes the map's and the windows' parts from their layouts and checks what they show for a given
 * state of the invasion. A test that needs its own events puts them into the server's state, calls
 * Apply to bring them into the model, and then makes the part and looks up its objects by name.
 * Where a test alters a ward of the model directly, it does so after Apply. Countdowns and dialogs
 * move on with engine.StepFrames, so their results are read after enough frames have run.
 */
#include "data/text/localize.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/map/event_object.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/windows/get_item_list_dialog.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/jail_control_ui_part.h"
#include "invasion/windows/start_window.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/test_navigator.h"

namespace drevan {
namespace {

/// The logged-in player's invasion, with the map's and the windows' parts made from their layouts.
class InvasionMapParts : public EventFixture {
protected:
    /// A raid boss of quest group 105 in the ward; `theirs` when a player of the other side started it.
    void PlaceRaid(int ward, int64_t hp, bool theirs) {
        // The raid goes in twice under the same number: as RaidData, which carries the health, and
        // as an event placed in the ward. Two raids in one test share that number and differ by
        // areaNumber. With maxHp at 1000, an hp of 250 is a quarter.
        auto raid = std::make_shared<RaidData>();
        raid->raidId = 105;
        raid->areaNumber = ward;
        raid->releaseUtcTime = Now() - 60;
        raid->expireUtcTime = Now() + 3600;
        raid->raidStatus.hp = hp;
        raid->raidStatus.maxHp = 1000;
        state.raid.push_back(raid);
        // Worked out from the player's current side, so the raid is foreign whichever side is
        // logged in. A raid that is not theirs is placed with None, not with the player's own
        // side.
        const InvasionSide other =
            Invasion().GetAffiliation() == InvasionSide::Drevan ? InvasionSide::Human : InvasionSide::Drevan;
        Place(ward, EventCategory::RaidEvent, 105, theirs ? other : InvasionSide::None);
    }

    static bool Shown(const Ref<EventObject>& marker, const char* part) {
        // The search takes in inactive objects, as a hidden part would otherwise not be found.
        // activeInHierarchy also counts a part as hidden when a parent of it is.
        return marker->object().FindInTree(part, Include::Inactive)->activeInHierarchy();
    }

    Ref<SceneObject> canvas;
};

TEST_F(InvasionMapParts, AMarkerShowsARaidsBossAndTheHealthOfOneThatTheOtherSideStarted) {
    PlaceRaid(7, 250, true);
    PlaceRaid(12, 800, false);
    Apply();
    const Ref<MapUI> map = Make<MapUI>("invasion/map/ward_map");
    const auto picture = Resources::Load<Sprite>("Texture/Invasion/MapAtlas/marker_event");
    map->Initialize(SharedInvasion(), false, false, [picture](const WardData&, bool) { return picture; }, {}, {}, {},
                    {});

    const Ref<EventObject> theirs = map->GetEventObject(7);
    ASSERT_TRUE(theirs);
    EXPECT_TRUE(Shown(theirs, "face"));
    EXPECT_TRUE(Shown(theirs, "hp"));
    // The bar shows health as its x scale: 250 of 1000 is 0.25.
    EXPECT_FLOAT_EQ(theirs->object().FindInTree("hpBar", Include::Inactive)->localScale().x, 0.25f);
    // A raid that is the ward's own event shows its boss but no health.
    const Ref<EventObject> ours = map->GetEventObject(12);
    EXPECT_TRUE(Shown(ours, "face"));
    EXPECT_FALSE(Shown(ours, "hp"));
    EXPECT_FALSE(Shown(map->GetEventObject(4), "face"));

    int boss = -1;
    EXPECT_TRUE(EventObject::IsRaid(Ward(7), boss));
    EXPECT_GT(boss, 0);
    // The call for ward 7 left a positive number in boss, so the 0 read after this one shows that
    // IsRaid clears its out parameter when it answers false.
    EXPECT_FALSE(EventObject::IsRaid(Ward(4), boss));
    EXPECT_EQ(boss, 0);

    // The key to the colours is made once.
    EXPECT_TRUE(map->CreateIndicator());
    EXPECT_FALSE(map->CreateIndicator());
    EXPECT_TRUE(map->GetIndicatorTween());
}

TEST_F(InvasionMapParts, AMarkerCountsDownToEachEndInTurnAndAsksForARebuildAfterTheLast) {
    Apply();
    const Ref<MapUI> map = Make<MapUI>("invasion/map/ward_map");
    const auto picture = Resources::Load<Sprite>("Texture/Invasion/MapAtlas/marker_event");
    map->Initialize(SharedInvasion(), false, false, [picture](const WardData&, bool) { return picture; }, {}, {}, {},
                    {});
    const Ref<EventObject> marker = map->GetEventObject(5);
    ASSERT_TRUE(marker);
    // The ends lie 1 and 8 seconds ahead. Three seconds of frames pass the first end but not the
    // second; seven more make ten and pass both.
    const int first = Now() + 1;
    const int second = Now() + 8;
    Ward(5).eventExpireTimes = {first, second};
    const auto shown = [&] { return TextOf(marker->object(), "timeLabel"); };
    const auto counting = [&] { return marker->object().FindInTree("time", Include::Inactive)->active(); };

    // The ends were written to the ward after the map had built its markers, so the marker is
    // started again to count towards them.
    marker->Init();
    EXPECT_FALSE(marker->UpdateObject());
    EXPECT_TRUE(counting());
    EXPECT_EQ(shown(), InvasionInfo::GetConvertedRemainingTime(first, false, true));
    engine.StepFrames(int(Clock::kFrameRate) * 3);
    EXPECT_FALSE(marker->UpdateObject()) << "the second end follows without a rebuild";
    EXPECT_EQ(shown(), InvasionInfo::GetConvertedRemainingTime(second, false, true));
    engine.StepFrames(int(Clock::kFrameRate) * 7);
    EXPECT_TRUE(marker->UpdateObject());
    EXPECT_FALSE(counting());
}

TEST_F(InvasionMapParts, AStillMapPaintsTheWardsItIsGivenAndEveryOtherGrey) {
    const Ref<MapImageUIPart> part = Make<MapImageUIPart>("invasion/windows/map_image");
    part->Initialize(SharedInvasion());
    const auto colourOf = [&](int ward) {
        // Wards are numbered from 1 but the picture's objects from 0, so ward 3 is painted on
        // "ward2".
        return part->object().FindInTree("ward" + std::to_string(ward - 1))->GetComponent<Image>()->color();
    };
    const Color chosen = MapUI::GetMapSituationColor(WardData::MapSituation::DispatchSelect);
    const Color grey = MapUI::GetMapSituationColor(WardData::MapSituation::Close);

    // Ward 3 is given twice, and the repeat must not change the result. The loop then checks all
    // 23 wards, so a stray colour elsewhere would show.
    part->UpdateMapStatus(std::vector{3, 5, 3});
    for (int ward = 1; ward <= 23; ++ward) {
        EXPECT_EQ(colourOf(ward), ward == 3 || ward == 5 ? chosen : grey) << ward;
    }
    // An update replaces the selection before it: choosing ward 9 turns ward 3 grey again, and the
    // empty list below clears ward 9.
    part->UpdateMapStatus(Ward(9));
    EXPECT_EQ(colourOf(9), chosen);
    EXPECT_EQ(colourOf(3), grey);
    part->UpdateMapStatus(std::vector<int>{});
    EXPECT_EQ(colourOf(9), grey);
}

TEST_F(InvasionMapParts, TheCapturedUnitsPartCountsTheSelectedWardsCaptivesOutOfTwenty) {
    Apply();
    // Three captives whose time still has a minute to run. The expected text is built from the
    // same key with 3 and 20, so the check does not depend on the wording.
    Ward(4).dispatchStatus.jailedUnits = {{1, Now() + 60}, {2, Now() + 60}, {3, Now() + 60}};
    Invasion().SetLastSelectWard(4);
    const Ref<JailControlUIPart> part = Make<JailControlUIPart>("invasion/windows/jail_control");
    int left = 0, right = 0;
    part->Initialize([&] { ++left; }, {}, [&] { ++right; });

    const auto text = [&](const char* name) { return part->object().FindInTree(name)->GetComponent<Text>()->text(); };
    EXPECT_EQ(text("count"), Localize("HO_DIS_24", 3, 20));
    EXPECT_EQ(text("title"), Localize("HO_DIS_42"));
    // One press on the left and two on the right, so callbacks wired the wrong way round would
    // give different counts.
    part->OnLeftButton();
    part->OnRightButton();
    part->OnRightButton();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 2);
}

TEST_F(InvasionMapParts, TheGainedItemsListOpensOverTheDimAndASecondAskClosesIt) {
    // The home scene's place: the hub's dialogs stand on its stack's layer.
    SceneObject::Create("home")->AddComponent<TestNavigator>();
    const Ref<InvasionContents> hub = Make<InvasionContents>("invasion/windows/contents");
    const Ref<GetItemListDialog> dialog =
        hub->object().FindInTree("getItems", Include::Inactive)->GetComponent<GetItemListDialog>();
    const Ref<SceneObject> dim = hub->object().FindInTree("dim", Include::Inactive);
    hub->OpenGetItemDialog({ItemData(ItemKind::EquipMaterial, 5011, 2), ItemData(ItemKind::EquipMaterial, 5021, 1)});
    engine.StepFrames(30);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dim->active());

    // The dialog is still open, so this call closes it instead of showing the list passed in.
    hub->OpenGetItemDialog({});
    engine.StepFrames(30);
    EXPECT_FALSE(dialog->IsOpen());

    // Its own close button goes through the stack and takes the dim away.
    hub->OpenGetItemDialog({ItemData(ItemKind::EquipMaterial, 5011, 2)});
    engine.StepFrames(30);
    dialog->OnCloseButton();
    engine.StepFrames(30);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dim->active());
}

TEST_F(InvasionMapParts, TheStartWindowIsTheWardSelectionsAndReadyAtOnce) {
    const Ref<SceneObject> object = SceneObject::Create("Start", canvas);
    const Ref<StartWindow> window = object->AddComponent<StartWindow>();
    EXPECT_TRUE(window->isOnTransitMode(transit::Home_DispatchWardSelect));
    EXPECT_FALSE(window->isOnTransitMode(transit::Home_DispatchFinish));
    window->Initialize(SharedInvasion(), {}, {}, {}, {});
    // Initialize alone does not make the window ready. Open does so within the call, as no frames
    // are stepped before the next check.
    EXPECT_FALSE(window->IsReady());
    window->Open();
    EXPECT_TRUE(window->IsReady());
}

} // namespace
} // namespace drevan
