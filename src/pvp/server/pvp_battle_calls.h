/*
 * Declares what is sent and received from the search for opponents to the report of a battle's
 * result. A token comes first: its pvpBattleToken goes into the request that starts the battle.
 * The start answers with a pvpBattleHash, which the result and the milestone then carry to name
 * that battle. A rescue battle has its own start call, with its own request and answer. The
 * endpoints at the end bind each pair of request and response to its path.
 */
#pragma once

#include "battle/flow/battle_records.h"
#include "pvp/opponent_data.h"
#include "pvp/server/pvp_records.h"
#include "story/quests/quest_calls.h"

// The calls around a PvP battle. Many of their numbers travel as text, which is left out when it is not set.
namespace drevan {

// assaultLevel is a number here but optional text in Request_pvp_startbattle, so a level taken
// from one to the other has to be converted.
struct Request_pvp_matching : PvpSeasonRequest {
    int assaultLevel = 0;
    std::string pvpBattleCategory;
    RECORD(Request_pvp_matching, PvpSeasonRequest);
};

struct Response_pvp_matching : QvApiResponseBase {
    std::vector<OpponentData> opponents;
    RECORD(Response_pvp_matching, QvApiResponseBase);
};

struct Request_pvp_token_create : InvasionRequest {
    std::string tokenType;
    // Optional because a hash exists only once a battle has been started; a token asked for before
    // that has none to give.
    std::optional<std::string> pvpBattleHash;
    std::string pvpBattleCategory;
    RECORD(Request_pvp_token_create, InvasionRequest);
};

struct Response_pvp_token_create : QvApiResponseBase {
    std::string pvpBattleToken;
    RECORD(Response_pvp_token_create, QvApiResponseBase);
};

struct Request_pvp_startbattle : PvpSeasonRequest {
    std::string pvpBattleCategory;
    std::string opponentUserId;
    std::optional<std::string> assaultLevel;
    std::string pvpBattleToken;
    // Unset means left out, which differs from sending an empty string.
    std::optional<std::string> preBattleHash;
    RECORD(Request_pvp_startbattle, PvpSeasonRequest);
};

/// Where a battle is fought.
struct PvPSetting {
    int bgModelId = 0;
    int skyBoxId = 0;
    int bgmId = 0;
    RECORD(PvPSetting);
};

struct Response_pvp_startbattle : Response_invasion_sneak {
    struct DropList {
        int itemCategory = 0;
        RECORD(DropList);
    };

    struct PvPBattleContent {
        std::vector<DropList> dropList;
        RECORD(PvPBattleContent);
    };

    std::string pvpBattleHash;
    PvPSetting pvpSetting;
    PvPBattleContent pvpBattleContent;
    // Also in the answer to a rescue start, so both kinds of battle hand over their achievements
    // in the same form.
    std::vector<int> targetAchieveIdList;
    RECORD(Response_pvp_startbattle, Response_invasion_sneak);
};

// Built straight on QvApiRequestBase, so it has nothing of InvasionRequest, and its pvpId is text.
// The figures that Response_pvp_rescue_getlist gives as numbers are strings here: a jailedNum of 3
// goes out as "3".
struct Request_pvp_startbattle_rescue : QvApiRequestBase {
    std::string pvpId;
    std::string opponentUserId;
    std::string rescueUserId;
    std::string jailedNum;
    std::string rescueRequestNum;
    std::string pvpBattleToken;
    RECORD(Request_pvp_startbattle_rescue, QvApiRequestBase);
};

struct Response_pvp_startbattle_rescue : QvApiResponseBase {
    std::string pvpBattleHash;
    PvpPlayerCounters player;
    PvPSetting pvpSetting;
    std::vector<int> targetAchieveIdList;
    RECORD(Response_pvp_startbattle_rescue, QvApiResponseBase);
};

struct Request_pvp_battleresult : PvpSeasonRequest {
    Request_pvp_battleresult() = default;
    Request_pvp_battleresult(int invasion, int season, std::string token, int win, const std::string& opponentUserId,
                             std::string hash);

    /// A digest that proves the outcome.
    std::string isWin;
    std::string pvpBattleToken;
    std::string pvpBattleHash;
    // Not set by the constructor; whoever builds the request fills it afterwards.
    std::string updateAchieveList;
    RECORD(Request_pvp_battleresult, PvpSeasonRequest);
};

struct Response_pvp_battleresult : InvasionBattleResponse {
    using ChainBattleStatus = PvpChainBattleStatus;
    using CradleData = PvpTreasureData;
    using TresureData = PvpTreasureData;
    using PlayerPvp = drevan::PlayerPvp;

    struct EscapeBattleBonus {
        int gainPvPMedal = 0;
        int resultPvPMedal = 0;
        int resultPvPRanking = 0;
        RECORD(EscapeBattleBonus);
    };

    int gainUserExperience = 0;
    int gainUnitExperience = 0;
    int gainTreasurePoint = 0;
    int gainPvPMedal = 0;
    int resultPvPMedal = 0;
    int resultPvPRanking = 0;
    int strength = 0;
    int strengthBonusPercent = 0;
    int assaultLevelMedalBonusPercent = 0;
    int winCountMedalBonusPercent = 0;
    ServerUnitList units;
    // Kept apart from the medals and the ranking of the battle itself, which have their own fields
    // above. Check that it is set before reading it.
    std::optional<EscapeBattleBonus> escapeBattleBonus;
    std::vector<Response_quest_clear::CunitBonusResult> unitBonusResult;
    // The same record type as pvpTreasures under another alias, so the compiler will not notice if
    // the two lists are swapped.
    std::vector<TresureData> dropTreasure;
    std::optional<ChainBattleStatus> chainBattleStatus;
    std::optional<NextReachedReward> nextReachedReward;
    /// Absent when the server leaves it out: the player's own figures then stand as they were.
    std::optional<PlayerPvp> player;
    std::vector<CradleData> pvpTreasures;
    Response_quest_clear::CampaignActiveList campaignActiveList;
    RECORD(Response_pvp_battleresult, InvasionBattleResponse);
};

// Derives from InvasionRequest and not from PvpSeasonRequest because its pvpId is text; with the
// latter as base, this member would hide the number of the same name.
struct Request_pvp_battlemilestone : InvasionRequest {
    std::string pvpBattleHash;
    std::string pvpId;
    RECORD(Request_pvp_battlemilestone, InvasionRequest);
};

using Response_pvp_battlemilestone = QvApiResponseBase;

namespace QvApi {
// Each constant fixes the types of a call together with its path. Being inline, they can stand in
// a header that many sources include.
inline constexpr Endpoint<Request_pvp_matching, Response_pvp_matching> Call_pvp_matching{"pvp/matching"};
inline constexpr Endpoint<Request_pvp_token_create, Response_pvp_token_create> Call_pvp_token_create{
    "pvp/token/create"};
inline constexpr Endpoint<Request_pvp_startbattle, Response_pvp_startbattle> Call_pvp_startbattle{"pvp/startbattle"};
inline constexpr Endpoint<Request_pvp_startbattle_rescue, Response_pvp_startbattle_rescue> Call_pvp_startbattle_rescue{
    "pvp/startbattle/rescue"};
inline constexpr Endpoint<Request_pvp_battleresult, Response_pvp_battleresult> Call_pvp_battleresult{
    "pvp/battleresult"};
inline constexpr Endpoint<Request_pvp_battlemilestone, Response_pvp_battlemilestone> Call_pvp_battlemilestone{
    "pvp/battlemilestone"};
} // namespace QvApi

} // namespace drevan
