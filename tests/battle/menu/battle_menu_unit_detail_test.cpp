/*
 * Fills the menu's unit detail page with real units and handmade values and compares the lines it
 * lists. The rules for splitting and formatting rates are checked without a battle; the other
 * tests run in a story battle at the player's turn. Two helpers read the list back: ListOf finds
 * the column, and Lines picks the texts of the status lines from it.
 */
#include "battle/menu/battle_menu_unit_detail.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/rules/chara_status.h"
#include "battle/story_battle_fixture.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "units/params/chara_param.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using DialogState = BattleDialogUI::DialogState;
using State = BattleManager::State;

class BattleUnitDetail : public StoryBattleFixture {
protected:
    void SetUp() override {
        LogIn("ranked");
        OpenStoryBattle(0);
        StepUntil(
            [] { return battle().CurrentState() == State::PlayerControl && battle().battleUI()->IsOpenableMenu(); });
    }

    static BattleDialogUI& menu() { return *battle().battleUI()->menu(); }
    // Searches inactive objects too, so the page can be filled and read without opening the menu.
    static Ref<BattleMenuUnitDetail> Page() {
        return menu().object().GetComponentInTree<BattleMenuUnitDetail>(Include::Inactive);
    }
    static Ref<BattleActor> Unit(PartyPosType pos, PlayerSide side) {
        return battle().charaManager()->GetExchangedCharaByPosType(pos, side);
    }
};

/// The list's column: the content of the page's one scroll view.
Ref<SceneObject> ListOf(const BattleMenuUnitDetail& page) {
    // Takes the first child without a check, so the viewport must already hold its content.
    return page.object().FindInTree("viewport", Include::Inactive)->children().front();
}

/// The texts of the list's lines, headings and separator left out, in display order.
std::vector<std::string> Lines(const BattleMenuUnitDetail& page) {
    std::vector<std::string> texts;
    // The named reference keeps the column alive throughout the loop; before C++23 a temporary
    // inside the range expression would be gone before the first pass.
    const auto lines = ListOf(page);
    for (const auto& line : lines->children()) {
        // A line switched off is a spare from an earlier fill. Headings and other rows lack the
        // BattleMenuStatusItem component and drop out here.
        if (line->active() && line->GetComponent<BattleMenuStatusItem>()) {
            texts.push_back(line->FindInTree("lineText")->GetComponent<Text>()->text());
        }
    }
    return texts;
}

TEST(BattleUnitDetailRules, OneLessARateHasNoFloatResidue) {
    // Compared exactly, without a tolerance, so that a cut of 0.3 turns into the same percentage
    // as a literal 0.3f would.
    EXPECT_EQ(BattleMenuUnitDetail::OneLess(0.7f) * 100, 0.3f * 100);
    EXPECT_EQ(BattleMenuUnitDetail::OneLess(0.75f), 0.25f);
    EXPECT_EQ(BattleMenuUnitDetail::OneLess(1), 0);
    MenuUnitDetailBase::StateValue value;
    // Fixed amounts are split at 0 and factors at 1: 50 goes up and -20 down, 1.2 goes up and 0.9
    // down. The last two calls add the neutral values, 0 and 1, which must leave all four results
    // as they are.
    value.Accumulate(50, 50, true);
    value.Accumulate(-20, -20, true);
    value.Accumulate(1.2f, 1.2f, false);
    value.Accumulate(0.9f, 0.9f, false);
    value.Accumulate(0, 0, true);
    value.Accumulate(1, 1, false);
    EXPECT_EQ(value.upFixed(), 50);
    EXPECT_EQ(value.downFixed(), -20);
    EXPECT_EQ(value.upNonFixed(), 1.2f);
    EXPECT_EQ(value.downNonFixed(), 0.9f);
    EXPECT_TRUE(MenuUnitDetailBase::isRateDisp(ConditionKind::AttackUp));
    EXPECT_FALSE(MenuUnitDetailBase::isRateDisp(ConditionKind::BreakUp));
    // Not every kind may be passed in: AttributeUp throws, so a caller has to sort out such kinds
    // first.
    EXPECT_THROW(MenuUnitDetailBase::GetTagString(ConditionKind::AttributeUp, false), std::out_of_range);
    EXPECT_EQ(MenuUnitDetailBase::GetTagString(ConditionKind::DamageCutAtk, true), "");
}

TEST_F(BattleUnitDetail, ACardOpensThePageOfItsUnit) {
    battle().battleUI()->OpenMenu();
    menu().ShowCharaDetail(Unit(PartyPosType::Leader, PlayerSide::First));
    EXPECT_EQ(menu().state(), DialogState::CharaDetail);
    // The call itself carries out the step back from the page to the top of the menu.
    EXPECT_TRUE(menu().IsDialogEnable());
    EXPECT_EQ(menu().state(), DialogState::MenuTop);
}

TEST_F(BattleUnitDetail, RatesShowAsFactorsOrPercentagesByKind) {
    battle().battleUI()->OpenMenu();
    menu().ShowCharaDetail(Unit(PartyPosType::Leader, PlayerSide::First));
    BattleMenuUnitDetail& page = *Page();
    // Opening the page may already have listed conditions of the unit. The new lines are appended,
    // so only those past this count are compared.
    const auto before = Lines(page).size();
    using enum ConditionKind;
    // The fields are fixed and factor for the raising side, then the same for the lowering side. A
    // fixed 0 or a factor 1 means no effect and gives no line.
    MenuUnitDetailBase::StateValue attack{0, 1.2f, 0, 0.9f};
    page.SetCreateItems(attack, AttackUp, AttackDown, false);
    // Break power shows its factor as a percentage: 1.2 becomes 120, next to the fixed 50. The
    // lowering side is neutral and adds nothing.
    MenuUnitDetailBase::StateValue breakPower{50, 1.2f, 0, 1};
    page.SetCreateItems(breakPower, BreakUp, BreakDown, false);
    // The guards: what they cut is shown, and a raised intake stays the factor it is.
    MenuUnitDetailBase::StateValue cut{0, 0.75f, 0, 1.1f};
    // With the last argument true the first factor is shown as what it takes away: 1 - 0.75 =
    // 0.25, so 25. The 1.1 stays a factor. All three calls together give six lines.
    page.SetCreateItems(cut, DamageCutAtk, DefDown, true);
    const auto lines = Lines(page);
    ASSERT_EQ(lines.size(), before + 6);
    EXPECT_THAT(std::vector(lines.begin() + long(before), lines.end()),
                testing::ElementsAre(Localize("SK_BA_4", 1.2f), Localize("SK_BA_5", 0.9f), Localize("SK_BA_13", 50),
                                     Localize("SK_BA_6", 120), Localize("SK_BA_22", 25), Localize("SK_BA_7", 1.1f)));
}

TEST_F(BattleUnitDetail, AnEnemyShowsItsWeakPointsAndSaysWhenNothingIsOnIt) {
    const Ref<BattleActor> enemy = Unit(PartyPosType::Leader, PlayerSide::Second);
    ASSERT_TRUE(enemy);
    BattleMenuUnitDetail& page = *Page();
    page.SetData(enemy, nullptr);
    const auto lines = ListOf(page);
    std::vector<std::string> shown;
    for (const auto& line : lines->children()) {
        if (line->active()) {
            // Takes the first text of any active row, so headings count here, unlike in Lines; a
            // row without text is passed over.
            if (const auto text = line->GetComponentInTree<Text>()) {
                shown.push_back(text->text());
            }
        }
    }
    const bool hasWeakPoints = !enemy->charaStatus()->charaParam->weak.empty();
    // The weak point heading appears once and only if the enemy has weak points, while the next
    // heading is always there. The line for "nothing" stands in only when there are no status
    // lines, and Lines doesn't count it.
    EXPECT_EQ(std::ranges::count(shown, Localize("BAT_WEA_COM_02")), hasWeakPoints ? 1 : 0);
    EXPECT_EQ(std::ranges::count(shown, Localize("BAT_WEA_COM_03")), 1);
    EXPECT_EQ(std::ranges::count(shown, Localize("BAT_WEA_NON_01")), Lines(page).size() == 0 ? 1 : 0);

    // A second fill reuses the lines rather than adding to them.
    const auto count = lines->children().size();
    page.SetData(enemy, nullptr);
    EXPECT_EQ(lines->children().size(), count);
}

} // namespace
} // namespace drevan
