/*
 * Plays a story battle up to the player's turn and checks the battle menu, its pages, and the
 * continue flow after a defeat. BattleMenu brings the battle to a point where the menu can open;
 * Defeat goes on from there to the offer to continue. The tests call the handlers of the buttons
 * directly and read the state at once, using StepUntil only where a change needs frames or the
 * server. Battle, menu and flow are looked up through static accessors, so they can be used only
 * while the battle exists.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/camera/battle_camera_controller.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_continue_manager.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/menu/battle_menu_status_ui.h"
#include "battle/menu/confirm_give_up.h"
#include "battle/menu/drop_icons.h"
#include "battle/rules/chara_status.h"
#include "battle/story_battle_fixture.h"
#include "data/text/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/menu/menu_page_config.h"
#include "story/quests/master/quest_info.h"
#include "story/quests/master/quest_master_holder.h"
#include "ui/widgets/text_utility.h"
#include "units/player/player_data.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using CameraResult = BattleCameraController::CameraResultType;
using CameraState = BattleCameraController::State;
using DialogState = BattleDialogUI::DialogState;
using State = BattleManager::State;

TEST(BattleMenuStatusUI, TheHpSummaryAddsTheShortfallOnlyBelowTheMaximum) {
    // The bracket holds current minus maximum: 8000 - 10000 gives -2000. At full HP it is dropped
    // rather than shown as zero.
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(8000, 10000), "8000 / 10000  (-2000)");
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(10000, 10000), "10000 / 10000");
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(0, 10000), "0 / 10000  (-10000)");
}

TEST_F(StoryBattleFixture, TheMenuButtonIsGreyWhileTheWaveOpensAndWhiteFromThePlayersTurn) {
    LogIn("ranked");
    StartStoryBattle(0);
    BattleUI& ui = *battle().battleUI();
    const Ref<Image> button = ui.object().FindInTree("Menu", Include::Inactive)->GetComponent<Image>();
    ASSERT_TRUE(button);
    bool greyWhileOpening = false;
    bool opened = false;
    // The condition also serves as the probe: it samples the button each time it is evaluated
    // while the wave opens. `opened` shows that such a moment occurred at all, and a single sample
    // that isn't white is enough to set `greyWhileOpening`.
    StepUntil([&] {
        if (ui.IsOpening() && !ui.IsOpenableMenu()) {
            opened = true;
            greyWhileOpening = greyWhileOpening || button->color() != Color(1, 1, 1, 1);
        }
        return battle().CurrentState() == State::PlayerControl && ui.IsOpenableMenu();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(greyWhileOpening);
    // One more step gives the button time to take on its colour, should it be refreshed before the
    // state changes within a step.
    engine.Step();
    EXPECT_EQ(button->color(), Color(1, 1, 1, 1));
}

/// The first story battle with its menu.
class BattleMenu : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        // Both conditions are needed, since the tests call OpenMenu right away and rely on the
        // battle being in the player's hands.
        StepUntil([] { return battle().CurrentState() == State::PlayerControl && ui().IsOpenableMenu(); });
    }

    // Static, so that the lambdas without captures given to StepUntil can call it.
    static BattleUI& ui() { return *battle().battleUI(); }
    static BattleDialogUI& menu() { return *ui().menu(); }
};

TEST_F(BattleMenu, PagesHoldTheMenuOpenAndTheBackKeyStepsBackToTheTopThenOut) {
    ui().OpenMenu();
    ASSERT_TRUE(menu().IsShown());
    EXPECT_TRUE(ui().IsOpenedMenu());
    EXPECT_FALSE(ui().IsPlayable());

    // Passing from one page to another leaves the menu open.
    for (const auto page : {&BattleDialogUI::ToQuestInfo, &BattleDialogUI::ToGiveUp}) {
        (menu().*page)();
        EXPECT_NE(menu().state(), DialogState::MenuTop);
        EXPECT_TRUE(ui().IsOpenedMenu());
        // IsDialogEnable is no plain query: it handles the back key. On a page it returns to the
        // top, at the top it closes the menu, and both times it returns true; once all is hidden
        // it returns false. The order of these checks is therefore part of the test.
        EXPECT_TRUE(menu().IsDialogEnable());
        EXPECT_EQ(menu().state(), DialogState::MenuTop);
        EXPECT_TRUE(menu().IsShown());
    }
    EXPECT_TRUE(menu().IsDialogEnable());
    EXPECT_FALSE(menu().IsShown());
    EXPECT_FALSE(ui().IsOpenedMenu());
    // With every page hidden the key is not the menu's.
    EXPECT_FALSE(menu().IsDialogEnable());
}

TEST_F(BattleMenu, TheQuestInformationNamesARaidByItsQuest) {
    BattleInfo& info = CurrentBattle();
    const QuestType story = info.questCategory;
    // Looks the text up again on each call, and among inactive objects too, so it doesn't depend
    // on the page being visible.
    const auto name = [] { return menu().object().FindInTree("questName", Include::Inactive)->GetComponent<Text>(); };
    ui().OpenMenu();
    menu().ToQuestInfo();
    const std::string storyName = name()->text();
    EXPECT_THAT(storyName, testing::HasSubstr(" #"));

    // Only the category changes while the quest id stays, so a different name can come only from
    // the raid branch, which shows the quest's own localized name tag.
    info.questCategory = QuestType::Raid;
    menu().ToQuestInfo();
    const auto quest = QuestMasters().GetQuestInfo(info.questId);
    ASSERT_TRUE(quest);
    EXPECT_EQ(name()->text(), Localize(quest->nameTag()));
    EXPECT_NE(name()->text(), storyName);
    info.questCategory = story;
}

TEST_F(BattleMenu, TheCardsShowEachPlaceOfTheParty) {
    ui().OpenMenu();
    const auto& cards = menu().menuTop()->statusUI()->cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        ASSERT_TRUE(cards[i]);
        // Cards count from 0 and party places from 1, so card 0 belongs to the place with the
        // value 1.
        const Ref<BattleActor> unit =
            battle().charaManager()->GetExchangedCharaByPosType(PartyPosType(i + 1), PlayerSide::First);
        EXPECT_EQ(cards[i]->battleActor(), unit) << "card " << i;
    }
}

TEST_F(BattleMenu, ThePartyHpIsTheWholePartys) {
    int64_t hp = 0;
    int64_t hpMax = 0;
    const auto units = battle().charaManager()->GetActors(PlayerSide::First);
    ASSERT_GT(units.size(), 1u);
    for (const Ref<BattleActor>& unit : units) {
        hp += unit->charaStatus()->GetHpDisp();
        hpMax += unit->charaStatus()->GetHpMax();
    }
    // Makes sure the party's sum differs from the first unit's maximum; otherwise a summary of
    // that unit alone could pass.
    ASSERT_GT(hpMax, units.front()->charaStatus()->GetHpMax());
    ui().OpenMenu();
    const Ref<Text> summary = menu().object().FindInTree("allHp", Include::Inactive)->GetComponent<Text>();
    EXPECT_EQ(summary->text(), BattleMenuStatusUI::AllHpText(hp, hpMax));
}

TEST_F(BattleMenu, GivingUpClosesTheMenuAndLetsThePartyFall) {
    ui().OpenMenu();
    menu().ToGiveUp();
    menu().GiveUpNo();
    // Declining closes the whole menu instead of returning to its top, and the battle stays in the
    // player's turn.
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(battle().CurrentState(), State::PlayerControl);

    ui().OpenMenu();
    menu().ToGiveUp();
    menu().GiveUpYes();
    EXPECT_FALSE(menu().IsShown());
    EXPECT_FALSE(ui().IsOpenedMenu());
    EXPECT_TRUE(battle().isGiveUp);
    // The party's HP is zero as soon as GiveUpYes returns; no step is taken in between.
    for (const Ref<BattleActor>& unit : battle().charaManager()->GetActors(PlayerSide::First)) {
        EXPECT_EQ(unit->charaStatus()->GetHp(), 0);
    }
}

TEST_F(BattleMenu, TheOptionPageAppliesTheTotalDamageSettingToTheScreenAsItCloses) {
    ui().OpenMenu();
    menu().ToOption();
    const Ref<MenuPageConfig> config = menu().object().GetComponentInTree<MenuPageConfig>(Include::Inactive);
    ASSERT_TRUE(config);
    // The counter must start enabled, or the check after switching it off would prove nothing.
    ASSERT_TRUE(ui().totalDamageController->IsEnable);
    config->OnClickTotalDamageOff();
    config->OnClickClose();
    EXPECT_EQ(menu().state(), DialogState::MenuTop);
    EXPECT_FALSE(ui().totalDamageController->IsEnable);

    // The page object outlives its closing, so the same `config` serves the second visit, which
    // also switches the counter back on.
    menu().ToOption();
    config->OnClickTotalDamageOn();
    config->OnClickClose();
    EXPECT_TRUE(ui().totalDamageController->IsEnable);
}

/// The party falls as the rules let it: the defeat is not a give-up.
class Defeat : public BattleMenu {
protected:
    void SetUp() override {
        BattleMenu::SetUp();
        // GiveUp brings the party's HP to zero, and the flag is cleared before any step runs. The
        // battle then sees an ordinary defeat and offers a continue; with the flag still set it
        // would count as a give-up.
        battle().GiveUp();
        battle().isGiveUp = false;
        StepUntil([] { return flow().CurrentState() == ContinueState::ConfirmContinue; });
    }

    using ContinueState = BattleContinueManager::State;
    static BattleContinueManager& flow() { return *battle().continueFlow(); }
    // Reads the player's live balance, so a test must save the number before it spends anything.
    static int stones() { return Player().userData.jewel; }
};

TEST_F(Defeat, AContinueSpendsAStoneAndRevivesThePartyAfterTheWhiteFade) {
    const int before = stones();
    ASSERT_GT(before, 0);
    // The lost field is shown by the lose shot until the party stands again.
    const BattleCameraController& camera = *battle().cameraController();
    EXPECT_EQ(camera.CurrentState(), CameraState::Result);
    EXPECT_EQ(camera.currentResultType(), CameraResult::Lose);
    // The answer is the index of the choice: 0 accepts the continue, 1 refuses it. Accepting
    // enters Connect at once, and the rest of the flow follows over later steps.
    flow().OnAnswerContinue(0);
    EXPECT_EQ(flow().CurrentState(), ContinueState::Connect);
    StepUntil([] { return flow().CurrentState() == ContinueState::ContinueSuccess; });
    // The stone is already spent in ContinueSuccess, while the party is still down; HP returns
    // only by the time the flow is Idle.
    EXPECT_EQ(stones(), before - 1);
    // Nobody stands again before the screen is white.
    for (const Ref<BattleActor>& unit : battle().charaManager()->GetActors(PlayerSide::First)) {
        EXPECT_EQ(unit->charaStatus()->GetHp(), 0);
    }
    StepUntil([] { return flow().CurrentState() == ContinueState::Idle; });
    for (const Ref<BattleActor>& unit : battle().charaManager()->GetActors(PlayerSide::First)) {
        EXPECT_EQ(unit->charaStatus()->GetHp(), unit->charaStatus()->GetHpMax());
    }
    EXPECT_EQ(camera.currentResultType(), CameraResult::Blank);
    EXPECT_EQ(camera.CurrentState(), CameraState::Idle);
    // Idle alone doesn't tell how the flow ended, as giving up leads there too. The return to the
    // player's turn shows that the battle goes on.
    StepUntil([] { return battle().CurrentState() == State::PlayerControl; });
}

TEST_F(Defeat, RefusingAsksToGiveUpAndNoBringsTheOfferBack) {
    flow().OnAnswerContinue(1);
    EXPECT_EQ(flow().CurrentState(), ContinueState::ConfirmGiveUp);
    flow().OnAnswerGiveUp(false);
    EXPECT_EQ(flow().CurrentState(), ContinueState::ConfirmContinue);
    flow().OnAnswerContinue(1);
    flow().OnAnswerGiveUp(true);
    EXPECT_EQ(flow().CurrentState(), ContinueState::Idle);
    // After the second refusal is confirmed the battle manager goes away, so battle() and flow()
    // must not be used past this point.
    StepUntil([] { return !BattleManager::IsExist(); });
}

TEST_F(Defeat, TheGiveUpQuestionShowsTheDropsWonAndTheBackKeyAsksAgain) {
    // Two drops were won; a record that names no drop of the hand-over shows nothing.
    BattleInfo& info = CurrentBattle();
    info.sessionSettingList.assign(1, {});
    info.sessionSettingList[0].dropList = {{1, 0, 0, 4, 0, 0, 100}, {2, 0, 0, 4, 0, 0, 7}};
    // The second number of a record is an index into the drop list of the session. Index 1 finds
    // the drop with count 7, index 9 is beyond the two entries and is skipped, and index 0 finds
    // the count 100. The icons keep the order of the records, so 7 comes before 100.
    battle().questDropMilestone = {{0, 1}, {0, 9}, {0, 0}};
    flow().OnAnswerContinue(1);
    ASSERT_EQ(flow().CurrentState(), ContinueState::ConfirmGiveUp);
    const Ref<ConfirmGiveUp> panel = ui().confirmGiveUpPanel();
    ASSERT_TRUE(panel && panel->IsShown());
    ASSERT_EQ(panel->icons().size(), 2u);
    EXPECT_EQ(panel->icons()[0]->countText()->text(), TextUtility::GetxNum(7));
    EXPECT_EQ(panel->icons()[1]->countText()->text(), TextUtility::GetxNum(100));
    const Ref<SceneObject> none = panel->object().FindInTree("noDrops");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->activeInHierarchy());

    // The back key acts like a "no" to giving up: the panel hides and the offer to continue
    // returns.
    ui().BackKeyClose();
    EXPECT_EQ(flow().CurrentState(), ContinueState::ConfirmContinue);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(Defeat, TheGiveUpQuestionSaysSoWhenNothingHasDropped) {
    // Only a stale record, which names no drop of the hand-over: no icon, and the line that nothing has dropped.
    BattleInfo& info = CurrentBattle();
    // One session with an empty drop list, so index 3 of the record below can't match anything.
    info.sessionSettingList.assign(1, {});
    battle().questDropMilestone = {{0, 3}};
    flow().OnAnswerContinue(1);
    ASSERT_EQ(flow().CurrentState(), ContinueState::ConfirmGiveUp);
    const Ref<ConfirmGiveUp> panel = ui().confirmGiveUpPanel();
    ASSERT_TRUE(panel && panel->IsShown());
    // Icon objects may exist as long as they are hidden, so activity is checked and not the number
    // of icons.
    for (const Ref<QuestInfoMaterialIcon>& icon : panel->icons()) {
        EXPECT_FALSE(icon->object().activeInHierarchy());
    }
    const Ref<SceneObject> none = panel->object().FindInTree("noDrops");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->activeInHierarchy());
}

TEST_F(Defeat, ARefusedPurchaseAsksAgain) {
    // A refused token or continue, whether the error shows a dialog or none, brings the question back.
    for (const char* failure : {"quest/continue 702", "quest/continue 705", "quest/continue 710",
                                "quest/token/create 701", "quest/token/create 710"}) {
        server.Command(std::string("fail ") + failure);
        // Each round needs the offer to be open, which the round before has just restored. The
        // answer enters Connect synchronously, so the wait below can't end before the request has
        // been dealt with.
        flow().OnAnswerContinue(0);
        StepUntil([] { return flow().CurrentState() != ContinueState::Connect; });
        EXPECT_EQ(flow().CurrentState(), ContinueState::ConfirmContinue) << failure;
    }
}

} // namespace
} // namespace drevan
