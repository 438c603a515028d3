// The legion battle's lobby: the player's standing and what a fight costs, the opponents of a ranked match and of
// practice, the rankings and the past battles, and the refill of tickets.

#include "sandbox/areafight/area_fight_lobby.h"

#include "sandbox/areafight/area_fight_world.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/core/world.h"
#include "sandbox/inbox/friend_book.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

constexpr int kStandard = 0, kFriend = 1, kRanking = 2;
constexpr int kTop = 0, kAround = 1;
/// How many opponents a ranked match offers, and how many rows a list or a ranking shows.
constexpr std::size_t kMatchOpponents = 3, kListRows = 20, kAroundRows = 5;

int PhaseExpire(World& world) {
    return world.PeriodOf(1).second;
}

// An id other than the running battle's is refused before anything is read. A player who has not
// fought still gets a full standing: no wins or losses, place 0 and the settings' start rate
// points.
Json GetData(Call& call) {
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    const Json& settings = AreaFightSettings(call);
    return {{"phaseExpireUtcTime", PhaseExpire(call)},
            {"player", StandingJson(call.account(), id)},
            {"spendItem", settings.at("spendItem")},
            {"subSpendItem", settings.at("subSpendItem")}};
}

// The ids are put in order first and filtered afterwards: `OpponentsAmong` walks them from the
// front, passes over the caller and anyone whose deck cannot fight, and stops at three. Cutting
// the list to three before that call could leave fewer opponents than the city has to offer.
Json Matching(Call& call) {
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    Account& account = call.account();
    const AreaFightBoard board(call, id);
    // Those closest in rate points first, and of equal distance the first to have joined.
    const int own = board.StandingOf(account.id).ratePoint;
    std::vector<std::pair<int, std::int64_t>> byDistance;
    for (const std::int64_t other : PlayerIds(call)) {
        // With 1000 points of one's own, a player at 970 gets distance 30 and one at 1040 gets 40,
        // so 970 comes first. Pairs compare by distance and then by id, which settles ties. The
        // caller is in the list too, at distance 0, and is dropped later.
        byDistance.emplace_back(std::abs(board.StandingOf(other).ratePoint - own), other);
    }
    std::ranges::sort(byDistance);
    std::vector<std::int64_t> ids;
    for (const auto& [distance, other] : byDistance) {
        ids.push_back(other);
    }
    MatchState& match = account.State<MatchState>();
    // Each match replaces the whole offer, so an opponent of an earlier match who is not drawn
    // again is no longer in the set. The practice set is kept apart and is not touched.
    match.offered.clear();
    Json list = Json::array();
    for (const Account* other : OpponentsAmong(account, ids, kMatchOpponents)) {
        match.offered.insert(other->id);
        list.push_back(OpponentJson(*other, board));
    }
    return {{"opponents", list}};
}

// The category decides only which ids go in and in what order: best first for `kRanking`, the
// order of `PlayerIds` for the other two. `OpponentsAmong` then leaves out the caller and decks
// that cannot fight, so a ranking list may skip places.
std::vector<const Account*> PracticeList(Call& call, int category, const AreaFightBoard& board) {
    Account& account = call.account();
    std::vector<std::int64_t> ids;
    if (category == kRanking) {
        for (const auto& [other, standing] : board.ranked()) {
            ids.push_back(other);
        }
    } else {
        ids = PlayerIds(call);
    }
    if (category == kFriend) {
        const FriendBook& book = account.State<FriendBook>();
        // Friends are filtered before the limit of twenty is applied, so strangers early in the
        // list take up no rows.
        std::erase_if(ids, [&](std::int64_t other) { return !book.friends.contains(other); });
    }
    return OpponentsAmong(account, ids, kListRows);
}

Json PracticeMatching(Call& call) {
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    const int category = call.Int("category", kStandard, kRanking);
    Account& account = call.account();
    MatchState& match = account.State<MatchState>();
    Json users = Json::array();
    const AreaFightBoard board(call, id);
    for (const Account* other : PracticeList(call, category, board)) {
        // Ids are added to those of earlier practice lists, so switching category does not
        // invalidate an opponent shown before. `PracticeStartBattle` accepts any id in this set.
        match.practice.insert(other->id);
        users.push_back({{"player", board.StandingJson(other->id)}, {"opponent", OpponentJson(*other, board)}});
    }
    return {{"users", users}};
}

/// Nothing is spent and nothing is kept: a practice match reports nothing.
Json PracticeStartBattle(Call& call) {
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    const std::int64_t opponent = call.Long("opponentUserId");
    Require(call.account().State<MatchState>().practice.contains(opponent), kUnknownOpponent,
            "that player was not in a practice list");
    return Json::object();
}

// Only the battle's existence is required, not that it is open, so the rankings of ended and past
// battles can be read as well.
Json Ranking(Call& call) {
    const int id = call.Int("areaFightId");
    const int category = call.Int("category", kTop, kAround);
    const std::optional<Json> fight = FindAreaFight(call, id);
    Require(fight.has_value(), kNotOpen, "no such legion battle");
    Account& account = call.account();
    const AreaFightBoard board(call, id);
    const auto& ranked = board.ranked();
    std::size_t first = 0;
    std::size_t count = kListRows;
    if (category == kAround) {
        const int place = board.PlaceOf(account.id);
        // For place 8, `at` is 7 and `first` is 2, so eleven rows show places 3 to 13. For place 3
        // the window starts at the top and shows places 1 to 11. A player without a place counts
        // as standing just past the end and sees the last five rows. The comparison before the
        // subtraction keeps the unsigned value from wrapping around.
        const std::size_t at = place == 0 ? ranked.size() : std::size_t(place - 1);
        first = at > kAroundRows ? at - kAroundRows : 0;
        count = kAroundRows * 2 + 1;
    }
    Json list = Json::array();
    for (std::size_t i = first; i < ranked.size() && i < first + count; ++i) {
        const Account* other = call.Peek<Account>(ranked[i].first);
        if (!other) {
            continue;
        }
        // The portrait is the first leader of the first deck. If that slot holds 0, the account's
        // own leader unit stands in, and if neither is among the units the row carries unit id 0.
        const std::int64_t leaderNo = other->areaFightDecks.front().leaders.front();
        const auto leader = other->units.find(leaderNo != 0 ? leaderNo : other->leaderUnitNo);
        list.push_back({{"userId", other->id},
                        {"name", other->name},
                        {"unitId", leader == other->units.end() ? 0 : leader->second.unitId},
                        {"player", board.StandingJson(other->id)}});
    }
    return {{"areaFightName", call.Text(fight->at("name"))},
            {"releaseUtcTime", fight->at("releaseUtcTime")},
            {"expireUtcTime", fight->at("expireUtcTime")},
            {"player", board.StandingJson(account.id)},
            {"ranking", list}};
}

Json PastAreaFightList(Call& call) {
    Json list = Json::array();
    for (const Json& past : AreaFightSettings(call).at("past")) {
        // The result can be dereferenced unchecked because the id comes from the same "past" list
        // that `FindAreaFight` searches.
        const Json fight = *FindAreaFight(call, past.at("areaFightId"));
        list.push_back({{"areaFightId", fight.at("areaFightId")},
                        {"areaFightName", call.Text(fight.at("name"))},
                        {"releaseUtcTime", fight.at("releaseUtcTime")},
                        {"expireUtcTime", fight.at("expireUtcTime")}});
    }
    return {{"areaFightList", list}};
}

/// Tickets for stones, only while the player has too few for a fight.
Json Recover(Call& call) {
    const int id = call.Int("areaFightId");
    RequireOpen(call, id);
    Account& account = call.account();
    const Json& settings = AreaFightSettings(call);
    const Goods cost = GoodsOf(settings.at("spendItem"));
    // Holding exactly the cost is already enough to be refused: with a cost of 2, owning 1 passes
    // and owning 2 does not.
    Require(Owned(account, cost.category, cost.id) < cost.amount, kNoNeedToRecover, "the player has tickets");
    // Payment comes before the grant, so when it is refused with `kSubItemShort` no tickets are
    // handed out. The tickets take their category and id from "spendItem", which keeps them the
    // same item that a fight costs.
    Spend(account, GoodsOf(settings.at("subSpendItem")), kSubItemShort);
    Grant(account, {cost.category, cost.id, settings.at("recoverTickets").get<int>()});
    return PlayerDataJson(account);
}

const Route routes[] = {{"areafight/getdata/index/*", GetData, Effect::Reads},
                        {"areafight/matching", Matching},
                        {"areafight/practicematching", PracticeMatching},
                        {"areafight/practicestartbattle", PracticeStartBattle},
                        {"areafight/ranking", Ranking, Effect::Reads},
                        {"areafight/pastareafightlist", PastAreaFightList, Effect::Reads},
                        {"areafight/recover", Recover}};

/// Every new player has a few tickets.
const AccountShare tickets("new", [](Account& account) {
    const Json& settings = AreaFightSettings(account.world());
    const Goods cost = GoodsOf(settings.at("spendItem"));
    // This sets the count outright instead of adding to it, which suits an account that is just
    // being set up.
    account.items[cost.id] = settings.at("newTickets");
});

} // namespace

// The current battle is looked up first and takes its times from the invasion's period. Past
// battles store no times, only distances in days from that period's start, so they move along with
// it. Times are written into a copy, which leaves the shared settings document unchanged.
std::optional<Json> FindAreaFight(World& world, int areaFightId) {
    const Json& settings = AreaFightSettings(world);
    const auto [start, end] = InvasionPeriod(world);
    if (settings.at("areaFight").at("areaFightId") == areaFightId) {
        Json found = settings.at("areaFight");
        found["releaseUtcTime"] = start;
        found["expireUtcTime"] = end;
        return found;
    }
    for (const Json& past : settings.at("past")) {
        if (past.at("areaFightId") == areaFightId) {
            constexpr int kDay = 86'400;
            Json found = past;
            // With `daysAgo` 30 and `days` 7, the battle is released 30 days before the invasion's
            // start and expires one second before the seventh day is over. The expiry is thus the
            // last second that belongs to the battle.
            const int release = start - past.at("daysAgo").get<int>() * kDay;
            found["releaseUtcTime"] = release;
            found["expireUtcTime"] = release + past.at("days").get<int>() * kDay - 1;
            return found;
        }
    }
    return std::nullopt;
}

void RequireOpen(World& world, int areaFightId) {
    // Both tests are needed: a past battle's id fails the first even while a battle runs, and the
    // current id fails the second once its term is over or it has been closed.
    Require(areaFightId == CurrentAreaFightId(world) && IsAreaFightOpen(world), kNotOpen,
            "that legion battle is not open");
}

} // namespace drevan::sandbox
