/*
 * Checks the list that breaks a unit's condition value down into its sources, from row wording to
 * the rows a real unit produces. The first test calls RowText directly with chosen values. The
 * second adds a skill, support abilities and a guard ability to one unit, and after each step
 * builds a new list through Rows to compare its texts and icons.
 */
#include "battle/actors/battle_unit_fixture.h"
#include "battle/conditions/breakdown/ability_break_down_list.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "condition_fixture.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;
using List = AbilityBreakDownList;

class AbilityBreakdown : public BattleUnitFixture, protected ConditionRows {
protected:
    /// The list filled for the unit, and the texts of its rows.
    std::vector<std::string> Rows(Ref<BattleActor> unit, ConditionKind kind, bool isFixed, const std::string& tag) {
        const auto list = Resources::Load<ObjectTemplate>("battle/conditions/ability_breakdown")->Instantiate(field);
        list->GetComponent<List>()->SetInit(unit, kind, isFixed, tag, icons);
        std::vector<std::string> texts;
        // Child order in the template matters: the first Text of a row holds the wording and the
        // last Image the icon. A row lacking either would make front() or back() undefined.
        for (const auto& row : list->GetComponentsInTree<AbilityBreakDownItem>()) {
            const auto& main = *row->object().GetComponentsInTree<Text>().front();
            texts.push_back(main.text());
            EXPECT_EQ(row->object().GetComponentsInTree<Image>().back()->sprite(), icons->GetSprite(kind));
        }
        return texts;
    }

    std::shared_ptr<const StatusIconSprite> icons = Resources::Load<StatusIconSprite>("Param/StatusIconSprite");
};

TEST_F(AbilityBreakdown, RowsShowRatesAsTheMenuDoesAndTurnsForTheKindsThatCountThem) {
    struct Case {
        ConditionKind kind;
        bool isFixed;
        const char* tag;
        float value;
        bool inverted;
        const char* text;
    };
    using enum ConditionKind;
    // The same 3 turns go to each case, but only Bleed prints them. Inverted values below 1 show
    // their distance from 1, so 0.8 reads 0.2 and 0.7 reads 30%, while 1.25 is printed as it is.
    for (const Case& c : {Case{AttackUp, false, "SK_BA_4", 1.2f, false, "Attack ×1.2"},
                          Case{BreakUp, false, "SK_BA_6", 1.2f, false, "Up 120"},
                          Case{AttackUp, true, "SK_BA_10", 30, false, "Attack +30"},
                          Case{DefUp, false, "SK_BA_6", 0.8f, true, "Up 0.2"},
                          Case{BrdCut, false, "SK_BA_20", 0.7f, true, "Break taken 30% less"},
                          Case{DefDown, false, "SK_BA_7", 1.25f, true, "Down 1.25"},
                          Case{Bleed, false, "SK_BA_1", 0.05f, false, "Bleeding, 3 more turns"}}) {
        EXPECT_EQ(List::RowText(c.kind, c.isFixed, c.tag, c.value, 3, c.inverted), c.text) << c.tag;
    }
}

TEST_F(AbilityBreakdown, AListHasARowForEachSourceOfTheValue) {
    const auto unit = Add(PlayerSide::First, PartyPosType::Leader);
    auto& condition = unit->battleActorCondition();
    EXPECT_TRUE(Rows(unit, ConditionKind::AttackUp, false, "SK_BA_4").empty());

    PutCondition(90201, ConditionKind::AttackUp, 201, 2, 1.2f);
    PutBuffSkill(91201, 90201, 3);
    condition.AddSkillInfo(SkillContentOf(91201), false);
    // The second number in the row picks the calculation: 2 makes 10 a rate, shown as ×1.1, and 1
    // makes 25 a fixed amount. The latter therefore appears just in the fixed list.
    condition.AddSupportInfo(nullptr, PutAbility(92201, Kind::Support, Trigger::Always, "10", {2, 2, 0}), false);
    condition.AddSupportInfo(nullptr, PutAbility(92202, Kind::Support, Trigger::Always, "25", {2, 1, 0}), false);
    EXPECT_EQ(Rows(unit, ConditionKind::AttackUp, false, "SK_BA_4"),
              (std::vector<std::string>{"Attack ×1.2", "Attack ×1.1"}));
    EXPECT_EQ(Rows(unit, ConditionKind::AttackUp, true, "SK_BA_10"), (std::vector<std::string>{"Attack +25"}));
    EXPECT_TRUE(Rows(unit, ConditionKind::AttackDown, false, "SK_BA_5").empty());

    // One guard ability feeds two lists. Its 80 is 20 short of 100 and its 60 is 40 short, which
    // are the numbers the two rows show.
    condition.AddGuardInfo(nullptr, PutAbility(92203, Kind::Guard, Trigger::Always, "80", {2, 0, 0, 0, 60, 32}), false);
    EXPECT_EQ(Rows(unit, ConditionKind::DamageCutAtk, false, "SK_BA_22"),
              (std::vector<std::string>{"Damage taken +20"}));
    EXPECT_EQ(Rows(unit, ConditionKind::BrdCut, false, "SK_BA_20"), (std::vector<std::string>{"Break taken 40% less"}));
}

} // namespace
} // namespace drevan
