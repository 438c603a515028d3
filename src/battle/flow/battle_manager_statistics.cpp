// What a won battle tells the trophies and the achievements.

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/achievement_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/quest_trophy_manager.h"
#include "battle/rules/game_status.h"
#include "battle/rules/statistics_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

// Hands the battle's counts to the trophy manager one condition at a time. It reads the finished
// statistics and changes none of them, so it belongs after the last count has been made.
void BattleManager::StatisticsUpdateTrophy() {
    using Condition = QuestTrophyInfo::Condition;
    const StatisticsData& stats = *_statisticsData;
    const PlayerStatus& player = *_gameStatus->GetPlayerStatus(PlayerSide::First);
    const auto& units = _charaManager->GetActors(PlayerSide::First);
    QuestTrophyManager& trophies = *_questTrophyManager;
    const auto feed = [&trophies](Condition kind, std::vector<int> values) { trophies.OnTrigger(kind, values); };

    feed(Condition::FirstCleared, {stats.ClearCount});
    feed(Condition::SkillCount, {stats.SkillCount});
    feed(Condition::BreakCount, {stats.BreakCount});
    feed(Condition::ShiftCount, {stats.ShiftCount});
    // Cut down to a whole percent: a ratio of 0.999 gives 99, and 100 needs full HP.
    feed(Condition::HPRatio, {int(player.GetTotalHpRatio() * 100.0f)});
    feed(Condition::OverKillCount, {stats.OverkillCount});
    feed(Condition::SkillFinish, {stats.IsSkillFinish});
    feed(Condition::OverKillFinish, {stats.IsOverkillFinish});
    feed(Condition::RushFinish, {stats.IsRushFinish});
    feed(Condition::MaxChain, {stats.MaxChain});
    // Turn counts from zero, so a win in the third turn has 2 stored and reports 3.
    feed(Condition::ClearTurn, {stats.Turn + 1});

    // The four lists go out under the same condition, LimitedParty, so the first element tells
    // which trait the rest describes. Units add their values behind it.
    std::vector<int> groups{QuestTrophyManager::CharaGroup};
    std::vector<int> attributes{QuestTrophyManager::Attribute};
    std::vector<int> kinds{QuestTrophyManager::Kind};
    std::vector<int> affiliations{QuestTrophyManager::Affiliations};
    std::vector<int> rarities;
    for (const Ref<BattleActor>& unit : units) {
        groups.push_back(unit->CharacterGroup());
        attributes.push_back(int(unit->ActorAttribute()));
        kinds.push_back(int(unit->Kind()));
        // A unit may have several affiliations or none, so this list's length says nothing about
        // the number of units.
        for (const Affiliation affiliation : unit->charaParam->masterInfo->affiliations) {
            affiliations.push_back(int(affiliation));
        }
        rarities.push_back(int(unit->charaParam->rarity()));
    }
    feed(Condition::LimitedParty, groups);
    feed(Condition::LimitedParty, attributes);
    feed(Condition::LimitedParty, kinds);
    feed(Condition::LimitedParty, affiliations);
    // One less than the roster's size: a party of six reports 5.
    feed(Condition::ActorCount, {int(units.size()) - 1});
    feed(Condition::LimitedRarityParty, rarities);
    feed(Condition::BreakedCount, {stats.BreakedCount});
    feed(Condition::ShiftMemory, {player.shiftGauge()});
}

// Gives this battle's share of an achievement: a count for the totals, 1 or 0 for a condition met
// at the clear. Zero also stands for kinds it does not handle, and GetStatisticsAchievement drops
// it.
int64_t BattleManager::GetAchievementValue(const AchievementInfo& info) const {
    const StatisticsData& stats = *_statisticsData;
    const PlayerStatus& player = *_gameStatus->GetPlayerStatus(PlayerSide::First);
    using enum AchievementInfo::ConditionType;
    // The other kinds are not counted by a battle.
    switch (AchievementInfo::ConditionType(info.conditionType)) {
    case Skill_Total: return stats.SkillCount;
    case Break_Total: return stats.BreakCount;
    case Critical_Total: return stats.CriticalCount;
    case OverKill_Total: return stats.OverkillCount;
    case Shift_Total: return stats.ShiftCount;
    case ConditionChange_Total:
        // A kind that the counts do not cover counts nothing.
        return info.parameters2.size() > 1 ? stats.ConditionChangeCount(int(info.parameters2[1])) : 0;
    // Allows one turn per wave on average. With three waves, turn 2, the third counted from zero,
    // gives 1 and turn 3 gives 0.
    case OneTurnKillAll_Clear: return _gameStatus->turn < int(CurrentBattle().sessionSettingList.size()) ? 1 : 0;
    // Compares the totals themselves, so one lost point is enough for 0, with no rounding as in
    // the trophies' percent.
    case HpMax_Clear: return player.GetTotalHp() == player.GetTotalHpMax() ? 1 : 0;
    case DontUseSkill_Clear: return stats.SkillCount == 0 ? 1 : 0;
    case TotalDamage_Clear: return stats.TotalDamage;
    default: return 0;
    }
}

// Returns pairs of achievement id and value in the order of the ids given. Unknown ids and values
// of zero are left out, so the result can be shorter than the input, and a repeated id appears
// twice.
std::vector<std::pair<int, int64_t>> BattleManager::GetStatisticsAchievement(const std::vector<int>& ids) const {
    std::vector<std::pair<int, int64_t>> values;
    for (const int id : ids) {
        const auto info = MasterData().Part<AchievementTables>().GetAchievementInfo(id);
        if (!info) {
            continue;
        }
        if (const int64_t value = GetAchievementValue(*info); value > 0) {
            values.emplace_back(info->id, value);
        }
    }
    return values;
}

} // namespace drevan
