/*
 * Declares the calls that load a player's season, save the area, collect rewards, and mix or open
 * cradles. Their requests build on PvpSeasonRequest and so name the season. The answers bring new
 * state in two ways: loading and collecting wrap it in an optional PvpUpdateInfo, while opening a
 * cradle puts the same kinds of lists directly into the response. Cradles come back as
 * PvpTreasureData in loading, mixing and opening alike.
 */
#pragma once

#include "api/gateway.h"
#include "pvp/server/pvp_records.h"
#include "units/items/item_data.h"

// The player's state in a season, its areas and its cradles.
namespace drevan {

using Request_pvp_getdata = PvpSeasonRequest;

struct Response_pvp_getdata : QvApiResponseBase {
    using PvpPlayerData = drevan::PvpPlayerData;
    using PvpTreasureData = drevan::PvpTreasureData;
    using RankingReward = CounterReward;
    using RateBonusReward = CounterReward;
    using UpdateInfo = PvpUpdateInfo;

    // The flag is a number, not a bool, and starts at 0.
    struct RateChange {
        int isRateConfirmed = 0;
        RECORD(RateChange);
    };

    /// Just what a screen needs to show before and after: the standing, and how full the cradles are.
    std::shared_ptr<Response_pvp_getdata> Copy() const;

    int pvpId = 0;
    PvpPlayerData player;
    std::vector<PvpTreasureData> pvpTreasures;
    RateChange rateChange;
    // This and the next are plain members, so they exist even when there is nothing to announce.
    // Ask HasMessage(): a subject without a body counts as no message.
    RankingReward rankingReward;
    RateBonusReward rateBonusReward;
    std::optional<UpdateInfo> updateInfo;
    std::optional<NextReachedReward> nextReachedReward;
    RECORD(Response_pvp_getdata, QvApiResponseBase);
};

struct Request_pvp_save_area : PvpSeasonRequest {
    int areaNumber = 0;
    RECORD(Request_pvp_save_area, PvpSeasonRequest);
};

struct Response_pvp_save_area : QvApiResponseBase {
    // The full PvpPlayerData and not just the area, so the standing and the run of wins come with
    // it.
    PvpPlayerData player;
    RECORD(Response_pvp_save_area, QvApiResponseBase);
};

using Request_pvp_getreward = PvpSeasonRequest;

struct Response_pvp_getreward : QvApiResponseBase {
    using UpdateInfo = PvpUpdateInfo;

    CounterReward counterReward;
    // One message for each reward reached. PvPArrivalCompensationDialog takes a single
    // CounterReward, so a list of three needs three dialogs in turn.
    std::vector<CounterReward> reachedReward;
    std::optional<UpdateInfo> updateInfo;
    RECORD(Response_pvp_getreward, QvApiResponseBase);
};

/// A cradle to melt into another.
struct MaterialTreasureNo {
    int treasureHaveKind = 0;
    int treasureNo = 0;
    RECORD(MaterialTreasureNo);
};

// The base cradle is named by kind and number in two fields, while the materials travel together
// as one JSON text. That text has to be made before the request is sent. The token and the hash
// are those of the battle calls.
struct Request_pvp_treasure_mix : PvpSeasonRequest {
    int baseTreasureHaveKind = 0;
    int baseTreasureNo = 0;
    std::string materialTreasureJson;
    std::string pvpBattleToken;
    std::string pvpBattleHash;
    RECORD(Request_pvp_treasure_mix, PvpSeasonRequest);
};

struct Response_pvp_treasure_mix : QvApiResponseBase {
    std::vector<PvpTreasureData> pvpTreasures;
    RECORD(Response_pvp_treasure_mix, QvApiResponseBase);
};

struct Request_pvp_treasure_open : PvpSeasonRequest {
    // The cradle is named by its number and not by its treasureId, which two held cradles could
    // share.
    int treasureNo = 0;
    RECORD(Request_pvp_treasure_open, PvpSeasonRequest);
};

struct Response_pvp_treasure_open : QvApiResponseBase {
    struct Rewards {
        int category = 0;
        int id = 0;
        int level = 0;
        int amount = 0;
        RECORD(Rewards);
    };

    // Rewards are grouped by cradle, so what came out of each one can be shown separately.
    struct OpenTreasure {
        int treasureId = 0;
        int rewardMasterId = 0;
        std::vector<Rewards> rewards;
        RECORD(OpenTreasure);
    };

    /// The cradles held after the opening.
    std::vector<PvpTreasureData> pvpTreasures;
    std::string subject;
    std::string body;
    std::vector<OpenTreasure> openTreasures;
    std::vector<SeverItemData> itemIcons;
    /// Absent when the server leaves it out: the player's own counters then stand as they were.
    std::optional<PvpPlayerCounters> player;
    ServerItemList items;
    ServerUnitList units;
    std::vector<userAttachmentData> attachments;
    std::vector<ApplyItemEffect> applyItemEffects;
    // Unset when the answer names no further reward; test it before reading the medals.
    std::optional<NextReachedReward> nextReachedReward;
    RECORD(Response_pvp_treasure_open, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_pvp_getdata, Response_pvp_getdata> Call_pvp_getdata{"pvp/getdata"};
inline constexpr Endpoint<Request_pvp_save_area, Response_pvp_save_area> Call_pvp_save_area{"pvp/savearea"};
inline constexpr Endpoint<Request_pvp_getreward, Response_pvp_getreward> Call_pvp_getreward{"pvp/getreward"};
inline constexpr Endpoint<Request_pvp_treasure_mix, Response_pvp_treasure_mix> Call_pvp_treasure_mix{
    "pvp/treasure/mix"};
inline constexpr Endpoint<Request_pvp_treasure_open, Response_pvp_treasure_open> Call_pvp_treasure_open{
    "pvp/treasure/open"};
} // namespace QvApi

} // namespace drevan
