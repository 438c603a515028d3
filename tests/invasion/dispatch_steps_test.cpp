/*
 * Drives the dispatch steps of the invasion mode as a player would, by calling the click and page
 * callbacks of real windows and reading back the orders, the screen stack and the page shown. The
 * first group presses the added-credit buttons over made-up success rates and checks counts and
 * prices against the master data. The second puts the windows on a test host and walks forward and
 * back between them; its transitions need frames to pass before the page is read. The last tests
 * cover two plain text helpers.
 */
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/dispatch/order_additional_cost.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/multi/multi_dispatch_windows.h"
#include "invasion/windows/chara_select_window.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/dispatch_info_parts.h"
#include "invasion/windows/dispatch_step_windows.h"
#include "invasion/windows/invasion_contents.h"
#include "shell/shared_objects_user_info.h"
#include "ui/pages/modes/dispatch.h"
#include "ui/test_navigator.h"
#include "units/master/master_data_holder.h"

namespace drevan {
namespace {

/// The added-credit part over dispatches of the given success rates.
class AddCostTest : public EventFixture {
protected:
    // Each call replaces the targets with fresh orders at zero added steps, so a test can build a
    // second part and start over. The change counter is not reset here and runs on through the
    // whole test.
    Ref<AddCostUIPart> Part(std::initializer_list<int> rates) {
        targets.clear();
        for (const int rate : rates) {
            targets.push_back(std::make_shared<DispatchData>());
            targets.back()->successRate = rate;
        }
        const Ref<AddCostUIPart> part = Make<AddCostUIPart>("invasion/dispatch/add_cost");
        part->object().SetActive(true);
        // The 100 counts against the player's coin before any added step: with a coin of 100 +
        // Price(2), exactly two steps can be paid.
        part->Initialize(SharedInvasion(), targets, [this] { ++changes; }, 100);
        part->Reset();
        return part;
    }

    // The price of a whole count for one order, not of its last step. Several orders are priced
    // one by one and summed.
    static int Price(int steps) {
        return MasterData().Part<OrderAdditionalCostTables>().GetOrderCalcAdditionalCost(steps);
    }

    // The part writes its counts into these same orders, so a test can read addCostCount here
    // after a press.
    AddCostUIPart::Targets targets;
    int changes = 0;
};

TEST_F(AddCostTest, NoStepGoesPastACertainSuccess) {
    struct Case {
        int rate;
        int presses;
        int steps;
    };
    // Five at a time: from 97 only three fit, and at 100 there is no room at all.
    for (const Case each : {Case{50, 2, 10}, Case{97, 1, 3}, Case{97, 3, 3}, Case{100, 1, 0}}) {
        const Ref<AddCostUIPart> part = Part({each.rate});
        for (int i = 0; i < each.presses; ++i) {
            part->OnClickRR();
        }
        // The counter itself stops at the limit, not just the order: from 97, three presses of
        // five still read 3, and the rate ends at 97 + 3 = 100.
        EXPECT_EQ(part->GetAddCostEffect(), each.steps) << each.rate;
        EXPECT_EQ(targets[0]->addCostCount, each.steps) << each.rate;
        EXPECT_EQ(part->GetAddCostCredit(), Price(each.steps)) << each.rate;
        EXPECT_EQ(targets[0]->allSuccessRate(), each.rate + each.steps);
    }
}

// The counter is shared and follows the order with the most room. Rates 90 and 96 leave room for
// 10 and 4, so two presses of five bring the counter to 10 while the second order stays at 4.
TEST_F(AddCostTest, SeveralOrdersEachStopAtTheirOwnCertainty) {
    const Ref<AddCostUIPart> part = Part({90, 96});
    part->OnClickRR();
    part->OnClickRR();
    // Both orders are at 100 by now, so this press changes nothing and does not call back. That is
    // why five presses make four changes.
    part->OnClickR();
    EXPECT_EQ(part->GetAddCostEffect(), 10);
    EXPECT_EQ(targets[0]->addCostCount, 10);
    EXPECT_EQ(targets[1]->addCostCount, 4);
    EXPECT_EQ(part->GetAddCostCredit(), Price(10) + Price(4));
    EXPECT_EQ(part->GetAverageSuccess(), 100);
    part->OnClickLL();
    // Five back and then one back take the counter from 10 to 5 to 4. The second order holds 4
    // throughout, since its own limit lies below 5.
    part->OnClickL();
    EXPECT_EQ(part->GetAddCostEffect(), 4);
    EXPECT_EQ(targets[1]->addCostCount, 4);
    EXPECT_EQ(changes, 4);
}

TEST_F(AddCostTest, ABackStepBringsBackTheStepsThatTheCreditPaidFor) {
    Ref<AddCostUIPart> part = Part({60});
    for (int i = 0; i < 7; ++i) {
        part->OnClickR();
    }
    const int credit = part->GetAddCostCredit();
    // New orders with no steps, so the 7 found below can only come from the credit.
    part = Part({60});
    part->CostUpToTargetCost(credit);
    EXPECT_EQ(part->GetAddCostEffect(), 7);
    EXPECT_EQ(part->GetAddCostCredit(), credit);
    // A credit between two counts keeps the lower; so does an order that came closer to certainty meanwhile.
    part = Part({60});
    part->CostUpToTargetCost(credit + 1);
    EXPECT_EQ(part->GetAddCostEffect(), 7);
    // The credit would pay for seven steps, but 95 has room for five.
    part = Part({95});
    part->CostUpToTargetCost(credit);
    EXPECT_EQ(part->GetAddCostEffect(), 5);
}

TEST_F(AddCostTest, AStepThatTheCreditCannotPayLeavesTheCounter) {
    const Ref<AddCostUIPart> part = Part({50});
    // The coin is set after the part is built, so the limit has to be looked up at the press.
    UserInfoHub().UserInfoData().coin = 100 + Price(2);
    part->OnClickR();
    part->OnClickR();
    part->OnClickR();
    EXPECT_EQ(part->GetAddCostEffect(), 2);
    EXPECT_EQ(targets[0]->addCostCount, 2);
    // A press of five that cannot be paid is refused and leaves the counter at 2. Neither refused
    // press calls back, so changes stays at 2.
    part->OnClickRR();
    EXPECT_EQ(part->GetAddCostEffect(), 2);
    EXPECT_EQ(changes, 2);
}

/// The steps of a dispatch as the invasion scene has them, on a page host in the home scene's place.
class DispatchRoad : public EventFixture {
protected:
    DispatchRoad() {
        host = SceneObject::Create("host")->AddComponent<TestNavigator>();
        hub = Make<InvasionContents>("invasion/windows/contents");
        hub->Initialize({});
        // Inactive panels are included because a step that is not on show would otherwise be
        // missing from the host.
        for (const Ref<UIBase>& panel : hub->object().GetComponentsInTree<UIBase>(Include::Inactive)) {
            host->AddPage(panel);
        }
    }

    template <class T>
    Ref<T> Window() const {
        return hub->object().GetComponentInTree<T>(Include::Inactive);
    }

    /// The host's page, once the step on top has been built and has slid in.
    TransitMode Shown() {
        // Call this after each move and before the next one; it lets the frames pass that the
        // transition needs.
        engine.StepFrames(40);
        return host->transitMode();
    }

    ScreenStack& screens() const { return host->Screens(); }

    Ref<TestNavigator> host;
    Ref<InvasionContents> hub;
};

TEST_F(DispatchRoad, EachStepHandsTheOrderOnAndBackStepsComeBackToTheStepBefore) {
    using namespace transit;
    const auto order = Invasion().dispatchManager->GetDispatchData();
    order->targetWardNum = 1;
    const auto units = Window<CharaSelectWindow>();
    const auto helpers = Window<FriendSelectWindow>();
    const auto credit = Window<AddCostWindow>();
    screens().Start(*units, order);
    EXPECT_EQ(Shown(), Home_DispatchCharaSelect);
    units->ToFriendSelect();
    EXPECT_EQ(Shown(), Home_DispatchFriendSelect);
    EXPECT_FALSE(
        helpers->object().GetComponentInTree<DispatchInfoConfirmAllUIPart>(Include::Inactive)->object().active())
        << "one ward's figures";
    // For one ward a helper leads on to the credit, which prices the same order.
    helpers->OnNextCallback();
    EXPECT_EQ(Shown(), Home_DispatchAddCost);
    // Units, helpers and credit lie on top of each other, so each back step uncovers the one
    // before.
    EXPECT_EQ(screens().size(), 3U);
    credit->OnBackCallback();
    EXPECT_EQ(Shown(), Home_DispatchFriendSelect);
    helpers->OnBackCallback();
    EXPECT_EQ(Shown(), Home_DispatchCharaSelect);
    EXPECT_EQ(screens().top(), static_cast<Screen*>(units.get()));
    // A step under another moves nothing.
    EXPECT_THROW(helpers->OnBackCallback(), ScreenFault);
}

// The same helper window serves one ward and several, but here it was opened from the
// confirmation. Next and back must both return there instead of leading on to the credit.
TEST_F(DispatchRoad, TheHelpersOfSeveralWardsComeBackToTheirConfirmationEitherWay) {
    using namespace transit;
    DispatchManager& manager = *Invasion().dispatchManager;
    DispatchDataList orders;
    for (const int ward : {1, 2}) {
        orders.push_back(std::make_shared<DispatchData>());
        orders.back()->targetWardNum = ward;
    }
    manager.SetMultiDispatchData(orders, nullptr);
    const auto confirm = Window<MultiConfirmWindow>();
    const auto helpers = Window<FriendSelectWindow>();
    screens().Start(*confirm, manager.GetMultiDispatchData());
    EXPECT_EQ(Shown(), Home_DispatchMultiConfirm);
    for (const bool chosen : {true, false}) {
        confirm->ToMultiFriendWindow();
        EXPECT_EQ(Shown(), Home_DispatchFriendSelect);
        EXPECT_TRUE(
            helpers->object().GetComponentInTree<DispatchInfoConfirmAllUIPart>(Include::Inactive)->object().active())
            << "the totals of every ward";
        if (chosen) {
            helpers->OnNextCallback();
        } else {
            helpers->OnBackCallback();
        }
        EXPECT_EQ(Shown(), Home_DispatchMultiConfirm) << chosen;
        // The helpers have been taken off and no second confirmation was stacked. The next pass
        // relies on this, as it opens the helpers from the same confirmation again.
        EXPECT_EQ(screens().size(), 1U);
    }
}

TEST_F(DispatchRoad, EachConfirmationShowsTheOrdersItWasEnteredWith) {
    using namespace transit;
    // The dispatch model holds other orders than the ones shown: the blocks read only what the step was handed.
    DispatchManager& manager = *Invasion().dispatchManager;
    manager.GetDispatchData()->targetWardNum = 1;
    manager.SetMultiDispatchData({}, nullptr);
    const auto single = std::make_shared<DispatchData>();
    single->targetWardNum = 2;
    const auto confirm = Window<ConfirmWindow>();
    screens().Start(*confirm, single);
    ASSERT_EQ(Shown(), Home_DispatchConfirm);
    const auto block = confirm->object().GetComponentInTree<DispatchInfoConfirmSoloUIPart>(Include::Inactive);
    // Compares pointers: the block must hold the very order handed over, not an equal copy.
    EXPECT_EQ(block->GetTargetDispatchData(), single);
    ASSERT_TRUE(block->GetSelectWard());
    EXPECT_EQ(block->GetSelectWard()->wardNumber, 2);

    DispatchDataList several;
    for (const int ward : {1, 2}) {
        several.push_back(std::make_shared<DispatchData>());
        several.back()->targetWardNum = ward;
    }
    const auto multi = Window<MultiConfirmWindow>();
    screens().Start(*multi, several);
    ASSERT_EQ(Shown(), Home_DispatchMultiConfirm);
    const auto wards = multi->object().GetComponentInTree<DispatchInfoConfirmSoloUIPart>(Include::Inactive);
    EXPECT_EQ(wards->GetTargetDispatchData(), several.front());
    // Choosing a ward switches the block to the order aimed at that ward; until then it shows the
    // first.
    wards->OnChangeWardSelect(several.back()->targetWard());
    EXPECT_EQ(wards->GetTargetDispatchData(), several.back());
}

// The argument is in minutes: 90 is one hour and thirty minutes. Minutes are padded to two digits,
// hours are not, and the seconds are fixed zeros.
TEST(DispatchTexts, TheLengthShowsHoursMinutesAndNoSeconds) {
    EXPECT_EQ(DispatchTimeText(0), "0:00:00");
    EXPECT_EQ(DispatchTimeText(59), "0:59:00");
    EXPECT_EQ(DispatchTimeText(90), "1:30:00");
    EXPECT_EQ(DispatchTimeText(600), "10:00:00");
}

// Only the first line feed splits, and it is dropped; later ones stay in the second part, so a, b,
// c on three lines give "a" and the rest.
TEST(DispatchTexts, ATwoLineTextWithoutALineFeedIsAllFirstLine) {
    using Lines = std::pair<std::string, std::string>;
    EXPECT_EQ(SplitTwoLines("Several wards\nOff we go"), Lines("Several wards", "Off we go"));
    EXPECT_EQ(SplitTwoLines("Off we go"), Lines("Off we go", ""));
    EXPECT_EQ(SplitTwoLines("a\nb\nc"), Lines("a", "b\nc"));
}

} // namespace
} // namespace drevan
