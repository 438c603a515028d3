/*
 * Builds the raid top page, the result scene, the defeat notice and the soul prompt, acts on them
 * through the methods their buttons call, and reads back texts, active flags and progress. The
 * pages draw on shared state, so a test selects a ward and sets up the raid or the souls before it
 * acts. Commands to the sandbox server decide what the next request brings, and Settle has to run
 * before its effect can be read. The result scene is instead moved on frame by frame, because its
 * steps depend on when a tap arrives.
 */
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/text.h"
#include "gacha/shop/dialogs/soul_recovert_dialog.h"
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "raid/raid_boss_dialogs.h"
#include "raid/raid_boss_result_scene.h"
#include "raid/raid_boss_top_manager.h"
#include "raid/raid_data_info.h"
#include "results/rewards/reward_icon.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_raid.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/dialog_manager.h"

#include <fmt/format.h>

namespace drevan {
namespace {

// The header is instantiated in the constructor, so it stands before a test body makes a page that
// writes into it.
class RaidPagesTest : public EventFixture {
protected:
    // The page writes its line into the header's scrolling notice.
    RaidPagesTest() { Resources::Load<ObjectTemplate>("shell/header")->Instantiate(); }
};

TEST_F(RaidPagesTest, BonusesAreWrittenInTheirOwnPrecision) {
    // The input counts tenths: 155 is 15.5, while 150 is a whole 15 and loses its decimal instead
    // of showing ×15.0.
    for (const auto& [tenths, text] : {std::pair{150, "×15"}, {155, "×15.5"}, {0, "×0"}}) {
        EXPECT_EQ(RaidBossTopManager::ChangeDamageBonusText(tenths), text) << tenths;
    }
    // Hundredths of a percent, cut to one decimal.
    for (const auto& [hundredths, text] : {std::pair{1234, "+12.3%"}, {1200, "+12%"}, {617, "+6.1%"}, {0, "+0%"}}) {
        // The 617 row tells cutting from rounding: 6.17 would round to 6.2 but has to show 6.1.
        // The other rows come out the same either way.
        EXPECT_EQ(RaidBossResultScene::ChangeBonusPercentText(hundredths), text) << hundredths;
    }
}

// The refreshing flag has to drop after a refused answer as well as after a good one. The second
// refresh proves that the page still works, by bringing in a changed health.
TEST_F(RaidPagesTest, AFailedRefreshLetsThePageRefreshAgain) {
    Invasion().SetLastSelectWard(6);
    RaidHub().raidInfo->SetCurrentRaidData();
    ASSERT_TRUE(RaidHub().raidInfo->CurrentRaid()) << "the sandbox's boss of ward 6";
    const Ref<RaidBossTopManager> page = Make<RaidBossTopManager>("raid/raid_top");
    // The argument is a button id, not a soul cost: id 1 costs two souls here, so the two numbers
    // must not be mixed up.
    page->InitUI(1);
    EXPECT_EQ(page->currentButtonId(), 1);
    EXPECT_EQ(page->costSoul(), 2);
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "hpText"), "1800000/1800000");

    server.Command("fail player/getraiddata 2");
    page->RequestRefreshData(true);
    // Checked before Settle, since the flag is up just between the request and its answer.
    EXPECT_TRUE(page->isRefreshing());
    Settle();
    EXPECT_FALSE(page->isRefreshing()) << "the next refresh time asks again";
    // Whatever dialog the failure raised is closed before the second refresh starts.
    DialogManager::AllCloseDialog();

    server.Command("raid-hp 701 0");
    page->RequestRefreshData(true);
    Settle();
    EXPECT_FALSE(page->isRefreshing());
    EXPECT_EQ(TextOf(Ref<SceneObject>(page->object()), "hpText"), "1/1800000")
        << "a fallen boss shows 1 until it is gone";
}

// The answer to a report may list the fought raid no more, and the raid may close before a retry: the result shows
// the raid as it was fought and refuses the retry with the closed notice. A first step with nothing to count hands
// over at once, as every later step can.
TEST_F(RaidPagesTest, AResultShowsTheRaidAsFoughtAndARetryOfAClosedRaidIsRefused) {
    // The ward comes first, because the current raid is the one that stands in the selected ward.
    Invasion().SetLastSelectWard(6);
    RaidHub().raidInfo->SetCurrentRaidData();
    ASSERT_TRUE(RaidHub().raidInfo->CurrentRaid());
    // Health before the fight and damage are fixed, so the two results differ in their points
    // alone.
    const auto report = [](uint64_t points) {
        auto result = std::make_shared<Response_raid_battleresult>();
        result->beforeRaidStatus.hp = 60000;
        result->beforeRaidStatus.maxHp = 1800000;
        result->addDamage = 9500;
        result->gainInvasionPoint = points;
        return result;
    };

    const Ref<RaidBossResultScene> lost = Make<RaidBossResultScene>("raid/result_page");
    // The null raid is the case of an answer that no longer lists it. With 0 points there is
    // nothing to count, so DispStart itself moves on to DropItem and the check needs no frame in
    // between.
    lost->Init(report(0), nullptr);
    lost->DispStart();
    EXPECT_EQ(lost->CurrentProgress(), RaidBossResultScene::Progress::DropItem) << "nothing to count down";
    Destroy(lost->object());

    const Ref<RaidBossResultScene> won = Make<RaidBossResultScene>("raid/result_page");
    won->Init(report(40), nullptr);
    won->DispStart();
    EXPECT_EQ(won->CurrentProgress(), RaidBossResultScene::Progress::CountHP);
    // Stops at the first progress other than CountHP, so the health is read as the count leaves
    // it.
    StepUntil([&] { return won->CurrentProgress() != RaidBossResultScene::Progress::CountHP; });
    // With no raid handed in, the remaining health follows from the report: 60000 before the fight
    // less 9500 damage is 50500.
    EXPECT_EQ(TextOf(won->object().FindInTree("plainHp"), "value"), "50500/1800000");

    // Selecting a ward without a boss stands in for the raid closing while its result is still on
    // screen. The retry has to look at the current raid when it is pressed, not at the one the
    // scene was opened with.
    Invasion().SetLastSelectWard(1);
    RaidHub().raidInfo->SetCurrentRaidData();
    ASSERT_FALSE(RaidHub().raidInfo->CurrentRaid()) << "no boss stands in ward 1";
    won->ResultRetryButton();
    const Ref<DialogBase> notice = DialogManager::GetActiveDialog();
    ASSERT_TRUE(notice);
    // The message may sit in any text of the notice, inactive ones included, so the check does not
    // depend on how the dialog is laid out.
    EXPECT_TRUE(std::ranges::any_of(notice->object().GetComponentsInTree<Text>(Include::Inactive),
                                    [](const auto& text) { return text->text() == Localize("HO_RAID_38"); }));
    EXPECT_FALSE(won->object().FindInTree("retry")->active());
    Settle();
    // The refusal has to come before a battle token is asked for, hence a count of 0 once
    // everything has settled.
    server.Command("count raidquest/token/create 0");
}

// A tap in the count shows the boss's health after the fight and every drop and goes on to the grade; a tap in the
// grade shows it whole with the bonus, and marks the drops that the bonus raised. A boss felled in a fight without a
// grade is announced at the end, and the buttons come, without the retry, once that is closed.
TEST_F(RaidPagesTest, ATapShowsTheFightAsItEndedAndAFallenBossIsAnnouncedBeforeTheButtons) {
    Invasion().SetLastSelectWard(6);
    RaidHub().raidInfo->SetCurrentRaidData();
    ASSERT_TRUE(RaidHub().raidInfo->CurrentRaid());
    // Rank 0 makes a fight without a grade. The damage is derived from the health left, so report
    // and raid agree: 50500 left gives 60000 - 50500 = 9500, and 0 left gives the full 60000.
    const auto report = [](int rank, int64_t after) {
        auto result = std::make_shared<Response_raid_battleresult>();
        result->beforeRaidStatus.hp = 60000;
        result->beforeRaidStatus.maxHp = 1800000;
        result->addDamage = 60000 - after;
        result->gainInvasionPoint = 40;
        result->damageBonusInfo.rank = rank;
        result->damageBonusInfo.bonusPercent = 1234;
        RaidDropServerItemData coins;
        // One drop rises from 10 to 12 and the other stays at 10, so the mark for a raised drop is
        // tested both ways.
        coins.category = int(ItemKind::Money);
        coins.amount = 10;
        coins.afterAmount = 12;
        RaidDropServerItemData same = coins;
        same.afterAmount = same.amount;
        result->dropItems = {coins, same};
        // A copy of the current raid: setting its health below leaves the shared record as it was.
        auto raid = std::make_shared<RaidData>(*RaidHub().raidInfo->CurrentRaid());
        raid->raidStatus.hp = after;
        raid->raidStatus.maxHp = 1800000;
        return std::pair{result, raid};
    };
    using enum RaidBossResultScene::Progress;

    const Ref<RaidBossResultScene> graded = Make<RaidBossResultScene>("raid/result_page");
    const auto [result, after] = report(2, 50500);
    graded->Init(result, after);
    graded->DispStart();
    // Ten frames get the count under way, so that the tap falls inside it.
    engine.StepFrames(10);
    // While the buttons are away, the back key does the work of a tap and returns false. The frame
    // stepped after it lets the scene act on the tap.
    EXPECT_FALSE(graded->BackKeyClose()) << "a tap, while the buttons are away";
    engine.Step();
    EXPECT_EQ(graded->CurrentProgress(), Damage) << "the boss stands: no defeat to announce";
    EXPECT_EQ(TextOf(graded->object().FindInTree("appraisalHp"), "value"), "50500/1800000");
    // The icons follow the order of dropItems: the raised drop is at 0, the unchanged one at 1.
    // The list is kept, because the same icons are looked at again after the second tap.
    const auto icons = graded->object().FindInTree("dropRow")->GetComponentsInTree<RewardIcon>();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0]->object().active() && icons[1]->object().active());
    engine.StepFrames(10);
    graded->BackKeyClose();
    engine.Step();
    EXPECT_EQ(graded->CurrentProgress(), End);
    EXPECT_EQ(TextOf(Ref<SceneObject>(graded->object()), "damageValue"), "9500");
    EXPECT_EQ(TextOf(Ref<SceneObject>(graded->object()), "bonusValue"), "+12.3%");
    // End is reached first; the arrows and the buttons are read after one more frame.
    engine.Step();
    EXPECT_TRUE(icons[0]->object().FindInTree("arrow")->active()) << "raised from 10 to 12";
    EXPECT_FALSE(icons[1]->object().FindInTree("arrow")->active());
    EXPECT_TRUE(graded->object().FindInTree("buttons")->active());
    EXPECT_TRUE(graded->object().FindInTree("retry")->active());
    Destroy(graded->object());

    const Ref<RaidBossResultScene> felled = Make<RaidBossResultScene>("raid/result_page");
    const auto [last, fallen] = report(0, 0);
    felled->Init(last, fallen);
    felled->DispStart();
    // The first tap ends the count and the second brings the scene to End, where the defeat is
    // announced.
    for (int tap = 0; tap < 2; ++tap) {
        engine.StepFrames(5);
        felled->BackKeyClose();
        engine.Step();
    }
    EXPECT_EQ(felled->CurrentProgress(), End);
    // A fight without a grade shows its health in plainHp, where the graded one above used
    // appraisalHp.
    EXPECT_EQ(TextOf(felled->object().FindInTree("plainHp"), "value"), "0/1800000");
    EXPECT_FALSE(felled->object().FindInTree("buttons")->active()) << "not before the defeat is closed";
    const Ref<DialogBase> defeat = DialogManager::GetActiveDialog();
    ASSERT_TRUE(defeat);
    // GetActiveDialog hands out the base type, so the defeat dialog is fetched from the same
    // object to reach its own close handler.
    const Ref<RaidBossDefeatDialog> dialog = defeat->object().GetComponent<RaidBossDefeatDialog>();
    ASSERT_TRUE(dialog);
    // Closing the notice is what releases the buttons. The retry stays hidden, as there is no boss
    // left to fight.
    dialog->onClickClose();
    EXPECT_TRUE(felled->object().FindInTree("buttons")->active());
    EXPECT_FALSE(felled->object().FindInTree("retry")->active());
}

// A countdown that runs out on the boss moving or bursting sends the player to the map with a notice of it; an
// attack, or the same action reached by the refresh time, rebuilds the page in place.
TEST_F(RaidPagesTest, ACountdownEndingOnAMoveOrABurstLeadsToTheMap) {
    Invasion().SetLastSelectWard(6);
    RaidHub().raidInfo->SetCurrentRaidData();
    const Ref<RaidBossTopManager> page = Make<RaidBossTopManager>("raid/raid_top");
    page->InitUI(0);
    // Each row holds the boss's action, whether the second refresh comes from the countdown, and
    // the notice expected. An empty message means that the page is rebuilt with no notice.
    for (const auto& [action, fromCountdown, message] : {std::tuple{"move", true, "ER_TXT_115"},
                                                         {"burst", true, "ER_TXT_133"},
                                                         {"attack", true, ""},
                                                         {"move", false, ""}}) {
        server.Command(fmt::format("raid-action 701 {} 10", action));
        // This refresh makes the new action known to the page. It passes true, the value for a
        // refresh that does not come from the countdown, so no notice may open yet.
        page->RequestRefreshData(true);
        Settle();
        ASSERT_FALSE(DialogManager::GetActiveDialog()) << action;
        // The argument is the reverse of fromCountdown: the rows that come from the countdown pass
        // false. The two move rows differ in this alone, and one of them opens a notice while the
        // other does not.
        page->RequestRefreshData(!fromCountdown);
        Settle();
        const Ref<DialogBase> notice = DialogManager::GetActiveDialog();
        // An empty string begins with its terminator, so this compares "a notice opened" with "a
        // message is expected".
        EXPECT_EQ(bool(notice), *message != 0) << action << fromCountdown;
        if (notice) {
            EXPECT_TRUE(std::ranges::any_of(notice->object().GetComponentsInTree<Text>(Include::Inactive),
                                            [&](const auto& text) { return text->text() == Localize(message); }))
                << action;
        }
        // The next row asserts that no dialog is open after its first refresh, so this one has to
        // be gone by then.
        DialogManager::AllCloseDialog();
        Settle();
    }
}

// The defeat notice shows the fallen boss with no health left, whatever its record holds, and the points it gives
// only when it gives some.
TEST_F(RaidPagesTest, TheDefeatNoticeShowsNoHealthAndOnlyPointsGiven) {
    // The first row leaves 5000 in the record and still has to show 0, and its 0 points must give
    // an empty text, not "0". The second row has points to show.
    for (const auto& [hp, points, shown] : {std::tuple{5000, 0, ""}, {0, 250, "250"}}) {
        RaidData raid;
        raid.raidStatus.hp = hp;
        raid.raidStatus.maxHp = 1800000;
        raid.rewardInvasionPoint = points;
        const Ref<RaidBossDefeatDialog> dialog = RaidBossDefeatDialog::Open(raid, 10, 20, [] {});
        ASSERT_TRUE(dialog);
        const Ref<SceneObject> root = dialog->object();
        EXPECT_EQ(TextOf(root, "hpText"), "0/1800000") << hp;
        EXPECT_EQ(TextOf(root, "points"), shown) << points;
        DialogManager::AllCloseDialog();
        Settle();
    }
}

// A raid boost that makes souls unlimited starts a fight with none; without it the soul prompt opens instead.
TEST_F(RaidPagesTest, UnlimitedSoulsStartAFightWithNone) {
    for (const bool unlimited : {false, true}) {
        // The effects are put in place before Apply, which carries state into the shared objects
        // that the page reads. Clearing them first gives each round a known start.
        state.itemEffects.clear();
        if (unlimited) {
            state.itemEffects = {{BoostCategory::Raid, 43007, 1, 0}};
        }
        Apply();
        Invasion().SetLastSelectWard(6);
        const Ref<RaidBossTopManager> page = Make<RaidBossTopManager>("raid/raid_top");
        int started = 0;
        page->SetData({}, {}, [&] { ++started; });
        Settle();
        // Emptied after Settle and right before the tap: UpdateSoul rewrites this count, so a
        // value set earlier could be replaced.
        Invasion().invasionSoul.nowPvPTicket = 0;
        page->OnClickBattleStart();
        // The prompt is part of the page's own tree and starts out inactive, so it is found in
        // both rounds. Its active flag tells whether it opened.
        const Ref<SoulRecovertDialog> prompt = page->object().GetComponentInTree<SoulRecovertDialog>(Include::Inactive);
        EXPECT_EQ(started, unlimited ? 1 : 0) << unlimited;
        EXPECT_EQ(prompt->object().active(), !unlimited) << unlimited;
        Destroy(page->object());
    }
}

// UpdateSoul works out the souls at hand from the stock, the maximum and the time since souls were
// spent, and how long the next one takes. With a step of 600 seconds, a stock of 3 of 5 spent 900
// seconds ago has gained one soul and waits another 300 seconds.
TEST_F(RaidPagesTest, SoulsRecoverFromTheTimeTheyWereSpent) {
    Invasion().SetLastSelectWard(6);
    const Ref<RaidBossTopManager> page = Make<RaidBossTopManager>("raid/raid_top");
    InvasionSoul& souls = Invasion().invasionSoul;
    const int step = PlayerHub().gameParams->player.secondPerPvPTicket;
    // The other rows hold the edges: a stock above the maximum is neither cut nor raised, a full
    // one has no wait, and an empty one just spent waits a whole step. The first row's wait equals
    // step / 2 when step is even.
    for (const auto& [stock, most, ago, count, recovery] :
         {std::tuple{3, 5, step + step / 2, 4, step / 2}, {7, 5, 100, 7, 0}, {5, 5, 10, 5, 0}, {0, 5, 0, 0, step}}) {
        souls.pvpTicket = stock;
        souls.pvpTicketMax = most;
        souls.pvpTicketSpendUtcTime = Now() - ago;
        page->UpdateSoul();
        EXPECT_EQ(souls.nowPvPTicket, count) << stock << " of " << most;
        EXPECT_EQ(souls.pvpTicketRecoveryTime, recovery) << stock << " of " << most;
    }
}

TEST_F(RaidPagesTest, TheSoulPromptSoundsOnceAsItOpensAndOnceAsItIsRefused) {
    Invasion().SetLastSelectWard(6);
    RaidHub().raidInfo->SetCurrentRaidData();
    const Ref<RaidBossTopManager> page = Make<RaidBossTopManager>("raid/raid_top");
    page->InitUI(2);
    const Ref<SoulRecovertDialog> prompt = page->object().GetComponentInTree<SoulRecovertDialog>(Include::Inactive);
    ASSERT_TRUE(prompt);
    const auto effects = Sound().object().GetComponents<SoundSource>();
    // The sound object carries several sources, told apart by their sheet. The search result is
    // dereferenced at once, so a source with this sheet has to exist.
    const SoundSource& se = **std::ranges::find(effects, "QV_SE", [](const auto& source) { return source->sheetName; });
    // Each playing takes the next number: the difference is how many sounded since the last look.
    int seen = se.lastPlayback().id;
    // Returns the playings since the last call and moves the mark forward: from a mark of 41 with
    // the source now at 42 it returns 1, and a second call right after returns 0.
    const auto sounded = [&] {
        const int before = std::exchange(seen, se.lastPlayback().id);
        return seen - before;
    };
    // Both handlers open the same prompt, so a pointer to each runs through the same checks.
    for (const auto& [way, open] : {std::pair{"the soul button", &RaidBossTopManager::OnClickRecoverSoul},
                                    {"a fight with too few souls", &RaidBossTopManager::OnClickBattleStart}}) {
        Invasion().invasionSoul.nowPvPTicket = 0;
        // The result is dropped on purpose: the call moves the mark past earlier sounds, so the
        // next count starts at the tap.
        sounded();
        ((*page).*open)();
        ASSERT_TRUE(prompt->object().active()) << way;
        // The cue name alone would not reveal a sound played twice; the count does.
        EXPECT_EQ(sounded(), 1) << way;
        EXPECT_EQ(se.cueName(), "SE_COM_01") << way;
        prompt->OnClickNo();
        EXPECT_FALSE(prompt->object().active()) << way;
        EXPECT_EQ(sounded(), 1) << way;
        EXPECT_EQ(se.cueName(), "SE_COM_02") << way;
    }
}

} // namespace
} // namespace drevan
