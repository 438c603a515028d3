/*
 * Builds the battle parameters of a quest from the master tables. LoadQuestParam wraps
 * LoadQuestParamInternal and turns an exception into a logged warning and null. The internal part
 * walks the quest's sessions, takes the enemy group of each from the setting at the same position,
 * and creates and scales a unit for each filled slot. CanLoadQuestParam repeats the row lookups
 * without creating units, so a change to the rows that the build needs has to be made in both.
 */
#include "story/quests/master/quest_master_holder.h"

#include "battle/flow/battle_info.h"
#include "battle/rules/enemy_group_info.h"
#include "battle/rules/quest_param.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {
namespace {

/// The quest that is fought when the chosen one cannot be built.
constexpr int kFallbackQuestId = 3;

/// The product has 32 bits, and wraps.
int Percent(int value, int percent) {
    // Multiplying as unsigned makes an overflow wrap instead of being undefined. 250 at 150
    // percent gives 375, while 30000000 at 150 wraps from 4500000000 to 205032704 and gives
    // 2050327. The division drops the fraction.
    return int(uint32_t(value) * uint32_t(percent)) / 100;
}

void Scale(CharaParam& unit, const RaidBoostData& percent) {
    // Hit points are multiplied in 64 bits, so they do not wrap at 32 bits as the values that go
    // through Percent do.
    unit.SetHp(int64_t(uint64_t(unit.hp()) * uint64_t(percent.hp)) / 100);
    unit.overkillHp = Percent(unit.overkillHp, percent.hp);
    unit.SetAtk(Percent(unit.atk(), percent.atk));
    unit.SetBrk(Percent(unit.brk(), percent.bra));
    unit.SetBrd(Percent(unit.brd(), percent.brd));
    unit.SetDef(Percent(unit.def(), percent.def));
}

// The order matters for a raid boss: the boost comes first, then raidMaxHp replaces the boosted
// hit points. Its body parts get the boost alone. Units outside that case change only when their
// rank is Regular, by the session's percentages.
void ScaleForBattle(CharaParam& unit, const SessionInfo& session, const BattleInfo& battle) {
    if (unit.isBoss() && battle.IsRaid()) {
        if (!battle.raidBossParam) {
            throw Fault("the raid has no boss values");
        }
        Scale(unit, battle.raidBoost);
        unit.SetHp(battle.raidBossParam->raidMaxHp);
        for (const auto& part : unit.bodyPartInfos) {
            Scale(*part.charaParam, battle.raidBoost);
        }
    } else if (unit.enemyRank == EnemyRank::Regular) {
        Scale(unit,
              {session.factorHP, session.factorAttack, session.factorBreak, session.factorBent, session.factorDef});
    }
}

// Throws instead of returning null, with the session, table and id in the message, so the warning
// in the log names the row that was not found.
template <class T>
std::shared_ptr<const T> Need(const MasterTable<T>& table, const char* tableName, int id, int sessionId) {
    if (const auto row = table.Find(id)) {
        return row;
    }
    throw Fault(Format("session {0}: {1} has no row {2}", sessionId, tableName, id));
}

} // namespace

std::shared_ptr<QuestParam> QuestMasterHolder::LoadQuestData(int, int episode,
                                                             const std::vector<SessionSetting>& sessionSettings,
                                                             const BattleInfo& battle, const UnitTables& units) const {
    const auto param = LoadQuestParam(episode, sessionSettings, battle, units);
    return param ? param : LoadQuestParam(kFallbackQuestId, {}, battle, units);
}

std::shared_ptr<QuestParam> QuestMasterHolder::LoadQuestParam(int id,
                                                              const std::vector<SessionSetting>& sessionSettings,
                                                              const BattleInfo& battle, const UnitTables& units) const {
    try {
        return LoadQuestParamInternal(id, sessionSettings, battle, units);
    } catch (const std::exception& error) {
        Log::Warning("quest {} cannot be built: {}", id, error.what());
        return nullptr;
    }
}

bool QuestMasterHolder::CanLoadQuestParam(int id, const std::vector<SessionSetting>& sessionSettings) const {
    const auto quest = GetQuestInfo(id);
    if (!quest) {
        return false;
    }
    const std::vector<int> sessionIds = quest->GetSessionIds();
    // Settings are matched by position in the filtered list, so a quest with three sessions needs
    // at least three settings. A quest without sessions passes.
    for (size_t index = 0; index < sessionIds.size(); ++index) {
        const auto group =
            index < sessionSettings.size() ? enemyGroups.Find(sessionSettings[index].enemyGroupId) : nullptr;
        if (!sessions.Find(sessionIds[index]) || !group || !std::ranges::all_of(group->enemies, [this](int enemyId) {
                return enemyId < 0 || enemies.Find(enemyId);
            })) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<QuestParam>
QuestMasterHolder::LoadQuestParamInternal(int id, const std::vector<SessionSetting>& sessionSettings,
                                          const BattleInfo& battle, const UnitTables& units) const {
    const auto quest = GetQuestInfo(id);
    if (!quest) {
        return nullptr;
    }
    // The caller's tables are const, so the enemy table is swapped in a copy.
    UnitTables tables = units;
    tables.enemies = &enemies;
    const auto param = std::make_shared<QuestParam>();
    for (const int sessionId : quest->GetSessionIds()) {
        // Taken before emplace_back, so the first wave gets 0, which is also the position of its
        // setting.
        const int index = int(param->sessionInfos.size());
        const auto session = Need(sessions, "SessionTable", sessionId, sessionId);
        // at() throws when there are fewer settings than sessions, and LoadQuestParam then returns
        // null.
        const auto group = Need(enemyGroups, "EnemyGroupTable", sessionSettings.at(index).enemyGroupId, sessionId);
        auto& wave = param->sessionInfos.emplace_back(QuestParam::SessionInfo::CreateSessionInfo(*session));
        // Slots count from 1, and an empty one is passed over without renumbering, so enemies
        // {501, -1, 503} stand in slots 1 and 3.
        for (int slot = 1; slot <= std::ssize(group->enemies); ++slot) {
            if (const int enemyId = group->enemies[slot - 1]; enemyId >= 0) {
                const auto unit = std::make_shared<CharaParam>(*Need(enemies, "EnemyUnitTable", enemyId, sessionId),
                                                               PlayerUnitInfo::CreateEnemySeqNo(index, slot),
                                                               session->weaponLevel, PartyPosType(slot), tables);
                ScaleForBattle(*unit, *session, battle);
                wave.enemyInfos.push_back(unit);
            }
        }
    }
    return param;
}

} // namespace drevan
