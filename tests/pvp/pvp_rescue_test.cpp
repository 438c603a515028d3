/*
 * Fills two rescue views, a list row for a held player and a menu with a help button, through
 * SetData and reads the result back from the scene tree. No frames are stepped in between, so
 * SetData itself has to leave the texts and the button up to date.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "pvp/map/pvp_map.h"
#include "pvp/pvp_data_info.h"
#include "pvp/rescue/pvp_rescue_screens.h"

namespace drevan {
namespace {

class PvpRescueTest : public EventFixture {};

TEST_F(PvpRescueTest, AHeldPlayerShowsTheirSideAndGradeAndTheTimeLeftNeverBelowZero) {
    const Ref<PvPRescuePlayerListItem> row = Make<PvPRescuePlayerListItem>("pvp/rescue_pages");
    const Ref<SceneObject> root = Ref<SceneObject>(row->object());
    struct Case {
        int kind;
        int rate;
        std::string detail;
    };
    // Kinds 1 and 2 differ in both side name and grade wording. Kind 3 has no side name, so the
    // brackets stay empty, yet its grade is worded like kind 2. Rate 9 lies past the grades and
    // leaves nothing after the slash.
    for (const Case& each : std::vector<Case>{{1, 0, "【ドレヴァン】/C級"},
                                              {1, 6, "【ドレヴァン】/SSS級"},
                                              {2, 1, "【ペルム】/巡査"},
                                              {3, 2, "【】/巡査部長"},
                                              {1, 9, "【ドレヴァン】/"}}) {
        // The request ran out 30 seconds ago, so an unclamped difference would be negative; the
        // row has to show 00:00:00.
        WreckedUser user{.name = "Ash", .rank = 7, .pvpRate = each.rate, .rescueRequestExpireUtcTime = Now() - 30};
        user.leaderUnit = {.kind = each.kind, .unitId = 1, .level = 3};
        row->SetData({}, user);
        EXPECT_EQ(TextOf(root, "rescueDetail"), each.detail) << each.kind << " " << each.rate;
    }
    EXPECT_EQ(TextOf(root, "rescueTime"), "<color=red>【残り時間】</color>/00:00:00");

    // 3725 seconds are 1 × 3600 + 2 × 60 + 5, hence 01:02:05.
    WreckedUser later{.rescueRequestExpireUtcTime = Now() + 3725};
    row->SetData({}, later);
    EXPECT_EQ(TextOf(root, "rescueTime"), "<color=red>【残り時間】</color>/01:02:05");
    // The dialog words its grades apart from the row: 0 is Cレート here but C級 there, and 6 is empty
    // here but SSS級 there.
    EXPECT_EQ(PvPRescueDialog::GetDrevanRank(0), "Cレート");
    EXPECT_EQ(PvPRescueDialog::GetDrevanRank(6), "");
}

TEST_F(PvpRescueTest, TheRescueButtonWaitsWhileARequestIsOpen) {
    const Ref<PvPRestraintMenu> menu = Make<PvPRestraintMenu>("pvp/rescue_pages");
    // The count comes from the shared PvP data, as the arguments to SetData are all empty, so it
    // has to be set before the call.
    PvP().userData->player.rescueRequestNum = 1;
    menu->SetData({}, {}, {}, {}, {});
    const auto ask = Ref<SceneObject>(menu->object())->FindInTree("ask");
    EXPECT_FALSE(ask->GetComponent<Button>()->interactable());
    PvP().userData->player.rescueRequestNum = 0;
    menu->SetData({}, {}, {}, {}, {});
    EXPECT_TRUE(ask->GetComponent<Button>()->interactable());
}

} // namespace
} // namespace drevan
