/*
 * Drives a whole `Condition` from outside: records are put into master data, turned into abilities
 * or skill contents, added to the container, and the effect is read back as numbers, lists and
 * text. A buff ability added with `AddConditionInfo` first waits in its own list, and an event
 * then puts its condition in force, where it is held by group. Skill contents go in force
 * directly, while supports act from their list. From there `OnEndTurn` counts turns down and
 * `Release` or `Reset` takes entries away. Most expectations depend on the order of these steps,
 * because later calls act on what earlier ones left behind.
 */
#include "condition_fixture.h"
#include "units/master/player_unit_info.h"
#include "units/params/boost_param_generator.h"
#include "units/params/chara_param.h"

#include <functional>
#include <gtest/gtest.h>

namespace drevan {
namespace {

using Kind = AbilityInfo::Kind;
using Trigger = AbilityTriggerKind;
using Param = ConditionParam;
using Direction = ConditionInfo::ParamActionType;

// The tests share the fixture's `condition`, and one that needs an untouched container, such as
// the snapshot restore, makes its own `Condition`.
class ConditionContainer : public ConditionFixture {
protected:
    /// A support ability on attack: `calc` 1 adds the gain, 2 raises by the gain in percent.
    std::shared_ptr<const AbilityInfo> AttackSupport(int id, int calc, float gain) {
        // The gain travels as text, so -75 becomes "-75". The closing 0 stands in the target-kind
        // position and leaves the support without a filter, which matters here because the tests
        // add it with no holder.
        return PutAbility(id, Kind::Support, Trigger::Always, fmt::format("{}", gain),
                          {int(AbilityDivision::Attack), calc, 0});
    }

    /// Groups in force of one category.
    std::vector<int> GroupsOf(ConditionInfo::Category category) const {
        // Keys come back in order of entry, and the expectations rely on it: a group that ended
        // and returned moves to the back, while a group whose condition was replaced keeps its
        // place. The lookup must also work when no group is in force, since several tests expect
        // an empty list.
        return condition.GetActiveContents().at(category).keys();
    }
};

TEST_F(ConditionContainer, FixedAmountsAddUpAndAreHeldAtZeroBeforeRatesMultiply) {
    // With nothing added a value passes through unchanged, but a negative one is already held at
    // 0.
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);
    EXPECT_EQ(condition.GetValue(Param::Atk, -5), 0);

    // The two fixed amounts sum to -150 before the 100 percent raise. For 100 this gives -50, held
    // at 0, and doubling leaves 0. For 200 it gives 50, doubled to 100. Applying the rate first
    // would give 50 and 250 instead.
    condition.AddSupportInfo(nullptr, AttackSupport(93001, 1, -75), false);
    condition.AddSupportInfo(nullptr, AttackSupport(93002, 1, -75), false);
    condition.AddSupportInfo(nullptr, AttackSupport(93003, 2, 100), false);
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 0);
    EXPECT_EQ(condition.GetValue(Param::Atk, 200), 100);
    EXPECT_EQ(condition.GetValue(Param::Def, 200), 200);
    // Passing `false` asks for the rate part alone: 200 doubles to 400 and the -150 stays out.
    EXPECT_EQ(condition.GetSupportValue(Param::Atk, 200, false, ActorMask::Null), 400);
    // This choice hands the base back untouched, so 200 stays 200 although three supports are
    // held.
    EXPECT_EQ(condition.func(Condition::ValueFuncEnum(7), Param::Atk, 200, false, ActorMask::Null), 200);
}

TEST_F(ConditionContainer, TheRaisingOrLoweringPartKeepsToItsDirection) {
    // A new `Condition` is made on each call, so supports from one pair don't leak into the next.
    // The `true` call applies fixed amounts and its result is the base of the `false` call, which
    // applies rates, the same order the full calculation uses.
    const auto shares = [&](float fixed, float rate) {
        Condition held;
        held.AddSupportInfo(nullptr, AttackSupport(93004, 1, fixed), false);
        held.AddSupportInfo(nullptr, AttackSupport(93005, 2, rate), false);
        const auto& list = held.GetSupportContents();
        const float added = held.GetValue(list, Param::Atk, 100, true, Direction::Down, ActorMask::Null);
        return std::pair(added, held.GetValue(list, Param::Atk, added, false, Direction::Down, ActorMask::Null));
    };
    // Both gains are raises, so asking for the lowering part leaves 100 at both stages.
    EXPECT_EQ(shares(30, 20), std::pair(100.0f, 100.0f));
    // Lowering by 30 takes 100 to 70, and 20 percent off 70 gives 56. Taking the percentage from
    // the original 100 would give 50.
    const auto [added, multiplied] = shares(-30, -20);
    EXPECT_EQ(added, 70);
    EXPECT_FLOAT_EQ(multiplied, 56);
}

TEST_F(ConditionContainer, APassiveRaiseShowsAsItsKindAndDisplayListsFollowTheDirection) {
    EXPECT_FALSE(condition.IsInvestedCondition(ConditionKind::AttackUp));
    condition.AddSupportInfo(nullptr, AttackSupport(93006, 2, 10), false);
    // A support never enters a condition group, yet both queries must report it under the kind its
    // gain amounts to. The opposite kind stays false, and a raise doesn't count as a debuff.
    EXPECT_TRUE(condition.IsInvestedCondition(ConditionKind::AttackUp));
    EXPECT_TRUE(condition.isInvested(ConditionKind::AttackUp));
    EXPECT_FALSE(condition.IsInvestedCondition(ConditionKind::AttackDown));
    EXPECT_FALSE(condition.isInvested(ConditionKind::BleedRegist));
    EXPECT_FALSE(condition.isInvested(ConditionKind::DefDownInBreaked));
    EXPECT_FALSE(condition.isDebuff());

    const auto& supports = condition.GetSupportContents();
    // The flag and the kind must both fit: the same support is listed under `false` and missing
    // under `true`, and other kinds find nothing.
    EXPECT_EQ(condition.GetContents(supports, ConditionKind::AttackUp, false).size(), 1u);
    EXPECT_TRUE(condition.GetContents(supports, ConditionKind::AttackUp, true).empty());
    EXPECT_TRUE(condition.GetContents(supports, ConditionKind::AttackDown, false).empty());
    EXPECT_TRUE(condition.GetContents(supports, ConditionKind::Invincible, false).empty());
    // No awake form has been entered, so the turns left read as 0.
    EXPECT_EQ(condition.GetAwakeRemainingTurn(), 0);
}

TEST_F(ConditionContainer, ANewerConditionOfAGroupReplacesTheOlderOne) {
    // The arguments after the kind are the group, the calculation and the amount. With calculation
    // 2 a condition's amount is a factor, so 1.2 means 120 percent, unlike a support ability,
    // where 2 takes a gain in percent.
    PutCondition(90011, ConditionKind::AttackUp, 7, 2, 1.2f);
    PutCondition(90012, ConditionKind::AttackUp, 7, 2, 1.5f);
    PutCondition(90013, ConditionKind::BreakUp, 8, 2, 2);
    PutBuffSkill(91011, 90011, 3);
    PutBuffSkill(91012, 90012, 3);
    PutBuffSkill(91013, 90013, 3);
    // Group 8 goes in between the two conditions of group 7, so the key order shows whether the
    // replacement kept its place. The attack value shows that the older one is gone: 100 * 1.5 is
    // 150, while both together would give 180.
    condition.AddSkillInfo(SkillContentOf(91011), false);
    condition.AddSkillInfo(SkillContentOf(91013), false);
    condition.AddSkillInfo(SkillContentOf(91012), false);
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{7, 8}));
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 150);
    EXPECT_TRUE(condition.isInvested(ConditionKind::AttackUp));
    EXPECT_EQ(condition.GetContents(false, ConditionKind::AttackUp).size(), 1u);
    EXPECT_TRUE(condition.GetContents(true, ConditionKind::AttackUp).empty());

    // Releasing by kind drops group 7 and leaves group 8, whose condition is of another kind.
    condition.Release(ConditionKind::AttackUp);
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{8}));
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);
}

TEST_F(ConditionContainer, TheTurnCountdownEndsEntriesAndRestoresTheirTurns) {
    PutCondition(90021, ConditionKind::AttackUp, 21, 2, 2);
    PutCondition(90022, ConditionKind::DefUp, 22, 2, 2);
    // The number after the condition id is the ability's turns: 1 ends at the first countdown, and
    // -1 never runs out.
    const auto once = PutBuffAbility(92021, 90021, 1, Trigger::NormalAttack);
    const auto forever = PutBuffAbility(92022, 90022, -1, Trigger::NormalAttack);
    const auto buff = condition.AddConditionInfo(nullptr, once, 0, false, false, 1);
    condition.AddConditionInfo(nullptr, forever, 0, false, false, 1);
    // Adding the buffs only listed them. This call fires the listed ones waiting for this event,
    // and that puts groups 21 and 22 in force.
    condition.ApplySleepBuffContents(Trigger::NormalAttack);
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{21, 22}));

    // Two entries that end surround one that survives, so a removal that skips the neighbour of an
    // erased entry would show. After one countdown the entries with 1 turn are gone and the one
    // with 2 has 1 left.
    for (const int turns : {1, 2, 1}) {
        condition.AddAntiInfo(
            nullptr, PutAbility(92023 + turns, Kind::Anti, Trigger::Always, "10", {2, 0, 0, 0, -1, 2}), turns, false);
    }
    condition.OnEndTurn();
    // Group 21 leaves the groups in force, but its ability stays in the list with its turns set
    // back to 1. Without that reset the next firing would start already finished.
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{22}));
    EXPECT_EQ(buff->remainingTurn, 1);
    EXPECT_EQ(condition.GetConditionContents().size(), 2u);
    ASSERT_EQ(condition.GetAntiContents().size(), 1u);
    EXPECT_EQ(condition.GetAntiContents()[0]->GetRemainingTurn(), 1);

    // The buff waits in its list and fires again at its next event.
    condition.ApplySleepBuffContents(Trigger::NormalAttack);
    // Group 21 is now last because it entered again, while 22 stayed in force throughout.
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{22, 21}));
    // Five countdowns are more than enough to end the one-turn buff again, and the endless one
    // must outlast them.
    for (int turn = 0; turn < 5; ++turn) {
        condition.OnEndTurn();
    }
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{22}));
}

TEST_F(ConditionContainer, AnAbilityInForceRegistersAgainOnlyWhenAnEventPutsItThere) {
    PutCondition(90031, ConditionKind::AttackUp, 31, 2, 2);
    PutCondition(90032, ConditionKind::DefUp, 32, 2, 2);
    const auto event = PutBuffAbility(92031, 90031, 3, Trigger::NormalAttack);
    const auto passing = PutBuffAbility(92032, 90032, 3, Trigger::TurnPassing, {1});

    // An event-driven ability starts over when registered again: 3 turns, down to 2 at the turn's
    // end, then back to 3.
    condition.RegisterConditionInfo(nullptr, event, 0, false, 0, 1);
    condition.OnEndTurn();
    condition.RegisterConditionInfo(nullptr, event, 0, false, 0, 1);
    EXPECT_EQ(condition.GetActiveContents().at(ConditionInfo::Category::Status).at(31)->GetRemainingTurn(), 3);

    condition.RegisterConditionInfo(nullptr, passing, 0, false, 1, 1);
    // The content itself is kept, not just its turns, so the later comparison can tell an entry
    // left alone from an equal one put in its place.
    const auto first = condition.GetActiveContents().at(ConditionInfo::Category::Status).at(32);
    condition.OnEndTurn();
    condition.RegisterConditionInfo(nullptr, passing, 0, false, 1, 1);
    EXPECT_EQ(condition.GetActiveContents().at(ConditionInfo::Category::Status).at(32), first);
    // The second registration was ignored for this trigger, so the countdown from 3 to 2 stands.
    EXPECT_EQ(first->GetRemainingTurn(), 2);
}

TEST_F(ConditionContainer, OnlyARealEventSweepsWhatNoLongerApplies) {
    PutCondition(90041, ConditionKind::AttackUp, 41, 2, 2);
    const auto laps = PutBuffAbility(92041, 90041, -1, Trigger::SkillCount, {3});
    // Registering places the condition in its group even though the count of 3 hasn't been
    // reached. It is therefore held but has no effect: the kind isn't reported and attack stays at
    // 100.
    condition.RegisterConditionInfo(nullptr, laps, 0, false, 0, 1);
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{41}));
    EXPECT_FALSE(condition.isInvested(ConditionKind::AttackUp));
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);

    // These two kinds pass without a sweep, so the entry that doesn't apply stays in its group.
    condition.OnTrigger(Trigger::Always, std::vector{9});
    condition.OnTrigger(Trigger::Support, std::vector{9});
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{41}));
    // The end of a turn isn't this ability's trigger, so it can't fire here. It does sweep, and an
    // entry whose own threshold is still unmet is removed.
    condition.OnTrigger(Trigger::TrunEnd, std::vector{9});
    EXPECT_TRUE(GroupsOf(ConditionInfo::Category::Status).empty());
}

TEST_F(ConditionContainer, ATriggeredBuffFiresFromItsListAndASlotTakesBackAllItGave) {
    PutCondition(90051, ConditionKind::AttackUp, 51, 2, 2);
    const auto laps = PutBuffAbility(92051, 90051, 2, Trigger::SkillCount, {2});
    const auto buff = condition.AddConditionInfo(nullptr, laps, 0, false, false, 1);
    const auto anti = condition.AddAntiInfo(
        nullptr, PutAbility(92052, Kind::Anti, Trigger::Always, "10", {2, 0, 0, 0, -1, 2}), -1, false);
    const auto other = condition.AddGuardInfo(
        nullptr, PutAbility(92053, Kind::Guard, Trigger::Always, "10", {2, 0, 0, 0, -1, 32}), false);
    // Buff and anti ability get the same side and index and so share one slot identity. The guard
    // ability is left out on purpose, to show that releasing the slot spares it.
    for (const auto& content : {buff, anti}) {
        content->SetActorSide(PlayerSide::First);
        content->SetAbilityIndex(3);
    }
    // A count of 1 is below the threshold of 2, so the buff stays in its list. At 2 it fires, and
    // its factor of 2 turns 100 into 200.
    condition.OnTrigger(Trigger::SkillCount, std::vector{1});
    EXPECT_TRUE(GroupsOf(ConditionInfo::Category::Status).empty());
    condition.OnTrigger(Trigger::SkillCount, std::vector{2});
    EXPECT_EQ(GroupsOf(ConditionInfo::Category::Status), (std::vector{51}));
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 200);

    // The identity is read after the setters have run, since they build it.
    const int slot = buff->uniqueBit;
    // Switching the slot off mutes the buff, and switching it on brings 200 back with no further
    // trigger.
    condition.ChangeAbilityIsActive(false, slot, true);
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);
    condition.ChangeAbilityIsActive(true, slot, false);
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 200);

    // Given a slot instead of a kind, `Release` clears the condition in force as well as the
    // listed buff and anti ability, so nothing from that slot can fire again.
    condition.Release(slot);
    EXPECT_TRUE(GroupsOf(ConditionInfo::Category::Status).empty());
    EXPECT_TRUE(condition.GetConditionContents().empty());
    EXPECT_TRUE(condition.GetAntiContents().empty());
    EXPECT_EQ(condition.GetGuardContents().size(), 1u);
    EXPECT_EQ(condition.GetGuardContents()[0], other);
}

TEST_F(ConditionContainer, TheChangeStampMovesWithEveryChangeAndStandsForQueries) {
    PutCondition(90081, ConditionKind::AttackUp, 81, 2, 2);
    const auto laps = PutBuffAbility(92081, 90081, 2, Trigger::SkillCount, {2});
    const auto anti = PutAbility(92082, Kind::Anti, Trigger::Always, "10", {2, 0, 0, 0, -1, 2});
    const auto guard = PutAbility(92083, Kind::Guard, Trigger::Always, "10", {2, 0, 0, 0, -1, 32});
    PutCondition(90082, ConditionKind::DefUp, 82, 2, 2);
    PutBuffSkill(91081, 90082, 3);
    const auto skill = SkillContentOf(91081);
    // The first change fills this in and later ones read it, so the list must run in its written
    // order.
    Condition::Ability buff;
    // Every entry runs on the state the ones before it left. The count of 1 doesn't reach the
    // buff's threshold of 2, yet the stamp must still move, because the stored count has changed.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a buff added", [&] { buff = condition.AddConditionInfo(nullptr, laps, 0, false, false, 1); }},
        {"an anti ability added", [&] { condition.AddAntiInfo(nullptr, anti, 2, false); }},
        {"a guard ability added", [&] { condition.AddGuardInfo(nullptr, guard, false); }},
        {"a support ability added", [&] { condition.AddSupportInfo(nullptr, AttackSupport(92084, 2, 10), false); }},
        {"a skill's condition added", [&] { condition.AddSkillInfo(skill, false); }},
        {"a trigger's count", [&] { condition.OnTrigger(Trigger::SkillCount, std::vector{1}); }},
        {"a turn counted down", [&] { condition.OnEndTurn(); }},
        {"a parameter switched off", [&] { buff->ChengeIsActive(false); }},
        {"a slot switched on", [&] { condition.ChangeAbilityIsActive(true, buff->uniqueBit, false); }},
        {"a content's turns", [&] { skill->SetRemainingTurn(5); }},
        {"a kind released", [&] { condition.Release(ConditionKind::AttackUp); }},
        {"a slot released", [&] { condition.Release(buff->uniqueBit); }},
        {"invasion effects cleared", [&] { condition.ClearInvationEffect(); }},
        {"everything reset", [&] { condition.Reset(true); }},
    };
    for (const auto& [what, change] : changes) {
        // The stamp belongs to the class, not to one container. The check asks for a different
        // value, not for a larger one.
        const uint64_t before = Condition::changeStamp();
        change();
        EXPECT_NE(Condition::changeStamp(), before) << what;
    }

    // The reset emptied the container, so this support alone makes 110. Had the earlier 10 percent
    // support survived, the value would be higher.
    condition.AddSupportInfo(nullptr, AttackSupport(92085, 2, 10), false);
    // Taken after the addition, so what follows must leave it alone. Building a `Survey` and
    // asking it counts as reading too.
    const uint64_t still = Condition::changeStamp();
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 110);
    EXPECT_TRUE(condition.isInvested(ConditionKind::AttackUp));
    Condition::Survey survey(condition);
    EXPECT_TRUE(survey.isInvested(ConditionKind::AttackUp));
    EXPECT_FALSE(condition.isDebuff());
    EXPECT_EQ(Condition::changeStamp(), still);
}

TEST_F(ConditionContainer, AnnouncementsAreQueuedOnceAndHandedOverInOrder) {
    PutCondition(90061, ConditionKind::NewParalysed, 61, 1, -1);
    const auto first = condition.AddSupportInfo(nullptr, AttackSupport(93061, 2, 10), true);
    // The `true` above has already queued this content, so adding it by hand is a duplicate and
    // must not announce it twice.
    condition.AddContentPlayList(first);
    const auto second = condition.AddGuardInfo(
        nullptr, PutAbility(93062, Kind::Guard, Trigger::Always, "10", {2, 0, 0, 0, -1, 32}), true);
    // This content is created but never added to the container, and the list is expected to leave
    // it out.
    condition.AddContentPlayList(condition.CreateAbilityInfo(nullptr, PutBuffAbility(93063, 90061, 2), 0, false, 0, 1));
    EXPECT_EQ(condition.GetContentPlayList(), (Condition::ContentList{first, second}));

    // The queue moves over to the waiting list in the same order and is left empty. `Reset` then
    // clears the supports but keeps the waiting announcements, so they can still be shown.
    condition.RegistAbilityPlay();
    EXPECT_TRUE(condition.GetContentPlayList().empty());
    EXPECT_EQ(condition.GetWaitAbilityContentPlay(), (Condition::ContentList{first, second}));
    EXPECT_TRUE(condition.IsWaitAbilityContent());
    condition.Reset(true);
    EXPECT_EQ(condition.GetWaitAbilityContentPlay().size(), 2u);
    EXPECT_TRUE(condition.GetSupportContents().empty());
}

TEST_F(ConditionContainer, InvasionEffectsKeepADormantAbilityApart) {
    const auto sleep = PutAbility(93071, Kind::Sleep, Trigger::TrunEnd, "10",
                                  {int(AbilityDivision::HP), 2, int(AbilityRange::Own), 0});
    // One call sorts by kind: the dormant ability goes to the sleep list, and the support goes to
    // the invasion list, where it raises attack by 10 percent. Clearing the invasion effects
    // therefore leaves the dormant one in place.
    condition.AddInvationEffectInfo(sleep, false);
    condition.AddInvationEffectInfo(AttackSupport(93072, 2, 10), false);
    EXPECT_EQ(condition.GetSleepContents().size(), 1u);
    EXPECT_EQ(condition.GetInvationContents().size(), 1u);
    EXPECT_FLOAT_EQ(condition.GetValue(Param::Atk, 100), 110);
    condition.ClearInvationEffect();
    EXPECT_EQ(condition.GetSleepContents().size(), 1u);
    EXPECT_TRUE(condition.GetInvationContents().empty());
}

TEST_F(ConditionContainer, MissingRecordsAddNothing) {
    // A missing ability yields an empty result and no entry. Several calls also ask for an
    // announcement, so the waiting check shows that nothing was queued either.
    EXPECT_FALSE(condition.AddConditionInfo(nullptr, nullptr, 0, false, false, 1));
    EXPECT_FALSE(condition.AddAntiInfo(nullptr, nullptr, -1, true));
    EXPECT_FALSE(condition.AddSupportInfo(nullptr, nullptr, true));
    EXPECT_FALSE(condition.AddGuardInfo(nullptr, nullptr, true));
    EXPECT_FALSE(condition.AddSleepContent(nullptr, nullptr, true));
    EXPECT_FALSE(condition.AddInvationEffectInfo(nullptr, true));
    condition.AddPvPAreaEffectInfo(nullptr, true, 1);
    condition.AddSkillInfo(nullptr, false);
    condition.RegisterConditionInfo(nullptr, nullptr, 0, true, 0, 1);
    condition.RegisterSwapingMotionConditionInfo(nullptr, nullptr, 0, true, 0, 1);
    EXPECT_TRUE(condition.GetConditionContents().empty() && condition.GetSupportContents().empty() &&
                condition.GetSleepContents().empty() && condition.GetPvPContents().empty());
    EXPECT_FALSE(condition.IsWaitAbilityContent());
    EXPECT_EQ(condition.GetValue(Param::Atk, 100), 100);
}

TEST_F(ConditionContainer, ConditionsInForceSurviveTheSnapshot) {
    PutCondition(90081, ConditionKind::AttackUp, 81, 2, 1.5f);
    PutCondition(90082, ConditionKind::DefUp, 82, 1, 20);
    PutBuffSkill(91081, 90081, 4);
    const auto ability = PutBuffAbility(92081, 90082, 3, Trigger::NormalAttack);
    auto skill = SkillContentOf(91081);
    // The turn is counted on the skill content before it is added, so the snapshot must carry 3 of
    // its 4 turns and can't simply be rebuilt from the skill record.
    skill->OnEndTurn();
    skill->RestoreOwnerID(123);
    condition.AddSkillInfo(skill, false);
    condition.AddConditionInfo(nullptr, ability, 0, false, false, 1);
    condition.ApplySleepBuffContents(Trigger::NormalAttack);

    // `false` exports conditions from skills and `true` those from abilities, and each kind has
    // its own import call. A line starts with the id and the turns left.
    const auto skills = condition.ExportActive(false);
    const auto abilities = condition.ExportActive(true);
    EXPECT_EQ(skills, (std::vector<std::string>{"91081/3/123/1"}));
    EXPECT_EQ(abilities, (std::vector<std::string>{"92081/3/False/0/-1/1"}));
    EXPECT_EQ(condition.ExportCondition(), (std::vector<std::string>{"92081/3/False/0/-1/1"}));
    EXPECT_EQ(condition.ExportAwaking(), "");

    // The lines carry ids and state, not the records, so restoring works only while master data
    // still holds the same skills and abilities.
    Condition restored;
    for (const std::string& line : skills) {
        restored.ImportSkillActive(line);
    }
    for (const std::string& line : abilities) {
        restored.ImportAbilityActive(line);
    }
    // Exporting again must give the same text. The values prove that the effects are back too: 100
    // * 1.5 is 150, and 100 + 20 is 120.
    EXPECT_EQ(restored.ExportActive(false), skills);
    EXPECT_EQ(restored.ExportActive(true), abilities);
    EXPECT_EQ(restored.GetValue(Param::Atk, 100), 150);
    EXPECT_EQ(restored.GetValue(Param::Def, 100), 120);
    EXPECT_EQ(restored.GetActiveContents().at(ConditionInfo::Category::Status).at(81)->ownerID(), 123);
}

TEST_F(ConditionContainer, SnapshotLinesThatNoLongerFitAreSkipped) {
    PutCondition(90091, ConditionKind::AttackUp, 91, 2, 1.5f);
    PutBuffSkill(91091, 90091, 4);
    PutBuffAbility(92091, 90091, 3);
    // In turn: an empty line, one without turns, an id that is no number, an unknown id, and turns
    // that are no number.
    for (const char* line : {"", "91091", "abc/2", "999999/2/0/1", "91091/x/0/1"}) {
        condition.ImportSkillActive(line);
    }
    // The last two have a known id but lack the third field or hold a word there that is neither
    // True nor False. Both ability imports must refuse the same lines.
    for (const char* line : {"", "92999/3/True", "abc/3/True", "92091/3", "92091/3/maybe"}) {
        condition.ImportAbilityActive(line);
        condition.ImportSwapingMotionAbilityActive(line);
    }
    condition.ImportAwakeSkill("999999/4");
    // A good line after the bad ones still loads, and its 2 turns win over the skill's own 4.
    condition.ImportSkillActive("91091/2/7/0.5");
    EXPECT_EQ(condition.ExportActive(false), (std::vector<std::string>{"91091/2/7/0.5"}));
    EXPECT_TRUE(condition.ExportActive(true).empty());
}

TEST_F(ConditionContainer, OutsideBattleAUnitsSupportsShowAsItsBonuses) {
    PutAbility(93091, Kind::Multiple, Trigger::Always, "40004", {40001});
    CharaParam unit(std::make_shared<PlayerUnitInfo>(7, 1, 1));
    // The second ability isn't put here, so it has to be in the fixture's master data already.
    unit.abilityInfos = {MasterData().GetAbilityInfo(93091), MasterData().GetAbilityInfo(40002)};
    const ParameterBoost boost = BoostParamGenerator::CreateSupportAbilityBoost(unit);
    // The percentage is taken from the unit's own value and cut to a whole number, so 15 percent
    // of 1010 would count as 151. The base is printed on failure because it comes from the unit's
    // data.
    EXPECT_EQ(boost.hpBonus, int(unit.hp() * 15 / 100)) << unit.hp();
    EXPECT_EQ(boost.brdBonus, 4);
    EXPECT_EQ(boost.atkBonus, int(unit.atk() * 12 / 100)) << unit.atk();
    EXPECT_EQ(boost.defBonus, 0);
}

} // namespace
} // namespace drevan
