/*
 * Starts a story battle, ends the player's turn and checks how far a battle has come. StartEpisode
 * fills the shared battle info, then asks the server for a quest token and, with it, for the
 * quest's start; the answers fill the shared hubs and the first milestone before the scene
 * changes. The starting command does not wait for those answers, so a journey follows it with the
 * state check. Describe gives that check both the text it compares and the text it reports on
 * failure.
 */
#include "api/gateway.h"
#include "api/user_auth_info.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_milestone.h"
#include "battle/rules/game_status.h"
#include "driver/client.h"
#include "driver/command.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_scenes.h"
#include "story/quests/quest_calls.h"
#include "story/quests/quest_data.h"

namespace drevan::drive {
namespace {

// Starts a story episode with the sandbox, as the quest pages do, and goes straight to the battle.
void StartEpisode(size_t chapter, size_t index) {
    // `at` throws for a chapter or episode outside the lists, and as this comes first, the shared
    // battle info is still untouched then.
    const auto quest = HomeHub().questData->storyQuest.at(chapter)->normal.at(index);
    BattleInfo& battle = *BattleHub().battleInfo;
    battle.questId = quest->id;
    battle.questGroupId = quest->questGroupId;
    battle.questData = quest;
    battle.ToStoryBattle();
    // The rest runs in the callbacks, after this function has handed over the request. A failed
    // answer to either call ends the chain quietly: the scene stays as it is, and the journey
    // notices only when a later wait runs out.
    QvApi::Call_quest_tokenCreate({}, [](ResponseCode code, std::shared_ptr<Responce_quest_tokenCreate> token) {
        if (code != ResponseCode::SUCCESS) {
            return;
        }
        // The second call needs the token from the first, so it is made inside that answer. The
        // inner callback keeps its own copy of the token and does not depend on the first response
        // staying alive.
        QvApi::Call_quest_sneak(
            Request_quest_Sneak(token->questToken),
            [questToken = token->questToken](ResponseCode code, std::shared_ptr<Responce_quest_sneak> answer) {
                if (code != ResponseCode::SUCCESS) {
                    return;
                }
                // The token and the hash come from two different answers but belong to the same
                // quest start, so they are stored together here and the same pair goes into the
                // milestone below.
                QvApi::AuthInfo().questToken = questToken;
                QvApi::AuthInfo().questHash = answer->hash;
                BattleStartHub().SetNormalQuestRes(*answer);
                // The battle's first snapshot, which replaces that of any earlier battle.
                BattleMilestone milestone;
                milestone.SetQuestData(BattleHub().battleInfo, questToken, answer->hash);
                milestone.SaveNow();
                // The scene change comes last, when the token, the hash, the quest's answer and
                // the saved milestone are all in place for the battle to use.
                SceneHub().OnChangeScene(SceneNames::GetActiveScene(), SceneNames::BattleStandby);
            });
    });
}

const Command battleEpisode("battle-episode N [group=G] [within=TIME]",
                            "once no call of the game's is on its way, starts story episode N (from 0) of quest group "
                            "G (from 0, the first by default) and opens its battle",
                            [](Client& client, const Line& line) {
                                // The gateway takes one call at a time and refuses the next with a fatal error, as
                                // when home is still asking the server right after a launch.
                                if (!client.WaitUntil(Client::Patience(line), [] { return QvApi::IsStable(); })) {
                                    throw Failure("a call of the game's is still on its way");
                                }
                                // The group is the chapter and N the place within it:
                                // `battle-episode 2 group=1` starts
                                // `storyQuest.at(1)->normal.at(2)`.
                                StartEpisode(size_t(line.IntOption("group", 0)), size_t(ReadInt(line.words[0].text)));
                            });

// The end-turn button's order, for journeys that play a turn before the screen has the button.
const Command battleEndTurn("battle-end-turn", "ends the player's turn as the end-turn button does, once all are calm",
                            [](Client& client, const Line& line) {
                                BattleManager& battle = BattleManager::Instance();
                                // The order is repeated at each check, so one that has no effect
                                // yet is followed by another. It is given before the state is
                                // read, hence at least once, even if the battle is not in
                                // PlayerControl to begin with.
                                const bool ended = client.WaitUntil(Client::Patience(line), [&] {
                                    battle.OnEndTurn();
                                    return battle.CurrentState() != BattleManager::State::PlayerControl;
                                });
                                if (!ended) {
                                    throw Failure("the turn did not end");
                                }
                            });

// The battle's state, and whose turn it is, as "PlayerControl First".
std::string Describe() {
    // Having no battle is an answer and not a failure, so a check made before the battle opens can
    // keep waiting.
    if (!BattleManager::IsExist()) {
        return "no battle";
    }
    const BattleManager& battle = BattleManager::Instance();
    const auto& status = battle.BattleGameStatus();
    // The side is left out while there is no game status, which leaves the state's name alone.
    return EnumName(battle.CurrentState()) + (status ? " " + EnumName(status->side) : "");
}

const Command expectBattle("expect-battle STATE [SIDE] [within=TIME]",
                           "waits until the battle is in that state, on that side's turn",
                           [](Client& client, const Line& line) {
                               // The words are joined in the form that Describe returns, so
                               // `PlayerControl First` is compared whole, and even `no battle` can
                               // be waited for.
                               std::string wanted = line.words[0].text;
                               if (line.words.size() > 1) {
                                   wanted += " " + line.words[1].text;
                               }
                               // Comparing only the start makes the side optional: "PlayerControl"
                               // matches both "PlayerControl First" and "PlayerControl Second". A
                               // shortened state name would match as well, so names should be
                               // written in full. The text is built anew at each check.
                               const auto matches = [&] { return Describe().starts_with(wanted); };
                               if (!client.WaitUntil(Client::Patience(line), matches)) {
                                   throw Failure("the battle is at " + Describe());
                               }
                           });

} // namespace
} // namespace drevan::drive
