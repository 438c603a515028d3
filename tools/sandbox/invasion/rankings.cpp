#include "sandbox/invasion/rankings.h"

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include <fmt/format.h>

namespace drevan::sandbox {
namespace {

constexpr int kDay = 86'400;
constexpr int kNoSuchEvent = 3001, kNotReached = 3102;
constexpr int kReceivedTwice = 3101;
enum RankingKind { All = 1, Dispatch, Event, Raid };
constexpr RankingKind kKinds[] = {All, Dispatch, Event, Raid};

/// The rewards for points that a player has been paid, by event.
struct ReachedRewardsPaid {
    std::map<int, std::set<int>> paid;
};
STORED(ReachedRewardsPaid, paid);

const Json& Settings(World& world) {
    return world.tables().Document("sandbox_rankings");
}

/// A crowd of rivals in place of the settings' own, each ranking listing all of them from the top: 0 for none.
struct RankingCrowd {
    int rivals = 0;
};
STORED(RankingCrowd, rivals);

/// The event asked about, present or past: its id, name, term, the player's points and the winner, 0 until it ends.
struct Season {
    int id = 0;
    std::string name;
    int release = 0;
    int expire = 0;
    std::uint64_t points = 0;
    int winner = 0;
    const Json* past = nullptr;
};

Season FindSeason(const Account& account, int invasionId) {
    World& world = account.world();
    if (invasionId == InvasionId(world)) {
        const auto [start, end] = InvasionPeriod(world);
        const bool over = world.Shared<WarPhase>().preparing;
        const int drevan = int(SidePoints(world, 99, Side::Drevan)), human = int(SidePoints(world, 99, Side::Human));
        const int winner = !over || drevan == human ? 0 : drevan > human ? Side::Drevan : Side::Human;
        return {invasionId,
                world.Text(InvasionSettings(world).at("name")),
                start,
                end,
                account.State<Invader>().points,
                winner,
                nullptr};
    }
    for (const Json& past : Settings(world).at("pastEvents")) {
        if (past.at("id") == invasionId) {
            const int end = world.now() - past.at("endedDaysAgo").get<int>() * kDay;
            return {invasionId,
                    world.Text(past.at("name")),
                    end - past.at("days").get<int>() * kDay,
                    end,
                    past.at("points").get<std::uint64_t>(),
                    past.at("winner"),
                    &past};
        }
    }
    throw Refusal(kNoSuchEvent);
}

Json SeasonJson(const Season& season) {
    return {{"invasionName", season.name}, {"releaseUtcTime", season.release}, {"expireUtcTime", season.expire}};
}

/// A ranking as the server keeps it: the player among the rivals, best first.
struct Ranker {
    std::int64_t userId = 0;
    std::string name;
    int unitId = 0;
    int side = 0;
    std::uint64_t point = 0;
};

std::uint64_t ShareOf(World& world, RankingKind kind, std::uint64_t points) {
    return points * Settings(world).at("shares").at(std::to_string(kind)).get<std::uint64_t>() / 100;
}

/// How many rivals a ranking of that kind lists, and the points of each by its place among them, best first.
struct RivalPoints {
    RivalPoints(World& world, RankingKind kind) {
        const Json& settings = Settings(world);
        const int crowd = world.Shared<RankingCrowd>().rivals;
        count = crowd > 0 ? crowd : settings.at("rivalCount").get<int>();
        top = settings.at("rivalTopPoints").get<std::uint64_t>();
        // A crowd spreads over the same points, so that none of it falls below nothing.
        step = crowd > 0 ? top / std::uint64_t(crowd) : settings.at("rivalStep").get<std::uint64_t>();
        share = settings.at("shares").at(std::to_string(kind)).get<std::uint64_t>();
    }

    std::uint64_t At(int index) const { return (top - std::uint64_t(index) * step) * share / 100; }

    int count = 0;
    std::uint64_t top = 0;
    std::uint64_t step = 0;
    std::uint64_t share = 0;
};

/// The rivals of one kind of ranking; each kind ranks them in another order, and past events likewise.
std::vector<Ranker> Rivals(World& world, RankingKind kind, int invasionId) {
    const Json& settings = Settings(world);
    const auto names = settings.at("rivalNames").get<std::vector<std::string>>();
    const auto units = settings.at("rivalUnits").get<std::vector<int>>();
    const RivalPoints points(world, kind);
    const int count = points.count;
    std::vector<Ranker> rivals;
    rivals.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const int who = (i * 7 + kind * 3 + invasionId * 5) % count;
        rivals.push_back({-1000 - who, names.at(size_t(who) % names.size()) + (who >= int(names.size()) ? " II" : ""),
                          units.at(size_t(i * 3 + kind) % units.size()), who % 2 == 0 ? Side::Drevan : Side::Human,
                          points.At(i)});
    }
    return rivals;
}

int LeaderUnitId(const Account& account) {
    const auto leader = account.units.find(account.leaderUnitNo);
    return leader != account.units.end() ? leader->second.unitId : 0;
}

struct Standing {
    std::vector<Ranker> rankers;
    /// The player's place among them, 0 without points.
    int place = 0;
    std::uint64_t point = 0;
};

Standing StandingOf(const Account& account, const Season& season, RankingKind kind) {
    World& world = account.world();
    Standing standing{Rivals(world, kind, season.id), 0, ShareOf(world, kind, season.points)};
    if (standing.point > 0) {
        const Ranker self{account.id, account.name, LeaderUnitId(account), account.State<Invader>().side,
                          standing.point};
        const auto at = std::ranges::find_if(standing.rankers, [&](const Ranker& r) { return r.point < self.point; });
        standing.place = int(at - standing.rankers.begin()) + 1;
        standing.rankers.insert(at, self);
    }
    return standing;
}

/// The player's place and points in a ranking of that kind, as `StandingOf` finds them, without its rows.
std::pair<int, std::uint64_t> PlaceOf(const Account& account, const Season& season, RankingKind kind) {
    World& world = account.world();
    const std::uint64_t point = ShareOf(world, kind, season.points);
    if (point == 0) {
        return {0, 0};
    }
    const RivalPoints rivals(world, kind);
    int ahead = 0;
    while (ahead < rivals.count && rivals.At(ahead) >= point) {
        ++ahead;
    }
    return {ahead + 1, point};
}

/// The rows from `from` to `to`, written as the document would write them: a crowd's rows are thousands of objects.
std::string RankersJson(const std::vector<Ranker>& rankers, int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, int(rankers.size()));
    std::string users = "[";
    users.reserve(size_t(std::max(to - from, 0)) * 112 + 2);
    const auto number = [&](auto value) {
        const fmt::format_int digits(value);
        users.append(digits.data(), digits.size());
    };
    for (int i = from; i < to; ++i) {
        const Ranker& r = rankers[size_t(i)];
        // In the order of the members' names, as the document keeps them.
        users += i > from ? ",{\"forceNumber\":1,\"forceType\":" : "{\"forceNumber\":1,\"forceType\":";
        number(r.side);
        users += ",\"name\":";
        AppendJsonString(users, r.name);
        users += ",\"place\":";
        number(i + 1);
        users += ",\"point\":";
        number(r.point);
        users += ",\"unitId\":";
        number(r.unitId);
        users += ",\"userId\":";
        number(r.userId);
        users += '}';
    }
    users += ']';
    return users;
}

/// All that a ranking's written lists are made of but the settings, which last as long as the server.
struct StandingKey {
    int season = 0;
    RankingKind kind = All;
    int crowd = 0;
    int top = 0;
    int around = 0;
    std::int64_t userId = 0;
    std::string name;
    int unitId = 0;
    int side = 0;
    std::uint64_t point = 0;

    bool operator==(const StandingKey&) const = default;
};

/// A ranking's top and the rows around the player, written, with the player's place and points in it.
struct WrittenStanding {
    std::shared_ptr<const std::string> top;
    std::shared_ptr<const std::string> near;
    int place = 0;
    std::uint64_t point = 0;
};

/// The rankings written last, for the calls that would write them again: a crowd's four are thousands of rows, made
/// and written anew at each call though nothing of them changes while the player's own standing stays.
class WrittenStandings {
public:
    std::optional<WrittenStanding> Find(const StandingKey& key) {
        const std::lock_guard lock(_mutex);
        const auto found = std::ranges::find(_kept, key, &Entry::first);
        return found == _kept.end() ? std::nullopt : std::optional(found->second);
    }

    void Keep(StandingKey key, WrittenStanding standing) {
        const std::lock_guard lock(_mutex);
        if (_kept.size() == kKept) {
            _kept.erase(_kept.begin());
        }
        _kept.emplace_back(std::move(key), std::move(standing));
    }

private:
    using Entry = std::pair<StandingKey, WrittenStanding>;
    /// The four kinds of ranking of a few players.
    static constexpr size_t kKept = 16;
    std::mutex _mutex;
    std::vector<Entry> _kept;
};

WrittenStanding WrittenStandingOf(Call& call, const Season& season, RankingKind kind, int top, int around) {
    const Account& account = call.account();
    World& world = call;
    StandingKey key{season.id,
                    kind,
                    world.Shared<RankingCrowd>().rivals,
                    top,
                    around,
                    account.id,
                    account.name,
                    LeaderUnitId(account),
                    account.State<Invader>().side,
                    ShareOf(world, kind, season.points)};
    WrittenStandings& kept = world.host().Kept<WrittenStandings>();
    if (std::optional<WrittenStanding> written = kept.Find(key)) {
        return *std::move(written);
    }
    const Standing standing = StandingOf(account, season, kind);
    // Without points of their own the player is shown the end of the list.
    const int centre = standing.place > 0 ? standing.place - 1 : int(standing.rankers.size());
    WrittenStanding written{
        std::make_shared<const std::string>(RankersJson(standing.rankers, 0, top)),
        std::make_shared<const std::string>(RankersJson(standing.rankers, centre - around, centre + around + 1)),
        standing.place, standing.point};
    kept.Keep(std::move(key), written);
    return written;
}

Json Ranking(Call& call) {
    const Account& account = call.account();
    const Season season = FindSeason(account, call.Int("invasionId"));
    const Json& settings = Settings(call);
    const int crowd = call.Shared<RankingCrowd>().rivals;
    const int top = crowd > 0 ? crowd + 1 : settings.at("topCount").get<int>();
    const int around = settings.at("aroundCount");
    Json res = SeasonJson(season);
    res["myRanking"] = {{"userId", account.id},
                        {"name", account.name},
                        {"unitId", LeaderUnitId(account)},
                        {"forceNumber", 1},
                        {"forceType", account.State<Invader>().side},
                        {"myRankingList", Json::array()}};
    // The lists are moved into the answer: braces would copy every row.
    const auto list = [](RankingKind kind, Json users) {
        Json ranking = {{"rankType", kind}};
        ranking["users"] = std::move(users);
        return ranking;
    };
    Json& topRanking = res["topRanking"] = Json::array();
    Json& nearRanking = res["nearRanking"] = Json::array();
    for (const RankingKind kind : kKinds) {
        const WrittenStanding standing = WrittenStandingOf(call, season, kind, top, around);
        topRanking.push_back(list(kind, call.writtenParts().Hold(standing.top)));
        nearRanking.push_back(list(kind, call.writtenParts().Hold(standing.near)));
        res["myRanking"]["myRankingList"].push_back(
            {{"rankingType", kind}, {"place", standing.place}, {"point", standing.point}});
    }
    return res;
}

bool IsPaid(const Account& account, int invasionId, int rewardId) {
    const auto& paid = account.State<ReachedRewardsPaid>().paid;
    const auto event = paid.find(invasionId);
    return event != paid.end() && event->second.contains(rewardId);
}

Json ReachedNodeJson(const Json& reward, bool receivable) {
    return {{"rewardId", reward.at("rewardId")},
            {"invasionPoint", reward.at("invasionPoint")},
            {"isReceivable", receivable ? 1 : 0},
            {"rewards", reward.at("rewards")}};
}

Json ReachedRewardsJson(const Account& account, const Season& season, const Json& nodes) {
    return {{"myPoint", season.points}, {"myRank", 0}, {"rankingType", All}, {"reachReward", nodes}};
}

Json Rewards(Call& call) {
    const Account& account = call.account();
    const Season season = FindSeason(account, call.Int("invasionId"));
    const Json& settings = Settings(call);
    Json res = SeasonJson(season);
    res["rankingList"] = Json::array();
    for (const RankingKind kind : kKinds) {
        const auto [place, point] = PlaceOf(account, season, kind);
        res["rankingList"].push_back({{"rankingType", kind},
                                      {"myRank", place},
                                      {"myPoint", point},
                                      {"rankingRewardList", settings.at("rankRewards")}});
    }
    Json nodes = Json::array();
    for (const Json& reward : settings.at("reachedRewards")) {
        const bool reached = reward.at("invasionPoint").get<std::uint64_t>() <= season.points;
        nodes.push_back(ReachedNodeJson(reward, reached && !IsPaid(account, season.id, reward.at("rewardId"))));
    }
    res["reachedRewardList"] = ReachedRewardsJson(account, season, nodes);

    // The standing of the two sides; its rewards by the outcome, a draw while the event runs.
    World& world = call;
    const std::pair<int, int> ahead =
        season.past ? std::pair(season.past->at("wards").at(0).get<int>(), season.past->at("wards").at(1).get<int>())
                    : WardsAhead(world);
    const auto side = [&](int number, int index) {
        const std::uint64_t points =
            season.past ? season.past->at("sidePoints").at(index).get<std::uint64_t>() : SidePoints(world, 99, number);
        const int wards = index == 0 ? ahead.first : ahead.second;
        const char* outcome = season.winner == 0 ? "draw" : season.winner == number ? "win" : "lose";
        return Json{{"forceType", number},
                    {"invasionPoint", points},
                    {"invasionAreaNum", wards},
                    {"rewards", settings.at("sideRewards").at(outcome)}};
    };
    res["forcereward"] = Json::array({{{"winForceType", season.winner},
                                       {"myForceType", account.State<Invader>().side},
                                       {"condition", Json::array({side(Side::Drevan, 0), side(Side::Human, 1)})}}});
    // As the invasion's own answer announces them, without making the rest of it.
    res["forceSetting"] = InvasionSettings(world).at("announced").value("forceSetting", Json::array());
    return res;
}

/// Pays the reached rewards of the event that pass `pick` and have not been paid, and answers with them.
template <class Pick>
Json Claim(Call& call, Pick pick) {
    Account& account = call.account();
    const Season season = FindSeason(account, call.Int("invasionId"));
    Json paid = Json::array();
    for (const Json& reward : Settings(call).at("reachedRewards")) {
        const int id = reward.at("rewardId");
        if (!pick(id) || reward.at("invasionPoint").get<std::uint64_t>() > season.points ||
            IsPaid(account, season.id, id)) {
            continue;
        }
        account.State<ReachedRewardsPaid>().paid[season.id].insert(id);
        for (const Json& item : reward.at("rewards")) {
            Grant(account, {item.at("itemCategory"), item.at("itemId"), item.at("amount")});
        }
        paid.push_back(ReachedNodeJson(reward, false));
    }
    Json res = SeasonJson(season);
    res["reachRewardList"] = ReachedRewardsJson(account, season, paid);
    res["player"] = PlayerJson(account);
    res["items"] = ItemsJson(account);
    return res;
}

Json GetAll(Call& call) {
    return Claim(call, [](int) { return true; });
}

Json GetOne(Call& call) {
    const int wanted = call.Int("reachRewardId");
    const Json& rewards = Settings(call).at("reachedRewards");
    const auto reward =
        std::ranges::find_if(rewards, [&](const Json& entry) { return entry.at("rewardId") == wanted; });
    Require(reward != rewards.end(), kNotReached);
    const Season season = FindSeason(call.account(), call.Int("invasionId"));
    Require(reward->at("invasionPoint").get<std::uint64_t>() <= season.points, kNotReached);
    Require(!IsPaid(call.account(), season.id, wanted), kReceivedTwice);
    return Claim(call, [&](int id) { return id == wanted; });
}

/// The events that are over, for the ranking history; the current one too, once it has ended.
void AddPastSchedule(const Account& account, Json& invasion) {
    World& world = account.world();
    Json past = Json::array();
    if (world.Shared<WarPhase>().preparing) {
        const Season now = FindSeason(account, InvasionId(world));
        Json entry = SeasonJson(now);
        entry["invasionId"] = now.id;
        past.push_back(std::move(entry));
    }
    for (const Json& event : Settings(world).at("pastEvents")) {
        const Season season = FindSeason(account, event.at("id"));
        Json entry = SeasonJson(season);
        entry["invasionId"] = season.id;
        past.push_back(std::move(entry));
    }
    invasion["invasionPastSchedule"] = std::move(past);
}

const Route routes[] = {
    {"invasion/ranking", Ranking, Effect::Reads},
    {"invasion/ranking/reward", Rewards, Effect::Reads},
    {"invasion/ranking/getreward", GetAll},
    {"invasion/ranking/getspecifiedreward", GetOne},
};
const InvasionShare pastSchedule(AddPastSchedule);

// "ranking-crowd N": each of the event's rankings lists N rivals and the player, all of them from the top.
std::string SetRankingCrowd(World& world, Words& words) {
    const int rivals = words.Int();
    Require(rivals >= 0 && rivals <= 100'000, Malformed, "from 0 to 100000 rivals");
    world.Shared<RankingCrowd>().rivals = rivals;
    return "";
}

const Command crowd("ranking-crowd N", "the event's rankings list that many rivals from the top (0: the settings' own)",
                    SetRankingCrowd);

} // namespace

int RivalsAhead(World& world, std::uint64_t points) {
    const std::vector<Ranker> rivals = Rivals(world, All, InvasionId(world));
    return int(std::ranges::count_if(rivals, [&](const Ranker& rival) { return rival.point > points; }));
}

int WaitingReachedRewards(const Account& account) {
    World& world = account.world();
    const std::uint64_t points = account.State<Invader>().points;
    return int(std::ranges::count_if(Settings(world).at("reachedRewards"), [&](const Json& reward) {
        return reward.at("invasionPoint").get<std::uint64_t>() <= points &&
               !IsPaid(account, InvasionId(world), reward.at("rewardId"));
    }));
}

} // namespace drevan::sandbox
