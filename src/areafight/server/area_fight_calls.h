/*
 * Declares what the client and server exchange about area fights, and the endpoint that joins each
 * request to its response. Most requests build on `AreaFightRequest`, which carries the invasion
 * and area-fight ids; several fill themselves from the current selection when constructed. A real
 * battle runs through token creation, start, milestone and result: the start's answer brings a
 * battle hash, and the later requests have a field for it. Practice battles use requests of their
 * own and get no hash back.
 */
#pragma once

#include "api/gateway.h"
#include "areafight/match_type.h"
#include "areafight/server/area_fight_records.h"
#include "battle/flow/battle_records.h"
#include "battle/flow/battle_results.h"
#include "invasion/server/event_battle_records.h"
#include "invasion/server/invasion_request.h"
#include "units/items/item_data.h"
#include "units/party/practice_match_opponent.h"
#include "units/player/player_data_call.h"

namespace drevan {

namespace AreaFightRankingUtility {
// Sent as an int in the ranking request, so the numbers behind these names are part of what the
// server reads.
ENUM(Category, Top, Around);
}

/// A request about one area fight of one invasion.
struct AreaFightRequest : InvasionRequest {
    AreaFightRequest() = default;
    // `invasionId` belongs to the base, so it can't stand in the initialiser list and is assigned
    // in the body.
    AreaFightRequest(int invasion, int areaFight) : areaFightId(areaFight) { invasionId = invasion; }
    /// About the area fight of the selected ward.
    static AreaFightRequest Current();

    int areaFightId = 0;
    RECORD(AreaFightRequest, InvasionRequest);
};

using Request_areafight_getdata = AreaFightRequest;

struct Response_areafight_getdata : QvApiResponseBase {
    // The main cost is always given as an item, whereas the second one may be absent and is
    // therefore optional.
    ItemData GetSpendItemData() const { return ItemData(spendItem); }
    std::optional<ItemData> GetSubSpendItemData() const;

    int phaseExpireUtcTime = 0;
    AreaFightUserData player;
    SeverItemData spendItem;
    SeverItemData subSpendItem;
    RECORD(Response_areafight_getdata, QvApiResponseBase);
};

using Request_areafight_recover = AreaFightRequest;
/// A recovery answers with the whole player data, as the home's login does.
struct Response_areafight_recover : PlayerDataResponse {
    RECORD(Response_areafight_recover, PlayerDataResponse);
};

struct Request_areafight_matching : AreaFightRequest {
    // A snapshot: the ids are read when the request is constructed, and a later change of the
    // selection doesn't reach it.
    Request_areafight_matching() : AreaFightRequest(Current()) {}
    RECORD(Request_areafight_matching, AreaFightRequest);
};

struct Response_areafight_matching : QvApiResponseBase {
    std::vector<AreaFightOpponentMatch> opponents;
    RECORD(Response_areafight_matching, QvApiResponseBase);
};

struct Request_areafight_practicematching : AreaFightRequest {
    // `list` goes out as its integer value in `category`; the ids come from the current selection,
    // as in ordinary matching.
    explicit Request_areafight_practicematching(PracticeMatchUtility::MatchOpponent list)
        : AreaFightRequest(Current()), category(int(list)) {}

    // Has no default, as the only constructor shown always sets it.
    int category;
    RECORD(Request_areafight_practicematching, AreaFightRequest);
};

struct Response_areafight_practicematching : QvApiResponseBase {
    std::vector<ServerMatchItem> users;
    RECORD(Response_areafight_practicematching, QvApiResponseBase);
};

/// Against the opponent of the hub's record, in the selected ward.
struct Request_areafight_practicestartbattle : Request_areafight_practicematching {
    explicit Request_areafight_practicestartbattle(PracticeMatchUtility::MatchOpponent list);

    // The number of the selected ward, which is a different value from `areaFightId`.
    int areaNumber = 0;
    int64_t opponentUserId = 0;
    RECORD(Request_areafight_practicestartbattle, Request_areafight_practicematching);
};

using Response_areafight_practicestartBattle = QvApiResponseBase;

struct Request_areafight_tokenCreate : AreaFightRequest {
    NESTED_ENUM(TokenType, Start, Finish);

    /// For the area fight that the hub's record names, which may have closed since. `Start` goes with an empty hash.
    Request_areafight_tokenCreate(TokenType type, std::string hash);

    // Holds the `TokenType` as an int, the form in which the constructor stores it for sending.
    int tokenType;
    std::string areaFightBattleHash;
    RECORD(Request_areafight_tokenCreate, AreaFightRequest);
};

// The start and result requests each have a field of the same name for this token.
struct Response_areafight_tokenCreate : QvApiResponseBase {
    std::string areaFightBattleToken;
    RECORD(Response_areafight_tokenCreate, QvApiResponseBase);
};

// Unlike the practice request, it reads nothing from the shared state. The area-fight id, ward
// number and opponent stay 0 and the token stays empty until the caller sets them.
struct Request_areafight_startBattle : AreaFightRequest {
    int areaNumber = 0;
    int64_t opponentUserId = 0;
    std::string areaFightBattleToken;
    RECORD(Request_areafight_startBattle, AreaFightRequest);
};

struct Response_areafight_startBattle : Response_invasion_sneak {
    // Identifies the battle in what follows: the milestone and result requests carry a hash of the
    // same name, and the result's digest is computed over it.
    std::string areaFightBattleHash;
    std::vector<int> targetAchieveIdList;
    ServerItemList items;
    RECORD(Response_areafight_startBattle, Response_invasion_sneak);
};

struct Request_areafight_battleMilestone : AreaFightRequest {
    std::string areaFightBattleHash;
    RECORD(Request_areafight_battleMilestone, AreaFightRequest);
};

using Response_areafight_battleMilestone = QvApiResponseBase;

struct Request_areafight_result : AreaFightRequest {
    // Takes both ids from the caller instead of `Current()`, so the result can name the fight in
    // which the battle began even if the selection has changed since. `win` enters only the digest
    // and has no field of its own.
    Request_areafight_result(int invasion, int areaFight, int win, std::string hash, std::string token,
                             const std::vector<AchievementResultData>& achievements);

    /// A digest that proves the outcome.
    std::string resultCode;
    // Must stay declared after `resultCode`. Members are initialised in the order of declaration,
    // and this one takes the hash by move once the digest has read it.
    std::string areaFightBattleHash;
    std::string areaFightBattleToken;
    // JSON kept as a string, so the list is a text within the message; "null" when there are no
    // achievements.
    std::string updateAchieveList;
    RECORD(Request_areafight_result, AreaFightRequest);
};

struct Response_areafight_result : InvasionBattleResponse {
    /// Absent when the server leaves it out: the player's own figures then stand as they were.
    std::optional<PlayerPvp> player;
    ServerUnitList units;
    ServerItemList items;
    int isWin = 0;
    int gainUserExprience = 0;
    GainRatePointDetail gainRatePointDetail;
    /// After the fight.
    AreaFightUserData areaFightPlayer;
    // The rank from before the fight, whereas `areaFightPlayer` already holds the state after it.
    int beforeRateRank = 0;
    std::vector<SeverItemData> rewardItems;
    RECORD(Response_areafight_result, InvasionBattleResponse);
};

// Builds on the plain request base and holds its own `areaFightId`, so it gets no invasion id from
// `AreaFightRequest`. The two-argument form can thus ask about any fight whose id is known,
// including a past one.
struct Request_areafight_ranking : QvApiRequestBase {
    Request_areafight_ranking(int areaFight, AreaFightRankingUtility::Category part)
        : areaFightId(areaFight), category(int(part)) {}
    // For the current fight; of what `Current()` returns, only the area-fight id is used.
    explicit Request_areafight_ranking(AreaFightRankingUtility::Category part)
        : Request_areafight_ranking(AreaFightRequest::Current().areaFightId, part) {}

    int areaFightId;
    int category;
    RECORD(Request_areafight_ranking, QvApiRequestBase);
};

struct Response_areafight_ranking : QvApiResponseBase {
    std::string areaFightName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    AreaFightUserData player;
    std::vector<AreaFightOpponentUser> ranking;
    RECORD(Response_areafight_ranking, QvApiResponseBase);
};

using Request_areafight_pastareafightlist = QvApiRequestBase;

// The id in each entry can be passed to the two-argument ranking request.
struct Response_areafight_pastareafightlist : QvApiResponseBase {
    std::vector<AreaFightHistory> areaFightList;
    RECORD(Response_areafight_pastareafightlist, QvApiResponseBase);
};

namespace QvApi {

// A function and not an `Endpoint` constant like the calls below, since its path depends on
// `isTutorial`.
void Call_areafight_getdata(const Request_areafight_getdata& request, bool isTutorial,
                            CodeCallback<Response_areafight_getdata> onComp);
// Each constant fixes one path and its pair of request and response types. Being `inline`, it is a
// single object however many sources include this header.
inline constexpr Endpoint<Request_areafight_recover, Response_areafight_recover> Call_areafight_recover{
    "areafight/recover"};
inline constexpr Endpoint<Request_areafight_matching, Response_areafight_matching> Call_areafight_matching{
    "areafight/matching"};
inline constexpr Endpoint<Request_areafight_practicematching, Response_areafight_practicematching>
    Call_areafight_practice_matching{"areafight/practicematching"};
// Answers with the bare response base, so a practice start brings no battle hash, achievements or
// items, unlike `Call_areafight_startbattle`.
inline constexpr Endpoint<Request_areafight_practicestartbattle, Response_areafight_practicestartBattle>
    Call_areafight_practicestartbattle{"areafight/practicestartbattle"};
inline constexpr Endpoint<Request_areafight_tokenCreate, Response_areafight_tokenCreate> Call_areafight_tokenCreate{
    "areafight/token/create"};
inline constexpr Endpoint<Request_areafight_startBattle, Response_areafight_startBattle> Call_areafight_startbattle{
    "areafight/startbattle"};
inline constexpr Endpoint<Request_areafight_battleMilestone, Response_areafight_battleMilestone>
    Call_areafight_battlemilestone{"areafight/battlemilestone"};
inline constexpr Endpoint<Request_areafight_result, Response_areafight_result> Call_areafight_battleresult{
    "areafight/battleresult"};
inline constexpr Endpoint<Request_areafight_ranking, Response_areafight_ranking> Call_areafight_ranking{
    "areafight/ranking"};
inline constexpr Endpoint<Request_areafight_pastareafightlist, Response_areafight_pastareafightlist>
    Call_areafight_pastareafightlist{"areafight/pastareafightlist"};

} // namespace QvApi

} // namespace drevan
