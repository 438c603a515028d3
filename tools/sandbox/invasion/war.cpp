/*
 * Keeps the invasion's score and builds the state that the client is shown of it.
 * AddInvasionPoints stores what players earn; Scores joins that with the points the wards begin
 * with, and ward statuses, leads and bonuses are read from it. InvasionJson lays the parts over
 * the settings' announced base and then lets other features add theirs. Scores is a snapshot:
 * points credited after it is built do not show in it.
 */
#include "sandbox/invasion/war.h"

#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/bonuses.h"
#include "sandbox/invasion/orders.h"
#include "sandbox/invasion/raids.h"
#include "sandbox/invasion/rankings.h"
#include "sandbox/invasion/souls.h"
#include "sandbox/story/quest_book.h"

namespace drevan::sandbox {
namespace {

// Shares the map in Scores with the real wards, so no ward in the settings may bear this number:
// its points would run into the city's sum.
constexpr int kWholeCity = 99;
constexpr int kDay = 86'400;
constexpr std::array kSides = {Side::Drevan, Side::Human};
// The numbers 2, 3 and 4 go into the answer as they stand, so the order here matters.
enum WardStatus { Superiority = 2, Rivalry, Inferiority };

/// What players have added to the points that the wards begin with, by ward and then side.
struct WarScore {
    // An entry comes to be with the first points credited, so a reader must allow for a missing
    // ward or side.
    std::map<int, std::map<int, std::uint64_t>> added;
};
STORED(WarScore, added);

int OtherSide(int side) {
    return side == Side::Drevan ? Side::Human : Side::Drevan;
}

/// Each ward's points by side, and the whole city's under `kWholeCity`: what the ward began with and what players
/// have added. Worked out once for an answer that shows every ward.
class Scores {
public:
    // Walks the settings' wards, not the stored ones. A ward that begins with 500 to 300, and to
    // which Drevan players added 40, gives 540 to 300, and the same amounts go onto the city's
    // sum.
    explicit Scores(World& world) {
        const auto& added = world.Shared<WarScore>().added;
        for (const Json& each : InvasionSettings(world).at("wards")) {
            const int number = each.at("number");
            const auto byWard = added.find(number);
            for (const int side : kSides) {
                std::uint64_t points = each.at("points").at(std::size_t(side - 1)).get<std::uint64_t>();
                if (byWard != added.end()) {
                    const auto bySide = byWard->second.find(side);
                    points += bySide == byWard->second.end() ? 0 : bySide->second;
                }
                _points[number][std::size_t(side - 1)] += points;
                _points[kWholeCity][std::size_t(side - 1)] += points;
            }
        }
    }

    /// None for a ward that the settings lack.
    std::uint64_t Of(int ward, int side) const {
        const auto found = _points.find(ward);
        return found == _points.end() ? 0 : found->second[std::size_t(side - 1)];
    }

    /// A side leads once it is a tenth ahead.
    WardStatus StatusOf(int ward, int side) const {
        // Multiplied out to stay in whole numbers. 110 to 100 is still Rivalry, as 1100 is not
        // above 1100; 111 to 100 is Superiority. Nothing to nothing is Rivalry, and any points
        // against none lead.
        const std::uint64_t ours = Of(ward, side);
        const std::uint64_t theirs = Of(ward, OtherSide(side));
        if (ours * 10 > theirs * 11) {
            return Superiority;
        }
        return theirs * 10 > ours * 11 ? Inferiority : Rivalry;
    }

    int WardsLed(int side) const {
        // The city's sum is left out, or a side ahead overall would count one ward too many.
        return int(std::ranges::count_if(_points, [&](const auto& ward) {
            return ward.first != kWholeCity && StatusOf(ward.first, side) == Superiority;
        }));
    }

private:
    std::map<int, std::array<std::uint64_t, 2>> _points;
};

Json WarStatusJson(World& world) {
    std::vector<int> numbers;
    for (const Json& ward : InvasionSettings(world).at("wards")) {
        numbers.push_back(ward.at("number"));
    }
    numbers.push_back(kWholeCity);

    // One day here, while InvasionJson takes the period of the event's whole length.
    const auto [start, end] = world.PeriodOf(1);
    const Scores scores(world);
    Json status = {{"warStatusReleaseUtcTime", start}, {"warStatusExpireUtcTime", end}};
    for (const int number : numbers) {
        status["area"].push_back({{"id", number}, {"invasionId", InvasionId(world)}, {"areaNumber", number}});
        // The whole city is no ward, so FindWard gives null and the order figures fall back to
        // 100, 0 and 0, as they do for a ward without an "order" entry.
        const Json* ward = FindWard(world, number);
        const Json modifiers = ward ? ward->value("order", Json::object()) : Json::object();
        for (const int side : kSides) {
            status["condition"].push_back({{"areaNumber", number},
                                           {"forceType", side},
                                           {"invasionPoint", scores.Of(number, side)},
                                           {"warStatus", scores.StatusOf(number, side)},
                                           {"gainInvasionPointPercent", 100},
                                           {"orderCostCreditPercent", modifiers.value("costPercent", 100)},
                                           {"orderReturnMinutes", modifiers.value("minutes", 0)},
                                           {"orderSuccessRate", modifiers.value("success", 0)}});
        }
    }
    for (const int side : kSides) {
        const std::vector<int> abilities = BonusAbilities(world, side);
        status["invasionBonus"].push_back({{"forceType", side},
                                           {"effectIdList", abilities},
                                           {"advantageAreaNum", scores.WardsLed(side)},
                                           {"bonusLevel", abilities.size()}});
    }
    return status;
}

void AddEvents(World& world, Json& invasion) {
    constexpr int kQuestEvent = 1;
    for (const Json& ward : InvasionSettings(world).at("wards")) {
        for (const Json& group : ward.value("questGroups", Json::array())) {
            invasion["events"].push_back(
                {{"forceType", 0}, {"eventType", kQuestEvent}, {"eventId", group}, {"areaNumber", ward.at("number")}});
        }
    }
}

// Counts whoever has strictly more points, so equals share a place: with no rivals ahead, players
// at 50, 30, 30 and 10 stand 1st, 2nd, 2nd and 4th. The account is in the walk too, but never
// ahead of itself.
int PlaceOf(const Account& account) {
    // Behind the invented rivals of the rankings too.
    const std::uint64_t points = account.State<Invader>().points;
    int place = 1 + RivalsAhead(account.world(), points);
    for (const auto& [id, other] : account.world().Everyone<Invader>()) {
        place += other->points > points;
    }
    return place;
}

Json UserJson(const Account& account) {
    const Invader& invader = account.State<Invader>();
    // A player without points is not ranked and gets place 0.
    Json user = {{"forceType", invader.side},
                 {"forceNumber", 1},
                 {"invasionId", InvasionId(account.world())},
                 {"invasionPoint", invader.points},
                 {"invasionPointRank", invader.points > 0 ? PlaceOf(account) : 0}};
    AddSoulsJson(account, user);
    return user;
}

} // namespace

const Json& InvasionSettings(World& world) {
    return world.tables().Document("sandbox_invasion");
}

int InvasionId(World& world) {
    return InvasionSettings(world).at("id");
}

const Json* FindWard(World& world, int number) {
    const Json& wards = InvasionSettings(world).at("wards");
    const auto found = std::ranges::find_if(wards, [&](const Json& ward) { return ward.at("number") == number; });
    return found == wards.end() ? nullptr : &*found;
}

std::uint64_t SidePoints(World& world, int ward, int side) {
    return Scores(world).Of(ward, side);
}

// Any lead counts here, unlike in WardsLed, which asks for more than a tenth: 105 to 100 is ahead
// but not led. A tie counts for neither side.
std::pair<int, int> WardsAhead(World& world) {
    const Scores scores(world);
    std::pair<int, int> ahead;
    for (const Json& ward : InvasionSettings(world).at("wards")) {
        const std::uint64_t drevan = scores.Of(ward.at("number"), Side::Drevan);
        const std::uint64_t human = scores.Of(ward.at("number"), Side::Human);
        ahead.first += drevan > human;
        ahead.second += human > drevan;
    }
    return ahead;
}

// Keeps two tallies that must grow together: the player's own, by which they are ranked, and their
// side's in the ward. Points for a ward that the settings lack show only in the first, as Scores
// does not read them.
void AddInvasionPoints(Account& account, int ward, std::uint64_t points) {
    Invader& invader = account.State<Invader>();
    invader.points += points;
    account.world().Shared<WarScore>().added[ward][invader.side] += points;
}

// Bonuses add up rather than replace each other: with bonuses at 1, 3 and 5 wards, a side that
// leads 3 has the first two, in the settings' order.
std::vector<int> BonusAbilities(World& world, int side) {
    const int led = Scores(world).WardsLed(side);
    std::vector<int> abilities;
    for (const Json& bonus : InvasionSettings(world).at("bonuses")) {
        if (led >= bonus.at("wards")) {
            abilities.push_back(bonus.at("ability"));
        }
    }
    return abilities;
}

Json InvasionJson(const Account& account) {
    constexpr int kRunning = 1, kPreparing = 2;
    World& world = account.world();
    const Json& settings = InvasionSettings(world);
    // The event never ends: it only turns its calendar over.
    const auto [start, end] = world.PeriodOf(settings.at("days"));
    const Json schedule = {{"invasionId", InvasionId(world)},
                           {"status", world.Shared<WarPhase>().preparing ? kPreparing : kRunning},
                           {"invasionName", world.Text(settings.at("name"))},
                           {"releaseUtcTime", start},
                           {"expireUtcTime", end}};

    // A copy to build on, so the settings stay as they are. A key set below replaces one of the
    // same name in it.
    Json invasion = settings.at("announced");
    invasion["invasionSchedule"] = Json::array({schedule});
    if (world.Shared<WarPhase>().preparing) {
        // The next event begins when this one's calendar turns over.
        const int days = settings.at("days");
        // The end is the event's last second, so the next event begins one later. With 7 days it
        // runs from end + 1 to end + 604,800, which is 604,800 seconds with both counted.
        invasion["invasionSchedule"].push_back({{"invasionId", InvasionId(world) + 1},
                                                {"status", kPreparing},
                                                {"invasionName", world.Text(settings.at("name"))},
                                                {"releaseUtcTime", end + 1},
                                                {"expireUtcTime", end + days * kDay}});
    }
    invasion["user"] = UserJson(account);
    invasion["joinLimit"] = Json::array({account.State<Invader>().side});
    invasion["eventBannerUrl"] = world.Url(settings.at("banner").get<std::string>() + "_" + world.language() + ".png");
    invasion["warStatus"] = WarStatusJson(world);
    invasion["quests"] = {{"eventQuest", EventQuestsJson(account)}};
    AddOrders(account, invasion);
    AddEvents(world, invasion);
    AddTimedBonuses(account, invasion);
    AddRaids(account, invasion);
    // The shares run once the parts above are in place, so they can extend them. The badge is set
    // after them and stands over anything they put under its key.
    invasion = InvasionShare::AddAll(account, std::move(invasion));
    invasion["reachRewardBadge"] = WaitingReachedRewards(account);
    return invasion;
}

std::pair<int, int> InvasionPeriod(World& world) {
    return world.PeriodOf(InvasionSettings(world).at("days"));
}

} // namespace drevan::sandbox
