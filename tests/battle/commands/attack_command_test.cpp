/*
 * Checks the identity of attack commands: the running number they take, the type bits they answer
 * to, the callbacks they hold and the class they pass on to each hit. Hits made by
 * `CreateAttackInfo` draw from the same numbers as the commands themselves.
 */
#include <gtest/gtest.h>

#include "battle/skills/action_command.h"

namespace drevan {
namespace {

using Type = AttackCommand::CommandType;

TEST(AttackCommand, NumbersFollowTheOrderOfIssue) {
    const AttackCommand first(nullptr, nullptr, Type::Attack, -1, 1, 0);
    const AttackCommand unnumbered;
    const AttackCommand second(nullptr, nullptr, Type::Skill, -1, 1, 0);
    EXPECT_EQ(second.incrementId, first.incrementId + 1);
    // A default command keeps 0 and uses up no number, so the second command follows the first
    // directly.
    EXPECT_EQ(unnumbered.incrementId, 0);
    EXPECT_EQ(second.ToString(), "Skill[" + std::to_string(second.incrementId) + "]");
    const auto hit = first.CreateAttackInfo(nullptr, 2, 3, 1);
    EXPECT_GT(hit->incrementId, second.incrementId);
    EXPECT_EQ(std::tuple(hit->defenderBodyPartIndex, hit->hitIndex, hit->skillIndex), std::tuple(2, 3, 1));
}

TEST(AttackCommand, TypesTestAsBits) {
    AttackCommand shift;
    shift.attackCommandType = Type::Shift;
    EXPECT_EQ(shift.TypeAttr(), 4);
    EXPECT_TRUE(shift.IsCommandAttr(4));
    EXPECT_FALSE(shift.IsAttrCutinAction());
    AttackCommand noHit;
    noHit.attackCommandType = Type::AttackNoHit;
    // Types are tested by mask, and this one does not contain bit 4, though its name begins like a
    // plain attack.
    EXPECT_FALSE(noHit.IsCommandAttr(4));
    AttackCommand subAction;
    subAction.attackCommandType = Type::SubAction;
    EXPECT_TRUE(subAction.IsAttrCutinAction());
}

TEST(AttackCommand, CallbacksRunEachTimeTheHitIsShownUntilTheyAreRemoved) {
    AttackCommand ac;
    int calls = 0;
    // Running with no callbacks registered must do nothing.
    ac.UpdateCallback();
    const int first = ac.AddCallback([&calls] { ++calls; });
    ac.AddCallback([&calls] { calls += 10; });
    ac.UpdateCallback();
    EXPECT_EQ(calls, 11);

    ac.RemoveCallback(first);
    // An unknown id is ignored. The callback left adds 10 to the earlier 11.
    ac.RemoveCallback(first + 100);
    ac.UpdateCallback();
    EXPECT_EQ(calls, 21) << "only the other one runs";
    EXPECT_TRUE(ac.HasCallback());
}

TEST(ActionCommand, SkillsAndSubActionsAreBothSkillsAndKeepTheirClassInEachHit) {
    SkillActionCommand skill(nullptr, nullptr, 0, 1, 0);
    SubActionCommand subAction(nullptr, nullptr, -1, 1, 0);
    EXPECT_TRUE(skill.IsCommand(Type::Skill));
    EXPECT_TRUE(subAction.IsCommand(Type::Skill));
    // The list is filled before the hit is made, since the hit takes it over at that moment; a
    // null entry is enough to count.
    subAction.usedSkillInfos.push_back(nullptr);
    const auto hit = subAction.CreateAttackInfo(nullptr, 1, 2, 0);
    // Both kinds answer to the Skill type, so only the class of the hit can tell them apart.
    EXPECT_TRUE(ActionCommand::IsSubAction(hit.get()));
    EXPECT_FALSE(ActionCommand::IsSkillAction(hit.get()));
    EXPECT_EQ(hit->usedSkillInfos.size(), 1u);
    EXPECT_TRUE(ActionCommand::IsSkillAction(skill.CreateAttackInfo(nullptr, -1, 1, 0).get()));
    EXPECT_FALSE(ActionCommand::IsSkillAction(nullptr));
}

} // namespace
} // namespace drevan
