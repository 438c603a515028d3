/*
 * Runs the page header for a logged-in player and checks its profile texts, its notices and the
 * dialog that opens on coming back another day. The fixture logs in before it builds the header,
 * then brings the player's data into it through the shared hub; a test that changes this data
 * calls UpdateUserInfo again before reading the texts.
 */
#include "api/boot_info.h"
#include "api/time/time_manager.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/device/input.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "shell/header/marquee.h"
#include "shell/header/user_info_manager.h"
#include "shell/logged_in_fixture.h"
#include "shell/shared_objects_user_info.h"
#include "ui/dialogs/dialog_manager.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

class HeaderTest : public LoggedInFixture {
protected:
    HeaderTest() {
        LogIn("ranked");
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<UiRect>();
        canvas->AddComponent<ScreenScaler>();
        canvas->AddComponent<Canvas>();
        header = Resources::Load<ObjectTemplate>("shell/header")->Instantiate(canvas);
        UserInfoManager::Instance().SetDisplayImmediate(true);
        UserInfoHub().UpdateUserInfo();
        engine.StepFrames(5);
    }

    // Paths start below the header's bar object. The child is dereferenced unchecked, so a path
    // has to match the layout exactly.
    SceneObject& Part(const std::string& path) const { return *header->FindChild("bar/" + path); }
    std::string Words(const std::string& path) const { return Part(path).GetComponent<Text>()->text(); }

    void Send(const InputEvent& event) {
        Input::Push(event);
        engine.StepFrames(15);
    }

    Ref<SceneObject> header;
};

TEST_F(HeaderTest, ItShowsTheProfileAndItsExperienceWhileHeld) {
    EXPECT_EQ(Words("top/profile/experience/name"), "Wren");
    EXPECT_EQ(Words("top/profile/tools/coins/value"), "1,234,567");
    // The amount is larger than the header writes: 123,456 stones read as 99,999.
    Player().userData.SetJewel(123'456, -1);
    UserInfoHub().UpdateUserInfo();
    EXPECT_EQ(Words("top/profile/tools/stones/value"), "99,999");
    const auto gauges = header->GetComponentsInTree<Slider>();
    ASSERT_EQ(gauges.size(), 1) << "only that of the player's side is shown";
    const Ref<Slider> gauge = gauges.front();
    EXPECT_EQ(gauge->value(), 40);

    EXPECT_FALSE(Part("detail").active());
    // Only the press is sent and no release follows, so the finger is still held when the detail
    // is checked.
    Send(InputEvent::FingerDown(0, ScreenBounds(gauge->object()).center()));
    EXPECT_TRUE(Part("detail").active());
    EXPECT_EQ(Words("detail/lines/next/value"), std::to_string(Player().userData.nextRankExp));
}

TEST_F(HeaderTest, NoticesRunInTurnAndAShorterListStartsFromItsFirst) {
    const std::string notice = "top/strip/notice/lane/noticeText";
    Marquee::Set(std::vector<std::string>{"one", "two"});
    engine.StepFrames(60);
    // A second after it starts at the lane's right edge, a notice has moved two and a half font sizes.
    const float lane = Part("top/strip/notice/lane").rect()->width();
    // The notice has moved 22 * 2.5 = 55 units in 60 frames, about 0.9 a frame, so the tolerance
    // of 1 allows for roughly one frame.
    EXPECT_NEAR(Part(notice).rect()->anchoredPosition().x, lane - 22 * 2.5f, 1);
    StepUntil([&] { return Words(notice) == "two"; });

    Marquee::Set("three");
    // No frame is stepped in between: a new list replaces the running notice at once.
    EXPECT_EQ(Words(notice), "three");
    Marquee::Set(std::vector<std::string>());
    EXPECT_FALSE(Part(notice).activeInHierarchy());
    EXPECT_FALSE(Part("top/strip/notice").activeInHierarchy()) << "no megaphone over an empty lane";
    Marquee::Enable();
    // The list is still empty here, so Enable shows the notice object whether or not there is a
    // text to run.
    EXPECT_TRUE(Part(notice).activeInHierarchy());
}

TEST_F(HeaderTest, ComingBackOnAnotherDayOpensTheDateDialog) {
    // Midnight in a zone nine hours ahead of UTC, which is 15:00 on 4 June in UTC. The day turns
    // by that zone.
    const int midnight = int(DateTime{2027, 6, 5}.ToUnixTime(9 * 3600));
    const struct {
        int lastBonus;
        int now;
        bool hasTurned;
    } cases[] = {
        {0, midnight, false},
        {midnight + 1, midnight + 86'399, false},
        {midnight, midnight + 30 * 86'400, true},
        {midnight - 1, midnight, true},
    };
    // A last bonus time of 0 opens nothing. One second across midnight is enough, while 86,398
    // seconds within one day are not. Thirty days after 5 June is 5 July, so comparing the day of
    // the month alone would miss that case.
    for (const auto& each : cases) {
        // A dialog left open by the case before would make the next one pass or fail wrongly.
        DialogManager::AllCloseDialog();
        BootInfo::Get().lastLoginBonusGetTime = each.lastBonus;
        TimeManager::UpdateServerTime(each.now);
        // The check runs on coming back from a pause, so both times have to be set before this.
        engine.SetPaused(true);
        engine.SetPaused(false);
        EXPECT_EQ(DialogManager::IsOpenDialog(), each.hasTurned) << &each - cases;
    }
}

} // namespace
} // namespace drevan
