#include "sandbox/core/route.h"
#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/inbox/friend_book.h"
#include "sandbox/pvp/pvp_state.h"

// A PvP season's ranking by medals (the top, the places round the player, their friends), the seasons the player can
// look back on, and the rewards of the final places.
namespace drevan::sandbox {
namespace {

enum RankingCategory { Top, Near, Friends };

const Json& RankingSettings(World& world) {
    return world.tables().Document("sandbox_pvp_rankings");
}

std::string SeasonName(World& world, int pvpId) {
    const Json* row = world.tables().Find("PvPTable", pvpId);
    return row ? world.Text(row->value("nameTag", std::string())) : std::string();
}

/// One player's row. A player who has not joined has no place.
Json RankerJson(const Account& account, const PvPPlayer& pvp, int place) {
    const auto leader = account.units.find(account.leaderUnitNo);
    return {{"userId", account.id},
            {"name", account.name},
            {"unitId", leader != account.units.end() ? leader->second.unitId : 0},
            {"place", place},
            {"medals", pvp.medals},
            {"battleNum", pvp.battles},
            {"winNum", pvp.wins},
            {"loseNum", pvp.losses},
            {"chainWinNum", pvp.bestChain},
            {"counterWinNum", 0},
            {"counterLoseNum", 0}};
}

Json Ranking(Call& call) {
    call.Int("invasionId");
    const int pvpId = call.Int("pvpId");
    const int category = call.Int("category", Top, Friends);
    Account& me = call.account();
    const PvPBoard board(call);
    const Json season = SeasonJson(call);
    Json answer = {{"pvpName", SeasonName(call, pvpId)},
                   {"releaseUtcTime", season.at("releaseUtcTime")},
                   {"expireUtcTime", season.at("expireUtcTime")},
                   {"ranking", Json::array()},
                   {"myRanking", RankerJson(me, PlayerOf(me), board.PlaceOf(me))}};
    // Only the running season is kept: any other has no standings.
    if (pvpId != SeasonId(call)) {
        answer["myRanking"]["place"] = 0;
        return answer;
    }
    std::vector<std::int64_t> shown;
    for (const auto& [id, medals] : board.joined()) {
        shown.push_back(id);
    }
    const Json& settings = RankingSettings(call);
    if (category == Top) {
        shown.resize(std::min(shown.size(), settings.at("topPlaces").get<std::size_t>()));
    } else if (category == Near) {
        const auto mine = std::ranges::find(shown, me.id);
        if (mine == shown.end()) {
            shown.clear();
        } else {
            const std::ptrdiff_t near = settings.at("nearPlaces");
            const std::ptrdiff_t at = mine - shown.begin();
            shown = {shown.begin() + std::max<std::ptrdiff_t>(0, at - near),
                     shown.begin() + std::min<std::ptrdiff_t>(std::ssize(shown), at + near + 1)};
        }
    } else {
        const std::set<std::int64_t>& friends = me.State<FriendBook>().friends;
        std::erase_if(shown, [&](std::int64_t id) { return id != me.id && !friends.contains(id); });
    }
    // The others' rows are only looked at: a ranking opens no account but the caller's.
    for (const std::int64_t id : shown) {
        if (id == me.id) {
            answer["ranking"].push_back(answer["myRanking"]);
        } else if (const Account* account = call.Peek<Account>(id)) {
            answer["ranking"].push_back(RankerJson(*account, *call.Peek<PvPPlayer>(id), board.PlaceOf(id)));
        }
    }
    return answer;
}

/// The seasons the player took part in: the sandbox keeps only the running one.
Json PastSeasons(Call& call) {
    call.Int("invasionId");
    Json seasons = Json::array();
    if (PlayerOf(call.account()).status != 0) {
        const Json season = SeasonJson(call);
        seasons.push_back({{"pvpId", season.at("pvpId")},
                           {"pvpName", SeasonName(call, season.at("pvpId"))},
                           {"releaseUtcTime", season.at("releaseUtcTime")},
                           {"expireUtcTime", season.at("expireUtcTime")}});
    }
    return {{"pvpInfo", seasons}};
}

Json RankingRewards(Call& call) {
    call.Int("invasionId");
    const int pvpId = call.Int("pvpId");
    const Json season = SeasonJson(call);
    return {{"pvpName", SeasonName(call, pvpId)},
            // The wire spells it so.
            {"releaseUtxTime", season.at("releaseUtcTime")},
            {"expireUtcTime", season.at("expireUtcTime")},
            {"myPlace", pvpId == SeasonId(call) ? PlaceOf(call.account()) : 0},
            {"rankingRewardList", RankingSettings(call).at("rankingRewards")}};
}

/// The rewards for reaching counts of medals, for the running season; another season lists none.
Json ReachedRewards(Call& call) {
    call.Int("invasionId");
    const int pvpId = call.Int("pvpId");
    const Json season = SeasonJson(call);
    const bool running = pvpId == SeasonId(call);
    Account& me = call.account();
    return {{"pvpName", SeasonName(call, pvpId)},
            {"releaseUtxTime", season.at("releaseUtcTime")},
            {"expireUtcTime", season.at("expireUtcTime")},
            {"myPlace", running ? PlaceOf(me) : 0},
            {"myMedals", running ? PlayerOf(me).medals : 0},
            {"reachedRewardList", running ? PvPSettings(call).at("reachedRewards") : Json::array()}};
}

/// Everything a cradle of the running season can hold.
Json CradleRewards(Call& call) {
    call.Int("invasionId");
    const int pvpId = call.Int("pvpId");
    const Json season = SeasonJson(call);
    Json rewards = Json::array();
    if (pvpId == SeasonId(call)) {
        for (const Json& pickup : season.at("treasureIdPickups")) {
            for (const Json& reward : pickup.at("rewards")) {
                rewards.push_back(reward);
            }
        }
    }
    return {{"pvpName", SeasonName(call, pvpId)},
            {"releaseUtxTime", season.at("releaseUtcTime")},
            {"expireUtcTime", season.at("expireUtcTime")},
            {"rewards", rewards}};
}

const Route routes[] = {
    {"pvp/ranking", Ranking, Effect::Reads},
    {"pvp/pastpvplist", PastSeasons, Effect::Reads},
    {"pvp/rewardlist/ranking", RankingRewards, Effect::Reads},
    {"pvp/rewardlist/reached", ReachedRewards, Effect::Reads},
    {"pvp/rewardlist/treasure", CradleRewards, Effect::Reads},
};

} // namespace
} // namespace drevan::sandbox
