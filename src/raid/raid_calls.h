/*
 * Defines the messages of the raid calls and ties each request and response to its path as a typed
 * endpoint. A battle token comes from the token call and travels in the sneak request that opens a
 * fight and in the result request that closes it. The result response then carries the player's
 * new state: units, items, raids and rewards. Members are sent by the field lists kept beside the
 * constructors, so a member added here also needs its entry there.
 */
#pragma once

#include "battle/rules/raid_battle_params.h"
#include "invasion/server/event_battle_records.h"
#include "invasion/server/raid_data.h"
#include "story/quests/quest_calls.h"

namespace drevan {

struct Request_raid_getraiddata : QvApiRequestBase {
    int raidId = 0;
    RECORD(Request_raid_getraiddata, QvApiRequestBase);
};

struct Response_raid_getraiddata : QvApiResponseBase {
    RaidList raid;
    RECORD(Response_raid_getraiddata, QvApiResponseBase);
};

/// `Start` goes with an empty hash; `End`, won or lost, with the battle's.
ENUM(RaidTokenType, Start = 0, End = 3);

struct Request_raid_token_create : QvApiRequestBase {
    // The number of a RaidTokenType written as text: "0" for Start, "3" for End.
    std::string tokenType;
    std::string raidBattleHash;
    RECORD(Request_raid_token_create, QvApiRequestBase);
};

struct Response_raid_token_create : QvApiResponseBase {
    std::string raidBattleToken;
    RECORD(Response_raid_token_create, QvApiResponseBase);
};

struct Request_raidquest_Sneak : QvApiRequestBase {
    Request_raidquest_Sneak() = default;
    /// At the difficulty that the hub's `battleInfo` names by its quest.
    Request_raidquest_Sneak(int raid, int adventRaid, int area, int level, std::string token);

    int raidId = 0;
    int adventRaidId = 0;
    int questId = 0;
    int raidLevel = 0;
    // The constructor takes area before level, while the members stand the other way round; both
    // are int, so a swapped call still compiles.
    int areaNumber = 0;
    std::string raidBattleToken;
    RECORD(Request_raidquest_Sneak, QvApiRequestBase);
};

struct Responce_raidquest_sneak : QuestSneakResponse {
    int stamina = 0;
    int staminaSpendUtcTime = 0;
    int questKind = 0;
    int questId = 0;
    int raidLevel = 0;
    RaidBoostData raidBoost;
    /// In tenths.
    int damageRate = 0;
    int64_t raidHp = 0;
    int64_t raidMaxHp = 0;
    RECORD(Responce_raidquest_sneak, QuestSneakResponse);
};

using Request_raid_giveup = QvApiRequestBase;
using Response_raid_giveup = QvApiResponseBase;

struct Request_raid_battlemilestone : QvApiRequestBase {
    // Text here, although the other raid requests carry the id as an int; the caller converts it.
    std::string raidId;
    std::string raidBattleHash;
    RECORD(Request_raid_battlemilestone, QvApiRequestBase);
};

using Response_raid_battlemilestone = QvApiResponseBase;

// The constructor fills the identity and the digest. The figures of the fight are set afterwards
// by RaidDataInfo::RequestRaidResult.
struct Request_raid_battleresult : QvApiRequestBase {
    Request_raid_battleresult() = default;
    Request_raid_battleresult(int raid, std::string token, std::string hash, int level, int win);

    int raidId = 0;
    /// A digest that proves the outcome.
    std::string isWin;
    // Sent as it is beside the digest, which was computed from the same text.
    std::string raidBattleHash;
    std::string raidBattleToken;
    // Stays 0 unless the fight was won.
    int64_t addDamage = 0;
    // Counted from 1, so a fight without a stored snapshot reports 1.
    int turn = 0;
    // JSON.
    std::string dropResult;
    // JSON of the battle's achievement results, sent for a win and a loss alike.
    std::string updateAchieveList;
    // JSON of a RaidDataInfo::Record. Empty after a loss, or when the clear data holds no player
    // record.
    std::optional<std::string> record;
    RECORD(Request_raid_battleresult, QvApiRequestBase);
};

/// How a fight was graded.
struct RaidDamageBonusData {
    // Rank 0 stands for no bonus; bonusPercent is not consulted.
    bool IsBonus() const { return rank != 0; }

    /// In hundredths.
    int bonusPercent = 0;
    int rank = 0;
    RECORD(RaidDamageBonusData);
};

/// A drop, before and after bonuses.
struct RaidDropServerItemData : SeverItemData {
    int afterAmount = 0;
    RECORD(RaidDropServerItemData, SeverItemData);
};

struct Response_raid_battleresult : InvasionBattleResponse {
    int gainUserExprience = 0;
    int gainUnitExprience = 0;
    int64_t addDamage = 0;
    int appraisalBonus = 0;
    RaidData::RaidStatus beforeRaidStatus;
    std::vector<Response_quest_clear::CunitBonusResult> unitBonusResult;
    /// Absent when the server leaves it out: the player's own figures then stand as they were.
    std::optional<PlayerPvp> player;
    // Handed to SetUnitList, and its size is compared with the number of units owned, so it stands
    // for the whole list and not for the changes.
    ServerUnitList units;
    ServerItemList items;
    RaidList raid;
    std::vector<RaidDropServerItemData> dropItems;
    Response_quest_clear::CampaignActiveList campaignActiveList;
    RaidDamageBonusData damageBonusInfo;
    RECORD(Response_raid_battleresult, InvasionBattleResponse);
};

namespace QvApi {
// The endpoints are compile-time constants that fix both message types, so a callback for another
// response type does not fit the call.
inline constexpr Endpoint<Request_raid_getraiddata, Response_raid_getraiddata> Call_raid_getraiddata{
    "player/getraiddata"};
inline constexpr Endpoint<Request_raid_token_create, Response_raid_token_create> Call_raid_token_create{
    "raidquest/token/create"};
inline constexpr Endpoint<Request_raidquest_Sneak, Responce_raidquest_sneak> Call_raidquest_sneak{"raidquest/sneak"};
// Request and response are the plain base types: giving up names no raid.
inline constexpr Endpoint<Request_raid_giveup, Response_raid_giveup> Call_raid_giveup{"raidquest/giveup"};
inline constexpr Endpoint<Request_raid_battlemilestone, Response_raid_battlemilestone> Call_raid_battlemilestone{
    "raidquest/battlemilestone"};
inline constexpr Endpoint<Request_raid_battleresult, Response_raid_battleresult> Call_raid_battleresult{
    "raidquest/battleresult"};
} // namespace QvApi

} // namespace drevan
