#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/game_status.h"
#include "battle/story_battle_fixture.h"
#include "data/run/scene_names.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_scenes.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

#include <gmock/gmock.h>

#include <set>

namespace drevan {
namespace {

using enum PartyPosType;
using State = BattleManager::State;

/// The result's damage report against the battle's own counter of the player's damage.
class ReportedDamage : public StoryBattleFixture {
protected:
    static GameStatus& status() { return *battle().BattleGameStatus(); }
    static bool IsPlayersTurn() {
        return BattleManager::IsExist() && battle().CurrentState() == State::PlayerControl &&
               status().side == PlayerSide::First && battle().IsOnStagePlayerUI();
    }
    static bool IsOver() { return SceneNames::IsScene(SceneNames::Result); }

    /// The units that stood in the front row at some time, by their own id: a unit behind it deals no damage.
    std::set<int> fronted;
    int shifts = 0;
    int skills = 0;

    void NoteFront() {
        for (const PartyPosType place : {Leader, Left, Right}) {
            if (const auto unit = battle().charaManager()->GetExchangedCharaByPosType(place, PlayerSide::First)) {
                fronted.insert(unit->charaParam->unitInfo->unitId);
            }
        }
    }

    /// While the battle runs: it ends by handing over to the result scene, and goes before that scene comes.
    static bool InControl() { return BattleManager::IsExist() && battle().CurrentState() == State::PlayerControl; }
    static bool IsGone() { return IsOver() || !BattleManager::IsExist(); }

    /// One turn as a player plays it: every other turn a shift at the left, in the first a skill of the leader's
    /// filled gauge, then every AP on the aimed enemy, and the turn ended.
    void PlayTurn(int turn) {
        BattleManager& manager = battle();
        if (turn % 2 == 0) {
            shifts += manager.OnShift(Left, manager.targetEnemyPosType(), -1) ? 1 : 0;
            StepUntil([] { return IsGone() || InControl(); });
        }
        NoteFront();
        const auto leader = manager.charaManager()->GetExchangedCharaByPosType(Leader, PlayerSide::First);
        if (turn == 1 && leader) {
            leader->charaStatus()->SetSp(leader->charaStatus()->spMax());
            if (manager.OnSkill(Leader, manager.targetEnemyPosType(), -1)) {
                ++skills;
                StepUntil([] { return IsGone() || battle().CurrentState() == State::PlayerSkill; });
                StepUntil([] { return IsGone() || battle().CurrentState() != State::PlayerSkill; });
            }
        }
        for (int tries = 0; tries < 40 && InControl(); ++tries) {
            for (const PartyPosType place : {Leader, Left, Right}) {
                battle().OnAttack(place, battle().targetEnemyPosType(), -1);
            }
            engine.Step();
        }
        StepUntil([] {
            if (IsGone()) {
                return true;
            }
            if (InControl() && status().side == PlayerSide::First) {
                battle().OnEndTurn();
            }
            return !InControl() || status().side != PlayerSide::First;
        });
    }
};

TEST_F(ReportedDamage, EveryHitOfShiftsSkillsWavesAndAResumeIsInTheReportAsInTheCounter) {
    LogIn("ranked");
    OpenStoryBattle(0);
    ASSERT_GT(status().maxSessionIndex, 0) << "the quest has a second wave";
    bool resumed = false;
    for (int turn = 0; !IsOver(); ++turn) {
        ASSERT_LT(turn, 40) << "the battle does not end";
        StepUntil([] { return IsOver() || IsPlayersTurn(); });
        if (IsOver()) {
            break;
        }
        if (status().sessionIndex > 0 && !resumed) {
            // A client killed in the second wave comes back to its last snapshot, with what was dealt before it.
            const int64_t before = CurrentBattle().totalDamage();
            ASSERT_GT(before, 0);
            battle().SaveBattleMilestone();
            SceneHub().OnChangeScene(SceneNames::BattleMain, SceneNames::BattleStandby);
            StepUntil([] { return IsPlayersTurn(); });
            ASSERT_EQ(CurrentBattle().totalDamage(), before);
            resumed = true;
        }
        PlayTurn(turn);
    }
    ASSERT_TRUE(resumed);
    EXPECT_EQ(std::pair(shifts, skills), std::pair(2, 1));
    ASSERT_TRUE(BattleHub().battleClearData);
    const BattleClearData& report = *BattleHub().battleClearData;
    EXPECT_EQ(report.GetPlayerTotalDamage(), CurrentBattle().totalDamage());
    EXPECT_GT(report.GetPlayerTotalDamage(), 0);
    // Each unit that stood in front has its share, and one that never did has none.
    for (const CharaBattleRecord& record : report.GetPlayerRecord()) {
        EXPECT_EQ(record.atkDamage() > 0, fronted.contains(record.unitID())) << "unit " << record.unitID();
    }
}

} // namespace
} // namespace drevan
