/*
 * Lists the fields of the quest battle's requests and responses for the schema, and fills new
 * requests from the stored identity and the hub's current battle.
 */
#include "battle/flow/quest_battle_calls.h"

#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "shell/shared_objects_exists.h"

namespace drevan {

SCHEMA(Request_quest_tokenCreate, FIELDS(tokenType));
SCHEMA(Request_quest_token_create, FIELDS(hash));
SCHEMA(Response_quest_token_create, FIELDS(questToken));
SCHEMA(Responce_quest_tokenCreate, FIELDS(questToken));
SCHEMA(Request_quest_battlemilestone, FIELDS(hash));
SCHEMA(Request_quest_giveup, FIELDS(questToken));
SCHEMA(Request_quest_continue, FIELDS(category, questGroupId, questId, questToken));
SCHEMA(Response_quest_continue::Cplayer, FIELDS(jewel, purchaseJewel));
SCHEMA(Response_quest_continue, FIELDS(player));

Request_quest_token_create::Request_quest_token_create(QuestTokenType type, std::string questHash)
    : hash(std::move(questHash)) {
    // `tokenType` belongs to the base, so the initializer list cannot set it; this replaces the
    // base's default, `Start`.
    tokenType = int(type);
}

Request_quest_battlemilestone::Request_quest_battlemilestone() : hash(QvApi::AuthInfo().questHash) {}

Request_quest_continue::Request_quest_continue() {
    // Without an identity or a hub the four fields stay empty. `hash` does not depend on this
    // check, as the base's constructor has already set it.
    if (QvApi::HasAuthInfo() && HubExists()) {
        const BattleInfo& battle = CurrentBattle();
        category = std::to_string(int(battle.questCategory));
        questGroupId = std::to_string(battle.questGroupId);
        questId = std::to_string(battle.questId);
        questToken = QvApi::AuthInfo().questToken;
    }
}

} // namespace drevan
