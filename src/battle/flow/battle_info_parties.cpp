/*
 * Builds the parties of both sides from the battle's record; the enemy is a user's party in PvP
 * and an AI party otherwise.
 */
#include "battle/flow/battle_info.h"

#include "battle/flow/party.h"

namespace drevan {

std::shared_ptr<Party> BattleInfo::CreatePlayerParty() {
    return std::make_shared<Party>(Party().Initialize(PlayerType::User, nullptr, 0, false));
}

std::shared_ptr<Party> BattleInfo::CreateEnemyParty(const QuestParam* questParam) const {
    // The first enemies are those of the wave the battle begins at, which need not be wave 0.
    return CreateTargetSessionEnemyParty(questParam, startSession);
}

std::shared_ptr<Party> BattleInfo::CreateTargetSessionEnemyParty(const QuestParam* questParam, int sessionIndex) const {
    return std::make_shared<Party>(Party().Initialize(enemyType(), questParam, sessionIndex, IsPvP()));
}

} // namespace drevan
