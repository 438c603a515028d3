#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/menu/battle_menu_status_ui.h"
#include "battle/rules/chara_status.h"
#include "battle/story_battle_fixture.h"
#include "engine/ui/text.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using DialogState = BattleDialogUI::DialogState;
using State = BattleManager::State;

TEST(BattleMenuStatusUI, TheHpSummaryAddsTheShortfallOnlyBelowTheMaximum) {
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(8000, 10000), "8000 / 10000  (-2000)");
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(10000, 10000), "10000 / 10000");
    EXPECT_EQ(BattleMenuStatusUI::AllHpText(0, 10000), "0 / 10000  (-10000)");
}

/// The first story battle with its menu.
class BattleMenu : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        StepUntil([] { return battle().CurrentState() == State::PlayerControl && ui().IsOpenableMenu(); });
    }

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

TEST_F(BattleMenu, TheCardsShowEachPlaceOfTheParty) {
    ui().OpenMenu();
    const auto& cards = menu().menuTop()->statusUI()->cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        ASSERT_TRUE(cards[i]);
        const Ref<BattleActor> unit =
            battle().charaManager()->GetExchangedCharaByPosType(PartyPosType(i + 1), PlayerSide::First);
        EXPECT_EQ(cards[i]->battleActor(), unit) << "card " << i;
    }
}

TEST_F(BattleMenu, GivingUpClosesTheMenuAndLetsThePartyFall) {
    ui().OpenMenu();
    menu().ToGiveUp();
    menu().GiveUpNo();
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(battle().CurrentState(), State::PlayerControl);

    ui().OpenMenu();
    menu().ToGiveUp();
    menu().GiveUpYes();
    EXPECT_FALSE(menu().IsShown());
    EXPECT_FALSE(ui().IsOpenedMenu());
    EXPECT_TRUE(battle().isGiveUp);
    for (const Ref<BattleActor>& unit : battle().charaManager()->GetActors(PlayerSide::First)) {
        EXPECT_EQ(unit->charaStatus()->GetHp(), 0);
    }
}

} // namespace
} // namespace drevan
