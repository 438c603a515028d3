/*
 * Puts the selected ward into each dispatch state and checks the colours, times and looks that the
 * invasion footer derives from it. `Selected` alters the live ward, and nothing on screen changes
 * until a test calls `UpdateFooterInfo` for the whole footer or `UpdateItem` for one item. `Item`
 * gives a single item its mode, since the same ward data leads to different colours for dispatch
 * and rescue.
 */
#include "data/text/localize.h"
#include "engine/archives/resources.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "invasion/event_fixture.h"
#include "invasion/footer/invasion_footer.h"
#include "invasion/model/invasion_info.h"

namespace drevan {
namespace {

using FooterMode = PageFooter::FooterMode;

// Colour channels run from 0 to 1, so each byte is divided by 255: 0xB5 is 181, about 0.71.
constexpr Color kYellow(1, 0xB5 / 255.0f, 0x3D / 255.0f, 1);
constexpr Color kGrey(0x70 / 255.0f, 0x70 / 255.0f, 0x70 / 255.0f, 1);

/// The invasion footer made from its layout, with the selected ward's dispatch in each state.
class InvasionFooterTest : public EventFixture {
protected:
    InvasionFooterTest() {
        Apply();
        footer = Make<InvasionFooter>("invasion/footer/invasion_footer");
        footer->Initialize(SharedInvasion());
        // Selected after the footer is initialized, so each test has to ask for an update before
        // it checks this ward.
        Invasion().selectedWardIndex = 2;
    }

    enum class State { Idle, Running, Finished, Captive };

    /// The selected ward, put in that state.
    WardData& Selected(State state) {
        // Sets the end time and the captives afresh on each call, so no state leaks into the next.
        // An end of 0 means no dispatch, while a past end such as `Now() - 5` means one that is
        // back and waiting. A captive is given with an end of 0, so its colour can't come from a
        // running order.
        WardData& ward = *Invasion().GetSelectedWardData();
        ward.dispatchStatus.orderEndDate = state == State::Running    ? Now() + 600
                                           : state == State::Finished ? Now() - 5
                                                                      : 0;
        ward.dispatchStatus.jailedUnits.clear();
        if (state == State::Captive) {
            ward.dispatchStatus.jailedUnits.push_back({7, Now() + 300});
        }
        return ward;
    }

    template <class T = InvasionFooterItem>
    Ref<T> Item(int index, FooterMode mode) {
        // Initializes the item again with the wanted mode, whatever mode the footer gave it
        // before.
        const Ref<T> item = footer->object().FindInTree(fmt::format("item{}", index))->GetComponent<T>();
        item->Init(SharedInvasion(), mode);
        return item;
    }

    Color ColorOf(const char* name) { return footer->object().FindInTree(name)->GetComponent<Graphic>()->color(); }
    std::string Text(const char* name) { return TextOf(footer->object(), name); }

    Ref<InvasionFooter> footer;
};

TEST_F(InvasionFooterTest, TheDispatchButtonFollowsTheSelectedWardsDispatch) {
    engine.Step();
    EXPECT_EQ(Text("label0"), Localize("HO_INV_COM_23"));
    EXPECT_EQ(Text("label2"), Localize("HO_INV_COM_25"));

    struct Case {
        State state;
        Color color;
        bool timed;
    };
    // The untimed states stand next to timed ones, so a time left over from the previous case
    // would be noticed: Captive shows one, and Idle has to clear it.
    for (const Case& each :
         {Case{State::Finished, kYellow, false}, Case{State::Running, kGrey, true},
          Case{State::Captive, Color(1, 0x63 / 255.0f, 0x63 / 255.0f, 1), true}, Case{State::Idle, kWhite, false}}) {
        Selected(each.state);
        footer->UpdateFooterInfo();
        EXPECT_EQ(ColorOf("icon0"), each.color) << int(each.state);
        EXPECT_EQ(ColorOf("label0"), each.color) << int(each.state);
        EXPECT_EQ(!Text("time0").empty(), each.timed) << int(each.state);
    }
    Selected(State::Running);
    footer->UpdateFooterInfo();
    // The text has to be the dispatch's own wording of its end, not merely something.
    EXPECT_EQ(Text("time0"), Invasion().GetSelectedWardData()->dispatchStatus.GetOrderEndDateTime());
}

TEST_F(InvasionFooterTest, TheDispatchAndRescueItemsColourThemselvesByTheirOwnRules) {
    const auto order = Item(0, FooterMode::OrderSelect);
    const auto rescue = Item(1, FooterMode::RescueSelect);

    Selected(State::Finished);
    order->UpdateItem();
    EXPECT_EQ(ColorOf("icon0"), kYellow);
    Selected(State::Running);
    order->UpdateItem();
    EXPECT_EQ(ColorOf("icon0"), kGrey);
    EXPECT_FALSE(Text("time0").empty());

    // A captive in the ward: the rescue item is white and counts down to its escape.
    const WardData& ward = Selected(State::Captive);
    rescue->UpdateItem();
    EXPECT_EQ(ColorOf("icon1"), kWhite);
    EXPECT_EQ(Text("time1"), ward.dispatchStatus.jailedUnits.front().GetEscapeDateTime());
    // With no captive anywhere it is grey and says nothing.
    Selected(State::Idle);
    // `Selected` frees only the selected ward's captives. The rescue item looks at the other wards
    // too, so they have to be emptied before it turns grey.
    for (const auto& each : Invasion().GetWardDatas(true, false)) {
        each->dispatchStatus.jailedUnits.clear();
    }
    rescue->UpdateItem();
    EXPECT_EQ(ColorOf("icon1"), kGrey);
    EXPECT_EQ(Text("time1"), "");

    // Reaches the button of the item, so that it can't be pressed.
    rescue->ButtonEnable(false);
    EXPECT_FALSE(footer->object().FindInTree("item1")->GetComponent<Button>()->interactable());
}

TEST_F(InvasionFooterTest, TheContentButtonTakesTheLookOfTheWardsEvent) {
    const auto content = Item<InvasionContentFooter>(5, FooterMode::InvContent);
    WardData& ward = *Invasion().GetSelectedWardData();
    const auto sprite = [](const char* name) {
        return Resources::Load<Sprite>(fmt::format("Texture/Invasion/MapAtlas/{}", name));
    };
    struct Case {
        EventCategory event;
        const char* sprite;
        const char* key;
    };
    // A Pelm player meets a Drevan raid boss.
    ASSERT_EQ(Invasion().GetAffiliation(), InvasionSide::Human);
    // The raid stands last on purpose: the check after the loop expects its label to remain.
    for (const Case& each : {Case{EventCategory::QuestEvent, "marker_event", "HO_TAC_BTN_02"},
                             Case{EventCategory::PvPEvent, "marker_pvp_open", "HO_TAC_BTN_04"},
                             Case{EventCategory::RaidEvent, "marker_raid_drevan", "HO_TAC_BTN_03"}}) {
        ward.openEventType = each.event;
        content->UpdateItem();
        EXPECT_TRUE(footer->object().FindInTree("content")->active()) << each.key;
        EXPECT_EQ(footer->object().FindInTree("content")->GetComponent<Image>()->sprite(), sprite(each.sprite));
        EXPECT_EQ(Text("label5"), Localize(each.key));
    }
    // Another category keeps the look it had; none hides it.
    ward.openEventType = EventCategory::AreaFight;
    content->UpdateItem();
    EXPECT_EQ(Text("label5"), Localize("HO_TAC_BTN_03"));
    // Hiding the button here also prepares the last check.
    ward.openEventType = EventCategory::None;
    content->UpdateItem();
    EXPECT_FALSE(footer->object().FindInTree("content")->active());
    // Only in its own mode.
    content->Init(SharedInvasion(), FooterMode::Ranking);
    // The ward has an event again and the button starts out hidden, so it would reappear if the
    // item ignored its mode.
    ward.openEventType = EventCategory::QuestEvent;
    content->UpdateItem();
    EXPECT_FALSE(footer->object().FindInTree("content")->active());
}

} // namespace
} // namespace drevan
