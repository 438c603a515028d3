/*
 * Drives the battle AI through a scripted unit, from the bytes of an action up to the shipped
 * sample patterns. Small builders assemble patterns in memory; a controller is given a unit and a
 * pattern, and PlayTurn loops over it the way a battle would, feeding results back into the unit
 * so that the next choice sees them. Transition rules are also checked directly through
 * GetNextStateId. Random::Script replaces the random draws with a fixed place between 0 and 1,
 * which makes weighted choices predictable. The asset tests at the end run the same loop on
 * patterns that come through the AIDataManager.
 */
#include "assets/asset_server_fixture.h"
#include "battle/ai/ai_data_manager.h"
#include "battle/ai/ai_pattern_controller.h"
#include "battle/ai/ai_transitions.h"
#include "engine/core/build_info.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "shell/shared_objects_battle_managers.h"

namespace drevan::AIPattern {
namespace {

using testing::ElementsAre;
using Entry = AIPatternTransit::Transit;

// The fields are the knobs a test turns between steps; a controller sees the change at its next
// query. One flag, skillReady, opens and seals both skills and sub-actions, and its bool becomes a
// meter of 0 or 1. A unit in front belongs to group 7 and one behind to group 8, which the group
// conditions below rely on.
struct FakeChara : IAIPatternChara {
    float hp = 1;
    int turn = 1;
    bool skillReady = false;
    bool canShift = false;
    bool front = true;
    UnitKind kind = UnitKind::Drevan;
    Actors hostile;
    const FakeChara* behind = nullptr;

    float HpRatio() const override { return hp; }
    int Turn() const override { return turn; }
    int ShiftMemory() const override { return canShift; }
    float SkillMeter() const override { return skillReady; }
    float BreakRatio() const override { return 1; }
    std::string Name() const override { return "fake"; }
    TargetRule DefaultAI() const override { return TargetRule::LowHP; }
    bool IsSkillSeal() const override { return !skillReady; }
    bool IsSubActionSeal() const override { return !skillReady; }
    int AIID() const override { return 1; }
    int CharacterGroup() const override { return front ? 7 : 8; }
    int ReactiveType() const override { return 0; }
    int PartyPosType() const override { return 1; }
    Actors AllActors() const override { return {this}; }
    Actors AllyTeamActors() const override { return {this}; }
    Actors HostileTeamActors() const override { return hostile; }
    const IAIPatternChara* BacksideActor() const override { return behind; }
    bool IsAlive() const override { return hp > 0; }
    // Part 2 is the one living part, so a condition on any other index must fail.
    bool IsAliveParts(int partsIndex) const override { return partsIndex == 2; }
    bool IsPlayMode(BattleMode mode) const override { return mode == BattleMode::Quest; }
    bool IsBreak() const override { return false; }
    bool IsSkill() const override { return skillReady; }
    bool IsSubAction() const override { return skillReady; }
    bool IsShift() const override { return canShift; }
    bool IsFront() const override { return front; }
    bool IsAwake() const override { return false; }
    bool IsKind(UnitKind other) const override { return kind == other; }
    bool IsCondition(ConditionKind) const override { return false; }
    int Ap() const override { return 3; }
    int RemainAttachmentBreak() const override { return 0; }
};

// What number means depends on the transit's type: a percentage, a divisor, a group, a part index,
// or the weight of a random choice.
Entry If(int number, int state) {
    return {TransitCondition::If, number, state};
}

Entry Else(int state) {
    return {TransitCondition::Else, 0, state};
}

AIPatternData Does(AIAction action, uint8_t weight = 1) {
    return {.m_SelectType = {weight}, .m_Data = {.m_Action = action}};
}

// The id is what the entries of other states point at. The transit type stays at its default, the
// random choice, so a single entry If(1, 2) holds the whole weight and leads to state 2 whatever
// is drawn.
AIPatternDataList State(int id, StateType type, std::vector<AIPatternData> subs, std::vector<Entry> next = {}) {
    return {.m_SeqId = id, .m_AIPattenData = std::move(subs), .m_StateType = type, .m_Transit = {.m_Next = next}};
}

std::shared_ptr<const AIPatternList> Pattern(std::vector<AIPatternDataList> states) {
    return std::make_shared<AIPatternList>(AIPatternList{1, std::move(states)});
}

/// Plays a turn as the unit's driver does, and answers what was done. Skills are given by their first id.
std::vector<std::string> PlayTurn(AIPatternController& ai, FakeChara& chara) {
    std::vector<std::string> done;
    int ap = 3;
    // The loop goes on without action points while a skill is awaited or a reservation is pending,
    // because neither costs points. Fifty passes are far more than a turn here needs, so reaching
    // them means that the pattern is going round in circles.
    for (int steps = 0; !ai.IsAttr(AttrBit::TurnEnd) && (ap > 0 || ai.IsWaitUseSkill() || ai.IsReserve()); ++steps) {
        if (steps == 50) {
            ADD_FAILURE() << "the turn does not end";
            break;
        }
        // Applying a reservation changes the state, so the pass starts over and the end conditions
        // are checked again before an action is asked for.
        if (ai.UpdateReserveState()) {
            continue;
        }
        const AIAction action = ai.GetAction();
        const bool isSkill = action == AIAction::Skill || action == AIAction::SubAction;
        if (action != AIAction::TurnEnd) {
            done.push_back(ai.IsOverrideSkill() ? std::to_string(ai.GetSkillIds()[0]) : EnumName(action));
        }
        // The bool counts as 0 or 1: a normal attack costs one of the three points and everything
        // else is free. The line after it uses up the shift in the same manner.
        ap -= action == AIAction::NormalAttack;
        chara.canShift &= action != AIAction::ShiftAttack;
        if (isSkill) {
            ai.IncrementSkillCount();
            chara.skillReady = false;
        }
        // After a skill the next state is left as a reservation, which the top of the loop picks
        // up. Any other action moves the state on at once.
        ai.OnFinishAction(isSkill);
        if (!isSkill) {
            ai.UpdateState();
        }
    }
    // Without the reset the turn-end mark would still stand when the next turn begins, and the
    // loop above would not run at all.
    ai.ResetAttr();
    ++chara.turn;
    return done;
}

TEST(AIActionData, ViewsShareLittleEndianBytes) {
    // 770 is 0x0302, so its low bytes read 2 and 3, the two attack counts. 184484098 is
    // 0x0AFF0102: from the lowest byte up that gives 2 uses, motion 1, 0xFF as a signed -1, and
    // 10, which is the second skill id.
    const auto data = FromJson<ActionData>(R"({"int0": 770, "int1": 184484098, "int3": 0})");
    EXPECT_EQ(std::pair(data.GetAttackCountMin(), data.GetAttackCountMax()), std::pair(2, 3));
    EXPECT_EQ(data.GetMaxUse(), 2);
    EXPECT_EQ(data.GetSkillMotionIndex(), 1);
    EXPECT_EQ(int(data.GetSkillSpComsumption()), -1);
    EXPECT_THAT(data.GetMultiSkillId(), ElementsAre(770, 10));
    ActionData skill;
    skill.Write(ActionData::skillId, 12);
    skill.Write(ActionData::multiSkillId(2), 40);
    EXPECT_THAT(skill.GetMultiSkillId(), ElementsAre(12, 40));
}

TEST(AITransitions, ChooseTheTightestBoundThatHolds) {
    // The three hostile units differ in one way each: a third of its health left, dead, and alive
    // but in reserve. Where a row counts the hostile team, its result shows which of them took
    // part.
    FakeChara chara, hurt, dead, reserve;
    chara.turn = 6;
    chara.behind = &dead;
    hurt.hp = 1.0f / 3;
    dead.hp = 0;
    reserve.hp = 0.1f;
    reserve.front = false;
    chara.hostile = {&hurt, &dead, &reserve};
    using enum TransitType;
    using enum CompType;
    // Full health is above 50 and 80 but not above 100, so 80 wins as the closest bound. On turn 6
    // the divisors 2 and 3 leave no remainder, 4 does, and 0 is passed over. An Else listed first
    // still gives way to an If that holds. The dead unit behind leads to Else although 0 is below
    // 50. The hurt unit's 33.3 percent fits 34 but not 33, and the reserve's 10 percent does not
    // count.
    const struct {
        AIPatternTransit transit;
        int expected;
    } cases[] = {
        {{HpRatio, GreaterThan, {If(50, 3), If(80, 4), If(100, 5)}}, 4},
        {{HpRatio, LessThan, {If(100, 3)}}, -1},
        {{Turn, Surplus, {If(0, 1), If(2, 2), If(3, 3), If(4, 4)}}, 3},
        {{IsSkill, NotEquals, {If(0, 7), If(1, 8)}}, 8},
        {{IsAliveParts, Equals, {Else(2), If(0, 1), If(2, 3)}}, 3},
        {{BacksideHpRatio, LessThan, {If(50, 1), Else(2)}}, 2},
        {{AnyOneHpRatio, LessThanEquals, {If(90, 1), If(34, 2), If(33, 3)}}, 2},
        {{AnyOneIsAlive, Equals, {If(9, 1), If(8, 2)}}, 2},
        {{EveryOneIsDrevan, Equals, {If(1, 1), If(2, 2), If(3, 3)}}, 1},
        {{Percent, Equals, {If(0, 1)}}, -1},
        {{TransitType(77), Equals, {Else(1)}}, -1},
    };
    // The binding copies each row, so setting the filter leaves the constant table untouched.
    for (auto [transit, expected] : cases) {
        transit.SetTeamFilter(TeamFilter::Hostile);
        EXPECT_EQ(GetNextStateId(chara, true, transit), expected) << EnumName(transit.m_Type);
    }
}

TEST(AITransitions, PercentMeansWeightsForAStateAndThresholdsForASubState) {
    // As weights, 30 and 60 make 90, so the first entry covers places up to a third: 0.32 falls
    // inside and 0.34 outside. As thresholds they are plain percentages: 29.5 is under 30, 32 is
    // under 60, and 60.5 is past both, which gives -1.
    const AIPatternTransit transit{.m_Next = {If(30, 2), If(60, 5)}};
    for (const auto [place, main, sub] : {std::tuple(0.295f, 2, 2), {0.32f, 2, 5}, {0.34f, 5, 5}, {0.605f, 5, -1}}) {
        const Random::Script draws([place] { return place; });
        EXPECT_EQ(GetNextStateId(FakeChara(), true, transit), main) << place;
        EXPECT_EQ(GetNextStateId(FakeChara(), false, transit), sub) << place;
    }
}

TEST(AIController, RollsByWeightAmongWhatTheUnitCanDo) {
    using enum AIAction;
    // Skill and shift attack drop out because the unit can do neither, and the zero weight adds
    // nothing. That leaves 3 for the attack and 1 for the turn end, a border at 0.75.
    const auto pattern =
        Pattern({State(1, StateType::Init,
                       {Does(Skill, 9), Does(NormalAttack, 3), Does(NotUse_03, 0), Does(ShiftAttack), Does(TurnEnd)})});
    FakeChara chara;
    for (const auto [place, action] : {std::pair(0.0f, NormalAttack), {0.74f, NormalAttack}, {0.76f, TurnEnd}}) {
        const Random::Script draws([place] { return place; });
        EXPECT_EQ(AIPatternController(chara, pattern).GetAction(), action);
    }
}

TEST(AIController, ALimitedSkillStaysUsedUpAfterAResume) {
    AIPatternData limited = Does(AIAction::Skill);
    limited.m_Data.m_ComParam.Write(ActionData::maxUse, 2);
    // With this spType the skill can be chosen although skillReady is false, so the use limit
    // alone decides when it stops.
    limited.m_Data.m_ComParam.Write(ActionData::spType, 1);
    const auto pattern = Pattern(
        {State(1, StateType::Init, {limited}, {If(1, 2)}), State(2, StateType::None, {Does(AIAction::TurnEnd)})});
    FakeChara chara;
    AIPatternController before(chara, pattern);
    EXPECT_THAT(PlayTurn(before, chara), ElementsAre("Skill"));

    AIPatternController after(chara, pattern);
    // Going through JSON shows that the use count survives being saved. The first controller spent
    // one of the two uses, so the resumed one has a single skill left and its second turn stays
    // empty.
    after.Restore(FromJson<AIMilestone>(ToJson(before.Milestone())));
    EXPECT_THAT(PlayTurn(after, chara), ElementsAre("Skill"));
    EXPECT_THAT(PlayTurn(after, chara), ElementsAre());
}

TEST(AIController, AReservationWinsAndATransitSubStateLeavesEarly) {
    // A transit sub-state holds no action, just a way out. Read as a threshold, 100 covers the
    // whole range, so state 3 is the certain target.
    AIPatternData exit{.m_SubStateType = {SubStateKind::Transit}, .m_Transit = {.m_Next = {If(100, 3)}}};
    const auto pattern = Pattern({State(1, StateType::Init, {Does(AIAction::NormalAttack)}, {If(1, 3)}),
                                  State(2, StateType::Skill, {exit, Does(AIAction::Skill)}),
                                  State(3, StateType::None, {Does(AIAction::TurnEnd)})});
    FakeChara chara;
    AIPatternController ai(chara, pattern);
    // Neither call may leave a reservation: the unit already is in the initial state, and its
    // skill is not ready.
    ai.OnReserveInitState();
    ai.OnReserveSkillState();
    EXPECT_FALSE(ai.IsReserve());

    chara.skillReady = true;
    // The finished attack makes the move to state 3 due, and the reservation comes after it.
    // UpdateState has to take the reserved skill state first.
    ai.OnFinishAction(false);
    ai.OnReserveSkillState();
    ai.UpdateState();
    EXPECT_EQ(ai.GetAction(), AIAction::Skill);
    EXPECT_TRUE(ai.UpdateSubState());
    EXPECT_TRUE(ai.IsState(3));
}

TEST(AIController, NoBrokenPatternKeepsATurnFromEnding) {
    using enum StateType;
    const AIPatternData attack = Does(AIAction::NormalAttack);
    AIPatternDataList badComparison = State(1, Init, {attack}, {If(1, 1)});
    badComparison.m_Transit.m_Type = TransitType::Turn;
    badComparison.m_Transit.m_Comp = CompType(7);
    // In order: no states at all, a target that does not exist, a switch state leading to itself,
    // two empty states leading to each other, a zero weight, and a comparison value that cannot be
    // evaluated. Any of them could loop for ever or leave nothing to choose.
    const std::vector<AIPatternDataList> cases[] = {
        {},
        {State(1, Init, {attack}, {If(1, 9)})},
        {State(1, Init, {attack}, {If(1, 2)}), State(2, Switch, {}, {If(1, 2)})},
        {State(1, Init, {}, {If(1, 2)}), State(2, None, {}, {If(1, 3)}), State(3, None, {}, {If(1, 2)})},
        {State(1, Init, {Does(AIAction::TurnEnd)}, {If(0, 1)})},
        {badComparison},
    };
    for (const auto& states : cases) {
        FakeChara chara;
        AIPatternController ai(chara, Pattern(states));
        for (int turn = 0; turn < 3; ++turn) {
            EXPECT_LE(PlayTurn(ai, chara).size(), 1u) << ToJson(states);
        }
    }
}

TEST(AIController, AStateLastsItsRepeatsAndAStopLeavesTheNextStateToTheUnitsNextStep) {
    AIPatternDataList repeated = State(1, StateType::Init, {Does(AIAction::NormalAttack)}, {If(1, 2)});
    // Equal bounds fix the count at two, so the state outlasts its first finished action.
    repeated.m_Repeat = {2, 2};
    const auto pattern = Pattern({repeated, State(2, StateType::None, {Does(AIAction::TurnEnd)})});
    FakeChara chara;
    AIPatternController ai(chara, pattern);
    ai.OnFinishAction(true);
    ai.UpdateState();
    EXPECT_TRUE(ai.IsState(1)) << "one of two actions";
    EXPECT_FALSE(ai.IsReserve());

    ai.OnFinishAction(true);
    EXPECT_TRUE(ai.IsReserve()) << "the next state is chosen when the reservation is applied";
    EXPECT_TRUE(ai.IsState(1));
    // This finish arrives while a reservation is still waiting. It must not queue a second move,
    // or the unit would skip past state 2.
    ai.OnFinishAction(true);
    EXPECT_TRUE(ai.UpdateReserveState());
    EXPECT_TRUE(ai.IsState(2));
    EXPECT_FALSE(ai.UpdateReserveState()) << "the second finish left nothing more pending";

    EXPECT_TRUE(ai.IsAttr(AttrBit::TurnEnd));
    ai.OnFinishAction(false);
    EXPECT_FALSE(ai.IsChangeState) << "a finished turn end does not count";
    EXPECT_TRUE(ai.IsState(2));

    // The range 1 to 3 is split into equal thirds: 0.5 * 3 is 1.5, which rounds down to 1 and
    // gives 1 + 1 = 2, while 0.99 reaches 3.
    for (const auto [place, count] : {std::pair(0.0f, 1), {0.5f, 2}, {0.99f, 3}}) {
        const Random::Script draws([place] { return place; });
        EXPECT_EQ((AIRepeat{1, 3}.GetRepeatCount()), count) << place;
    }
}

TEST(AIController, EmptyStatesArePassedUntilTheWalkComesBackWhereItBegan) {
    // The skill of state 3 is sealed, so states 2 and 3 have nothing to select.
    const auto pattern = Pattern({State(1, StateType::Init, {Does(AIAction::NormalAttack)}, {If(1, 2)}),
                                  State(2, StateType::None, {}, {If(1, 3)}),
                                  State(3, StateType::None, {Does(AIAction::Skill)}, {If(1, 2)})});
    FakeChara chara;
    AIPatternController ai(chara, pattern);
    // Kept to compare by address: the walk goes from 1 to 2 to 3 and meets 2 again, finding
    // nothing to replace this sub-state with.
    const AIPatternData* attack = ai.GetCurrentSubState();
    ai.OnFinishAction(false);
    ai.UpdateState();
    EXPECT_TRUE(ai.IsState(2));
    EXPECT_EQ(ai.GetCurrentSubState(), attack) << "the last sub-state stays";
    EXPECT_FALSE(ai.IsAttr(AttrBit::TurnEnd)) << "attacks end with the action points";

    // The count stops at 127 instead of wrapping, so a limited skill does not become available
    // again after very many uses.
    SkillCount count{.m_UseCount = 126};
    count.Increment();
    count.Increment();
    EXPECT_EQ(count.m_UseCount, 127);
}

class AIPatterns : public AssetServerFixture {
protected:
    // The order matters: files are served first, then the list that ties ids to asset names is
    // read, and after that single patterns can be loaded by id.
    void Load(const Files& files, const std::vector<int>& ids) {
        Serve(files);
        Run(manager().LoadAIIDList());
        for (const int id : ids) {
            Run(manager().LoadAIData(id));
        }
    }

    static AIDataManager& manager() { return *BattleManagersHub().aiDataManager; }
};

TEST_F(AIPatterns, BadLinesAndDamagedAssetsFallBack) {
    // The list mixes stray spaces, a tab, a carriage return, an empty line, an id that is no
    // number, a line without a name and a repeated id. Id 1 must keep its first name, while 4 and
    // 5 have no usable asset and answer with the good pattern.
    Load({{"AIID_LIST.txt", "# pack: archive=idlist\n 1 ,\tgood\r\n\nx,good\n4\n1,bad\n5,bad\n"},
          {"good.json", "// pack: archive=aidata container\n{\"m_id\": 41}"},
          {"bad.bytes", "# pack: archive=aidata\nno"}},
         {1, 4, 5});
    for (const int id : {1, 4, 5}) {
        EXPECT_EQ(manager().GetAIData(id)->m_id, 41);
    }
    // With all patterns unloaded the manager still has to hand out a playable one: three actions,
    // as many as PlayTurn gives points.
    manager().UnloadAIDataAll();
    FakeChara chara;
    AIPatternController ai(chara, manager().GetAIData(1));
    EXPECT_EQ(PlayTurn(ai, chara).size(), 3u);
}

TEST_F(AIPatterns, TheSamplesPlayAsWrittenAndAlwaysEndTheirTurn) {
    Files files;
    for (const auto& file : std::filesystem::directory_iterator(BuildInfo::SourceDirectory() / "content/battle/ai")) {
        files[file.path().filename()] = ReadFile(file.path());
    }
    const std::vector<int> ids = {0, 1, 11, 201, 202, 203, 204, 205, 301, 401};
    Load(files, ids);

    FakeChara boss;
    AIPatternController carillon(boss, manager().GetAIData(301));
    EXPECT_THAT(PlayTurn(carillon, boss), ElementsAre("NormalAttack"));
    EXPECT_THAT(PlayTurn(carillon, boss), ElementsAre("NormalAttack")) << "he has lost both claws";
    boss.hp = 0.4f;
    // An overriding skill is recorded by its id, a skill without an override by the name of its
    // action, hence the two forms in one turn.
    EXPECT_THAT(PlayTurn(carillon, boss), ElementsAre("13011", "Skill"));
    EXPECT_THAT(PlayTurn(carillon, boss), ElementsAre("NormalAttack"));

    FakeChara hero;
    hero.skillReady = true;
    AIPatternController autoPlay(hero, manager().GetAIData(1));
    EXPECT_THAT(PlayTurn(autoPlay, hero), ElementsAre("Skill", "NormalAttack", "NormalAttack", "NormalAttack"));

    for (const int id : ids) {
        // Since a missing asset is quietly replaced by another pattern, comparing the id is what
        // proves that this sample itself was loaded.
        ASSERT_EQ(manager().GetAIData(id)->m_id, id);
        FakeChara chara, partner;
        chara.behind = &partner;
        AIPatternController ai(chara, manager().GetAIData(id));
        size_t actions = 0;
        // PlayTurn advances the turn, which ends this loop after 199 turns. Health stays above
        // zero so that the unit is alive throughout, and the integer ranges give 0 or 1.
        while (chara.turn < 200) {
            chara.hp = Random::Range(0.01f, 1.0f);
            chara.skillReady = Random::Range(0, 2);
            chara.canShift = Random::Range(0, 2);
            actions += PlayTurn(ai, chara).size();
        }
        EXPECT_GT(actions, 100u) << id;
    }
}

} // namespace
} // namespace drevan::AIPattern
