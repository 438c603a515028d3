/*
 * Ties the area-fight messages to their field lists and fills the requests that draw on shared
 * state. Two sources can name the area fight: `Current()` asks for the one now current, while the
 * token request takes the one that the hub's record holds. Both the invasion and the hub's
 * `areaFightData` must therefore be in place before such a request is built. Only the getdata call
 * has a body here, because its path varies.
 */
#include "areafight/server/area_fight_calls.h"

#include "api/user_auth_info.h"
#include "areafight/area_fight_data_info.h"
#include "engine/core/json.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_area_fight.h"

namespace drevan {

SCHEMA(AreaFightRequest, FIELDS(areaFightId));
SCHEMA(Response_areafight_recover);
SCHEMA(Response_areafight_getdata, FIELDS(phaseExpireUtcTime, player, spendItem, subSpendItem));
SCHEMA(Request_areafight_matching);
SCHEMA(Response_areafight_matching, FIELDS(opponents));
SCHEMA(Request_areafight_practicematching, FIELDS(category));
SCHEMA(Response_areafight_practicematching, FIELDS(users));
SCHEMA(Request_areafight_practicestartbattle, FIELDS(areaNumber, opponentUserId));
SCHEMA(Request_areafight_tokenCreate, FIELDS(tokenType, areaFightBattleHash));
SCHEMA(Response_areafight_tokenCreate, FIELDS(areaFightBattleToken));
SCHEMA(Request_areafight_startBattle, FIELDS(areaNumber, opponentUserId, areaFightBattleToken));
SCHEMA(Response_areafight_startBattle, FIELDS(areaFightBattleHash, targetAchieveIdList, items));
SCHEMA(Request_areafight_battleMilestone, FIELDS(areaFightBattleHash));
SCHEMA(Request_areafight_result, FIELDS(resultCode, areaFightBattleHash, areaFightBattleToken, updateAchieveList));
SCHEMA(Response_areafight_result, FIELDS(player, units, items, isWin, gainUserExprience, gainRatePointDetail,
                                         areaFightPlayer, beforeRateRank, rewardItems));
SCHEMA(Request_areafight_ranking, FIELDS(areaFightId, category));
SCHEMA(Response_areafight_ranking, FIELDS(areaFightName, releaseUtcTime, expireUtcTime, player, ranking));
SCHEMA(Response_areafight_pastareafightlist, FIELDS(areaFightList));

AreaFightRequest AreaFightRequest::Current() {
    // Both ids are plain ints, so a swap would still compile: the invasion comes first, then the
    // area fight.
    return {Invasion().invasionId, AreaFightHub().areaFightData->CurrentAreaFightId()};
}

std::optional<ItemData> Response_areafight_getdata::GetSubSpendItemData() const {
    // Category 0 marks that there is no second item, so an untouched record gives nullopt instead
    // of an `ItemData` of nothing.
    return subSpendItem.category == 0 ? std::nullopt : std::optional(ItemData(subSpendItem));
}

// The base takes its ids from `Current()`. Ward and opponent are read at this moment, so both must
// be chosen before the request is built.
Request_areafight_practicestartbattle::Request_areafight_practicestartbattle(PracticeMatchUtility::MatchOpponent list)
    : Request_areafight_practicematching(list),
      areaNumber(Invasion().GetSelectedWardNumber()),
      opponentUserId(AreaFightHub().areaFightData->opponentUserId()) {}

Request_areafight_tokenCreate::Request_areafight_tokenCreate(TokenType type, std::string hash)
    : AreaFightRequest(Invasion().invasionId, AreaFightHub().areaFightData->areaFightId),
      tokenType(int(type)),
      areaFightBattleHash(std::move(hash)) {}

// The digest must be computed before `hash` is moved away. With area fight 12, win 1 and hash "ab"
// it is taken over "121ab". An empty achievement list is sent as the text "null", not as an empty
// JSON list.
Request_areafight_result::Request_areafight_result(int invasion, int areaFight, int win, std::string hash,
                                                   std::string token,
                                                   const std::vector<AchievementResultData>& achievements)
    : AreaFightRequest(invasion, areaFight),
      resultCode(QvApi::GetSHA256String(std::to_string(areaFight) + std::to_string(win) + hash)),
      areaFightBattleHash(std::move(hash)),
      areaFightBattleToken(std::move(token)),
      updateAchieveList(achievements.empty() ? "null" : ToJson(achievements)) {}

void QvApi::Call_areafight_getdata(const Request_areafight_getdata& request, bool isTutorial,
                                   CodeCallback<Response_areafight_getdata> onComp) {
    // The tutorial flag travels only as the last element of the path; the request itself is the
    // same either way.
    const std::string path = std::string("areafight/getdata/index/") + (isTutorial ? "tutorial" : "no_tutorial");
    ApiGateway<Response_areafight_getdata>(path, request, std::move(onComp));
}

} // namespace drevan
