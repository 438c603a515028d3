/*
 * Drives the PvP pages against scripted server replies: the area notice, the soul choice, the
 * opponent list, the boost dialog and the top page. A test sets the shared PvP and invasion state,
 * prepares replies with Answer, calls the page's SetData or a click handler, and steps the engine
 * until things settle. It then reads texts, active flags, saved values and, for the top page, the
 * server's log of requests, whose order shows what was asked for first. The state is set before
 * SetData because the top page picks its requests by it.
 */
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "pvp/dialogs/pvp_dialog.h"
#include "pvp/master/pvp_master_holder.h"
#include "pvp/master/pvp_master_rows.h"
#include "pvp/opponents/pvp_enemy_player_select.h"
#include "pvp/pvp_data_info.h"
#include "pvp/result/pvp_reward_dialogs.h"
#include "pvp/top/pvp_soul_manager.h"
#include "pvp/top/pvp_top_manager.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_pvp.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pages/modes/pvp.h"
#include "units/items/item_effects.h"
#include "units/items/item_info.h"

namespace drevan {
namespace {

class PvpPagesTest : public EventFixture {
protected:
    // Both refer to the shared state the pages read, so a write here is what the next page call
    // sees.
    PvPDataInfo& pvp = PvP();
    InvasionSoul& souls = Invasion().invasionSoul;
};

TEST_F(PvpPagesTest, TheBackKeyOfANoticeRunsItsNoActionFirstAndWithoutActionsNothing) {
    const Ref<PvPAreaInfoDialogPage> page = Make<PvPAreaInfoDialogPage>("pvp/area_info");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isOnTransitMode(transit::PvP_PvPAreaInfoDialog));
    EXPECT_FALSE(page->isOnTransitMode(transit::PvP_PvPAreaDialog));

    std::vector<std::string> ran;
    // The first notice has both actions and runs only "no"; the second has no such action and
    // falls back to "ok".
    page->Open([&] { ran.push_back("ok"); }, [&] { ran.push_back("no"); }, transit::PvP_PvPAreaInfoDialog);
    page->BackKeyClose();
    page->Open([&] { ran.push_back("ok"); }, {}, transit::PvP_PvPAreaInfoDialog);
    page->BackKeyClose();
    // With neither action set, closing and the OK click both add nothing: the action of the notice
    // before is gone.
    page->Open({}, {}, transit::PvP_PvPAreaInfoDialog);
    page->BackKeyClose();
    page->OnClickOk();
    EXPECT_EQ(ran, (std::vector<std::string>{"no", "ok"}));
}

TEST_F(PvpPagesTest, TheSoulChoiceStartsWithinTheSoulsOwnedAndWrapsBothWays) {
    // The percent is shown as a factor with one decimal at least and two where needed: 125 gives
    // 1.25, 200 gives 2.0.
    for (const auto& [percent, text] :
         {std::pair{150, "1.5"}, {125, "1.25"}, {105, "1.05"}, {200, "2.0"}, {0, "0.0"}}) {
        EXPECT_EQ(PvPSoulManager::RateText(percent), text) << percent;
    }
    // The saved choice of 5 is above the 3 souls owned, so the widget starts at 3.
    SaveData::Get().SetPVPAssaultLevel(5);
    souls = {.pvpTicket = 3, .pvpTicketMax = 5, .pvpTicketSpendUtcTime = Now(), .nowPvPTicket = 3};
    const Ref<PvPSoulManager> widget = Make<PvPSoulManager>("pvp/souls");
    int changes = 0;
    widget->Init([&] { ++changes; });
    EXPECT_EQ(widget->nowRateSoul(), 3);
    EXPECT_EQ(pvp.pvpAssultLevel, "3");

    // Without an argument the choice goes round within the souls owned: from 3 to 1, then 2 and 3.
    std::vector<int> cycled;
    for (int i = 0; i < 3; ++i) {
        widget->SoulButton();
        cycled.push_back(widget->nowRateSoul());
    }
    EXPECT_EQ(cycled, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(changes, 0) << "the cycle tells no one";

    // With a direction the range is the full 5, not the 3 owned: 2, 1, then round to 5.
    widget->SoulButton(-1);
    widget->SoulButton(-1);
    widget->SoulButton(-1);
    EXPECT_EQ(widget->nowRateSoul(), 5) << "from 1 down to the most one can hold";
    widget->SoulButton(1);
    EXPECT_EQ(widget->nowRateSoul(), 1);
    // Each of the four calls with a direction ran the callback once.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(SaveData::Get().GetPVPAssaultLevel(), 1);
}

TEST_F(PvpPagesTest, SoulsComeBackWithTimeAndOnesAboveTheMostStay) {
    const Ref<PvPSoulManager> widget = Make<PvPSoulManager>("pvp/souls");
    const int step = 1800;
    // Two and a half steps have passed since the spend: two whole steps lift 2 to 4, and half a
    // step, 900 seconds, is left until the next.
    souls = {.pvpTicket = 2, .pvpTicketMax = 5, .pvpTicketSpendUtcTime = Now() - step * 2 - step / 2};
    engine.StepFrames(2);
    EXPECT_EQ(souls.nowPvPTicket, 4);
    EXPECT_EQ(souls.pvpTicketRecoveryTime, step / 2);
    EXPECT_EQ(TextOf(Ref<SceneObject>(widget->object()), "count"), "×4");

    // Already above the most of 5: nothing is added or cut, and no recovery time runs.
    souls = {.pvpTicket = 7, .pvpTicketMax = 5, .pvpTicketSpendUtcTime = Now()};
    engine.StepFrames(2);
    EXPECT_EQ(souls.nowPvPTicket, 7);
    EXPECT_EQ(souls.pvpTicketRecoveryTime, 0);
}

TEST_F(PvpPagesTest, OpponentsWithoutUnitsAreLeftOutAndNoneLeadsBack) {
    const Ref<PvPEnemyPlayerSelect> page = Make<PvPEnemyPlayerSelect>("pvp/opponents");
    int backs = 0;
    // The first opponent's only place has no unit id, so only Wren is listed.
    Answer("pvp/matching", R"("opponents":[{"name":"Empty","deckUnits":[{"positionId":1}]},)"
                           R"({"name":"Wren","deckUnits":[{"positionId":1,"unitId":1,"level":5}]}])");
    page->SetData([&] { ++backs; }, {}, {});
    Settle();
    ASSERT_EQ(page->rows().size(), 1u);
    // The id counts the listed rows, not the places in the reply, where Wren comes second.
    EXPECT_EQ(page->rows()[0]->id(), 0);
    EXPECT_EQ(page->rows()[0]->opponentData().name, "Wren");
    EXPECT_FALSE(DialogManager::IsOpenDialog());

    Answer("pvp/matching", R"("opponents":[{"name":"Empty","deckUnits":[]}])");
    page->SetData([&] { ++backs; }, {}, {});
    Settle();
    // The row object is kept and only hidden, so it can still be read here.
    EXPECT_FALSE(page->rows()[0]->object().active()) << "the old opponent is not offered again";
    ASSERT_TRUE(DialogManager::IsOpenDialog()) << "PVP_019";
    DialogManager::GetActiveDialog()->onClickClose();
    // The way back need not run within the click itself, so the engine is stepped until it has.
    StepUntil([&] { return backs == 1; });
}

TEST_F(PvpPagesTest, ARunOfWinsShowsItsDigitsUpTo999AndTheConfirmationHoldsOneOpponent) {
    const Ref<PvPEnemyPlayerSelect> page = Make<PvPEnemyPlayerSelect>("pvp/opponents");
    const auto digits = [&] {
        std::string shown;
        // One letter for a shown digit, a dash for a hidden one: 12 gives "-to".
        for (const char* name : {"hundreds", "tens", "ones"}) {
            const auto image = Ref<SceneObject>(page->object())->FindInTree(name);
            shown += image->active() ? name[0] : '-';
        }
        return shown;
    };
    // The order matters: 7 after 1000 shows that digits once shown are hidden again, and 120 that
    // a zero at the end stays.
    for (const auto& [wins, shown, text] :
         {std::tuple{1000, "hto", "999"}, {7, "--o", "7"}, {120, "hto", "120"}, {12, "-to", "12"}}) {
        pvp.userData->player.chainBattleStatus = PvpChainBattleStatus{.winCount = wins};
        page->OnWinCountArea();
        EXPECT_EQ(digits(), shown) << wins;
        EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "streakValue"), text);
    }

    OpponentData opponent{.name = "Ash", .areaNumber = 12, .deckUnits = {DeckUnitDetail{.positionId = 1, .unitId = 1}}};
    page->OnSelect(0, opponent);
    page->OnSelect(0, opponent);
    // The count is taken after two frames, by which the first selection's row has to be gone.
    engine.StepFrames(2);
    const int alive = Ref<SceneObject>(page->object())->FindInTree("confirmRow")->childCount();
    EXPECT_EQ(alive, 1) << "a new selection replaces the row of the last";
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "message"), "Fight on to the next win?");
}

TEST_F(PvpPagesTest, ACradleBoostIsUsedAfterItsQuestionAndASecondWarnsThatItReplacesTheFirst) {
    // With no effect running, the first use takes the plain question and not the overwrite
    // warning.
    PlayerItemEffects().SetEffectItems({});
    const Ref<PvPItemDialog> dialog = Make<PvPItemDialog>("pvp/top");
    std::vector<int> used;
    std::vector<int> replaced;
    const auto use = [&](const ItemData& item) { used.push_back(item.id); };
    // Stands in for the warning and agrees at once: it notes the boost to be replaced and calls
    // send, without which the use would stop here.
    const auto reuse = [&](const BoostData& running, const ItemInfo&, Callback<void()> send) {
        replaced.push_back(running.itemId);
        send();
    };
    dialog->SetData(use, reuse);
    ASSERT_EQ(dialog->rows().size(), 2u) << "one row for each kind of cradle boost the player owns";
    const Ref<PvPItemListItem> appearance = dialog->rows()[0];

    appearance->OnClickUseButton();
    ASSERT_TRUE(DialogManager::IsOpenDialog()) << "HO_PVP_56";
    DialogManager::GetActiveDialog()->onClickYes();
    StepUntil([&] { return used.size() == 1; });
    EXPECT_EQ(used, std::vector<int>{7001});
    EXPECT_TRUE(replaced.empty());
    ASSERT_EQ(PlayerItemEffects().GetEffectItems(ItemKind::CradleAppearanceRate).size(), 1u);

    appearance->OnClickUseButton();
    StepUntil([&] { return used.size() == 2; });
    EXPECT_EQ(replaced, std::vector<int>{7001}) << "asked through the overwrite warning";
    EXPECT_EQ(PlayerItemEffects().GetEffectItems(ItemKind::CradleAppearanceRate).size(), 1u) << "replaced, not added";
    EXPECT_EQ(PlayerHub().GetItemPossess(ItemKind::CradleAppearanceRate, 7001).num, 48);
}

// The top page opens the player's cradle once its points reach its key, and never on a key of 0; a ward whose first
// event is not the season shows the closed page, with a dash for the place and the medals and no fight to start.
TEST_F(PvpPagesTest, TheTopOpensOnlyAFullCradleAndAWardOutsideTheSeasonIsClosed) {
    // Its key is left at the default, which the page later shows as the 0 in "5000/0".
    CradleRewardInfo keyless;
    keyless.id = 9;
    PvPHub().pvpMasterHolder->cradleRewardInfos.Put(keyless);
    const Ref<PvPTopManager> top = Make<PvPTopManager>("pvp/top");
    const Ref<SceneObject> page = top->object();
    Invasion().SetLastSelectWard(18);
    // Row 1 needs 100 points: 99 fall short and 100 are enough. Row 9 has 5000 points but a key of
    // 0, so it stays shut.
    for (const auto& [row, point, opened] : {std::tuple{1, 99, false}, {1, 100, true}, {9, 5000, false}}) {
        pvp.userData->player.pvpStatus = 1;
        pvp.SetStatus(PvPStatus::Join);
        pvp.userData->pvpTreasures = {{.no = 1, .treasureId = 1, .rewardMasterId = row, .point = point}};
        Answer("pvp/getreward", R"("counterReward":{"subject":"","body":""},"reachedReward":[])");
        // Cleared so that the search below sees only this round's requests.
        server.Command("log clear");
        top->SetData({}, {}, {}, {}, {}, {});
        Settle();
        EXPECT_EQ(server.Command("log").find("pvp/treasure/open") != std::string::npos, opened)
            << point << " points of row " << row;
        EXPECT_TRUE(page->FindInTree("battle")->active());
        // Dialogs left open by this round are closed, so that the next one does not start behind
        // them.
        DialogManager::AllCloseDialog();
        Settle();
    }
    EXPECT_EQ(TextOf(page, "cradlePoints"), "5000/0");

    Invasion().SetLastSelectWard(1);
    top->SetData({}, {}, {}, {}, {}, {});
    Settle();
    EXPECT_TRUE(page->FindInTree("closed")->active());
    EXPECT_EQ(TextOf(page, "rank"), Localize("HO_PVP_CSO_OPY_RNK_01", "-"));
    EXPECT_EQ(TextOf(page, "medals"), Localize("HO_PVP_06", "-"));
    EXPECT_EQ(TextOf(page, "cradlePoints"), "- / -");
    EXPECT_FALSE(page->FindInTree("battle")->active());
    EXPECT_FALSE(page->FindInTree("rule")->GetComponent<Button>()->interactable());
}

// The top page's notices come one after another: the counter reward, each reached reward, and only then the full
// cradle's opening.
TEST_F(PvpPagesTest, TheTopShowsItsRewardNoticesInTurnBeforeOpeningAFullCradle) {
    Invasion().SetLastSelectWard(18);
    pvp.SetStatus(PvPStatus::Join);
    pvp.userData->player.pvpStatus = 1;
    // 100 points fill the cradle of row 1, so its opening is due from the start and has to wait
    // for the notices.
    pvp.userData->pvpTreasures = {{.no = 1, .treasureId = 1, .rewardMasterId = 1, .point = 100}};
    Answer("pvp/getreward", R"("counterReward":{"subject":"Counter","body":"won back"},)"
                            R"("reachedReward":[{"subject":"A","body":"1"},{"subject":"B","body":"2"},)"
                            R"({"subject":"C","body":"3"}])");
    server.Command("log clear");
    const Ref<PvPTopManager> top = Make<PvPTopManager>("pvp/top");
    top->SetData({}, {}, {}, {}, {}, {});
    Settle();
    const Ref<DialogBase> counter = DialogManager::GetActiveDialog();
    ASSERT_TRUE(counter);
    // The reached rewards use PvPArrivalCompensationDialog, so a failed cast tells the counter
    // reward's dialog from theirs.
    EXPECT_FALSE(counter.As<PvPArrivalCompensationDialog>()) << "the counter reward comes first";
    counter->onClickClose();
    for (const char* subject : {"A", "B", "C"}) {
        // The next notice need not be up when the last one closes, so the test steps until one is
        // active.
        StepUntil([] { return bool(DialogManager::GetActiveDialog().As<PvPArrivalCompensationDialog>()); });
        const auto dialog = DialogManager::GetActiveDialog().As<PvPArrivalCompensationDialog>();
        EXPECT_EQ(TextOf(Ref<SceneObject>(dialog->object()), "subject"), subject);
        // Checked again at each notice, since an opening sent between two of them would break the
        // order.
        EXPECT_EQ(server.Command("log").find("pvp/treasure/open"), std::string::npos) << "not before " << subject;
        dialog->onClickClose();
    }
    Settle();
    EXPECT_NE(server.Command("log").find("pvp/treasure/open"), std::string::npos) << "the full cradle opens last";
}

// A season loaded for another area than the ward chosen on the map saves the ward as the player's area before the
// rewards are asked for; one back from a fight takes the fight's area as the chosen ward instead.
TEST_F(PvpPagesTest, TheTopSavesTheChosenWardAsTheAreaUnlessBackFromAFight) {
    const Ref<PvPTopManager> top = Make<PvPTopManager>("pvp/top");
    for (const bool afterFight : {false, true}) {
        Invasion().SetLastSelectWard(18);
        // With this flag set the page asks for pvp/getdata, whose reply names area 3 while ward 18
        // is chosen.
        pvp.isRequestPvPTop = true;
        pvp.isRequestPvPResultAfter = afterFight;
        Answer("pvp/getdata", R"("player":{"areaNumber":3,"pvpStatus":1})");
        Answer("pvp/getreward", R"("counterReward":{"subject":"","body":""},"reachedReward":[])");
        server.Command("log clear");
        top->SetData({}, {}, {}, {}, {}, {});
        Settle();
        const std::string log = server.Command("log");
        if (afterFight) {
            EXPECT_EQ(log.find("pvp/savearea"), std::string::npos);
            EXPECT_EQ(Invasion().GetSelectedWardNumber(), 3);
        } else {
            ASSERT_NE(log.find("pvp/savearea"), std::string::npos);
            // The log lists requests in order, so the smaller position is the earlier request.
            EXPECT_LT(log.find("pvp/savearea"), log.find("pvp/getreward"));
        }
        DialogManager::AllCloseDialog();
        Settle();
    }
}

TEST_F(PvpPagesTest, AFightLeftUnreportedIsReportedLostFirstAndAnEscapeComesBack) {
    Invasion().SetLastSelectWard(18);
    pvp.SetCurrentPvPInfo();
    ASSERT_TRUE(pvp.CurrentPvP());
    // Both flags are set: a fight without a reported result and a season to load. The report goes
    // first and clears only its own flag.
    pvp.isRequestPvPBattleAfter = true;
    pvp.isRequestPvPTop = true;
    pvp.pvpBattleCategory = PvPDataInfo::PvPBattleCategory::Escape;
    pvp.pvpHash = "abc";
    pvp.pvpOpponentData.userId = 4321;
    // 30 medals before and 22 in the reply make the 8 lost medals checked at the end.
    pvp.userData->player.pvpMedal = 30;
    Answer("pvp/token/create", R"("pvpBattleToken":"end-token")");
    Answer("pvp/battleresult", R"("player":{"pvpMedal":22,"pvpStatus":0},"units":[{"no":1,"unitId":1,"level":2}])");
    Answer("pvp/getreward", R"("counterReward":{"subject":"","body":""},"reachedReward":[])");
    server.Command("log clear");

    const Ref<PvPTopManager> top = Make<PvPTopManager>("pvp/top");
    ASSERT_TRUE(top);
    top->SetData({}, {}, {}, {}, {}, {});
    Settle();

    EXPECT_FALSE(pvp.isRequestPvPBattleAfter);
    EXPECT_TRUE(pvp.isRequestPvPTop) << "the season is not loaded again first";
    // Matching the whole log also rules out pvp/getdata and pvp/savearea.
    EXPECT_EQ(server.Command("log"), "pvp/token/create=replied\npvp/battleresult=replied\npvp/getreward=replied\n")
        << "the loss is reported before the rewards, and no area is saved";
    EXPECT_EQ(pvp.pvpToken, "end-token");
    EXPECT_EQ(pvp.Status(), PvPStatus::Join);
    EXPECT_TRUE(pvp.isPlayRebootAnim);
    ASSERT_TRUE(pvp.ResEscapeRetire);
    EXPECT_EQ(pvp.ResEscapeRetire->losePvPMedal, 8);
}

} // namespace
} // namespace drevan
