/*
 * Keeps the legion battle's shared state and derives everything the calls show from it: whether it
 * is open, who stands where, whom one can meet and what a final place earns. Settings come from
 * one document, while standings live in each account's `AreaFightRecord`. The rivals are ordinary
 * accounts made on first need, so whatever lists or ranks players calls `MakeRivals` beforehand.
 * `AreaFightBoard` then gathers the records of one battle into a sorted snapshot that answers for
 * places and standings. Commands alter the same state for tests of a journey, and two shares add
 * the battle to the invasion's answer and pay rewards after its end.
 */
#include "sandbox/areafight/area_fight_world.h"

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/presents.h"

namespace drevan::sandbox {
namespace {

constexpr int kAreaFightEvent = 4;
constexpr int kUnitKind = 1;

/// The rivals of the settings, made once for the whole city.
struct AreaFightRivals {
    std::vector<std::int64_t> ids;
};
STORED(AreaFightRivals, ids);

/// When the legion battle was ended early, as its time running out would; 0 while it runs its course.
struct AreaFightClosing {
    // The first second at which the battle counts as closed, so the last open second is the one
    // before it.
    int closedAt = 0;
};
STORED(AreaFightClosing, closedAt);

// Deck numbers count from 1 and the list from 0, so deck 3 is index 2. A number outside 1 to 5 is
// pulled to the nearest end, so 0 reads the first deck.
const AreaFightDeck& CurrentAreaFightDeck(const Account& account) {
    return account.areaFightDecks.at(static_cast<std::size_t>(std::clamp(account.currentAreaFightDeckNo, 1, 5) - 1));
}

// Gives JSON null when the number is not among the owner's units, as for an empty slot. Callers
// must test for that before reading fields or adding the unit to a list.
Json DeckUnitJson(const Account& owner, std::int64_t no, int positionId) {
    const auto found = owner.units.find(no);
    if (found == owner.units.end()) {
        return nullptr;
    }
    const Unit& unit = found->second;
    return {{"positionId", positionId},      {"kind", kUnitKind},   {"unitId", unit.unitId},
            {"experience", unit.experience}, {"level", unit.level}, {"resonanceCount", unit.resonanceCount},
            {"equipLevel", unit.equipLevel}};
}

// A non-empty id list marks the work as done, which makes repeated calls cheap and keeps rivals
// from being made twice. Each rival is built from the "new" account and then given a name, rank,
// deck and record from the settings.
void MakeRivals(World& world) {
    AreaFightRivals& rivals = world.Shared<AreaFightRivals>();
    if (!rivals.ids.empty()) {
        return;
    }
    const Json& settings = AreaFightSettings(world);
    const int current = CurrentAreaFightId(world);
    // Only the first past battle gets rival standings; 0 means that there is none.
    const int past = settings.at("past").empty() ? 0 : settings.at("past").front().at("areaFightId").get<int>();
    const auto roster = world.tables().Document("accounts").at("roster").get<std::vector<int>>();
    std::size_t index = 0;
    for (const Json& each : settings.at("rivals")) {
        Account& rival = PrepareAccount(world, "new");
        rival.name = each.at("name");
        rival.rank = each.at("rank");
        AreaFightDeck& deck = rival.areaFightDecks.front();
        // Each leads with a unit of their own, and the first legion has a supporter.
        if (!roster.empty()) {
            // Steps of three spread the leaders over the roster, and the remainder keeps the index
            // in range. With ten units, the first four rivals get indexes 1, 4, 7 and 0. An empty
            // roster has to be ruled out beforehand, as the remainder would divide by zero.
            const int unitId = roster[(index * 3 + 1) % roster.size()];
            if (world.tables().Find("UnitTable", unitId)) {
                deck.leaders.front() = AddUnit(rival, unitId, std::clamp(rival.rank + 5, 1, 30)).no;
            }
        }
        for (auto& [no, unit] : rival.units) {
            unit.level = std::clamp(rival.rank, 1, 30);
        }
        AreaFightRecord& record = rival.State<AreaFightRecord>();
        const int wins = each.at("wins"), losses = each.at("losses");
        record.standings[current] = {.winCount = wins,
                                     .loseCount = losses,
                                     .chainWinCount = wins > losses ? 2 : 0,
                                     .ratePoint = each.at("ratePoint")};
        // A rival without past rate points gets no entry at all, and so is missing from that
        // battle's ranking instead of standing last. Where there is one, the counts are halved
        // with integer division: 7 wins become 3.
        if (past != 0 && each.value("pastRatePoint", 0) > 0) {
            record.standings[past] = {
                .winCount = wins / 2, .loseCount = losses / 2, .ratePoint = each.at("pastRatePoint")};
        }
        rivals.ids.push_back(rival.id);
        ++index;
    }
}

const InvasionShare areaFights(AddAreaFights);

std::string CloseAreaFight(World& world, Words&) {
    // `IsAreaFightOpen` asks for a time strictly before this one, so the battle is closed from
    // this very second.
    world.Shared<AreaFightClosing>().closedAt = world.now();
    return "";
}

const Command close("area-fight-close", "ends the legion battle, as its time running out would", CloseAreaFight);

/// The player, or the city's rival of that name.
Account& DeckOwner(World& world, const std::string& name) {
    if (name == "me") {
        return CurrentAccount(world);
    }
    // A rival can be named before any call has needed one, so they are made before the search. The
    // word "me" is tested first and therefore reaches the current account even if a rival bore
    // that name.
    MakeRivals(world);
    for (const std::int64_t id : world.Shared<AreaFightRivals>().ids) {
        if (Account* rival = world.FindAccount(id); rival && rival->name == name) {
            return *rival;
        }
    }
    throw Refusal(Malformed, "no rival of the legion battle is called " + name);
}

// One legion alone, led by a new unit, with a supporter when one is named: the decks of a fight that a journey needs.
std::string SetAreaFightDeck(World& world, Words& words) {
    Account& owner = DeckOwner(world, words.Next());
    // Takes two words each time, the unit id and then its level, so the leader has to be read
    // before the supporter. An unknown id is refused before a unit is added, and a level of 120
    // becomes 99.
    const auto newUnit = [&] {
        const int unitId = words.Int();
        const int level = words.Int();
        Require(world.tables().Find("UnitTable", unitId) != nullptr, Malformed, "there is no such unit");
        return AddUnit(owner, unitId, std::clamp(level, 1, 99)).no;
    };
    AreaFightDeck deck;
    deck.leaders.front() = newUnit();
    if (!words.empty()) {
        deck.supporters.front().front() = newUnit();
    }
    // The new deck replaces the old one whole, so legions and supporters not named here end up
    // empty. It is stored last: if the supporter is refused, the deck stays as it was. The index
    // follows the same rule as `CurrentAreaFightDeck`.
    owner.areaFightDecks.at(static_cast<std::size_t>(std::clamp(owner.currentAreaFightDeckNo, 1, 5) - 1)) = deck;
    return "";
}

// The player's rate points in the legion battle that runs, as if fought up to them: the next win may pass a rank.
std::string SetRatePoints(World& world, Words& words) {
    const int points = words.Int();
    Require(points >= 0, Malformed, "rate points are not negative");
    // For a player who has not fought, this creates the entry with no wins or losses. From then on
    // they count as having fought: they get a place on the board and qualify for a ranking reward.
    CurrentAccount(world).State<AreaFightRecord>().standings[CurrentAreaFightId(world)].ratePoint = points;
    return "";
}

const Command rate("area-fight-rate N", "the player's rate points in the legion battle that runs", SetRatePoints);

const Command
    deckCommand("area-fight-deck me|RIVAL UNIT LEVEL [SUPPORTER LEVEL]",
                "the current legion deck of the player or of a rival: one legion, led by a new unit of that id",
                SetAreaFightDeck);

} // namespace

const Json& AreaFightSettings(World& world) {
    return world.tables().Document("sandbox_area_fight");
}

int CurrentAreaFightId(World& world) {
    return AreaFightSettings(world).at("areaFight").at("areaFightId");
}

bool IsAreaFightOpen(World& world) {
    const int closedAt = world.Shared<AreaFightClosing>().closedAt;
    // The two limits differ in kind. The period's end is the last open second, while `closedAt` is
    // the first closed one. With a period end of 2000 the battle is open at 2000; closed at 1500,
    // it is last open at 1499.
    return (closedAt == 0 || world.now() < closedAt) && world.now() <= InvasionPeriod(world).second;
}

bool IsAreaFightWard(World& world, int ward) {
    const Json& wards = AreaFightSettings(world).at("areaFight").at("wards");
    return std::ranges::any_of(wards, [ward](const Json& each) { return each.get<int>() == ward; });
}

// The quest entry is sent even after the end, so the battle's id and times stay known, but the
// ward events are added only while it is open.
void AddAreaFights(const Account& account, Json& invasion) {
    World& world = account.world();
    const Json& fight = AreaFightSettings(world).at("areaFight");
    const auto [start, period] = InvasionPeriod(world);
    const int closedAt = world.Shared<AreaFightClosing>().closedAt;
    // One second is taken off because `closedAt` is already closed while an expiry is the last
    // open second: closed at 1500 gives 1499. The minimum keeps a close that comes after the term
    // from lengthening it.
    const int end = closedAt > 0 ? std::min(period, closedAt - 1) : period;
    invasion["areaFightQuests"] =
        Json::array({{{"areaFightId", fight.at("areaFightId")},
                      {"stageId", fight.at("stageId")},
                      {"bannerURL", world.Url(fight.at("banner").get<std::string>() + ".png")},
                      {"spendItem", AreaFightSettings(world).at("spendItem")},
                      {"releaseUtcTime", start},
                      {"expireUtcTime", end},
                      {"rewardPickups", Json::array()}}});
    // A battle that has ended is no longer an event of its wards, so the map marks them no more.
    if (!IsAreaFightOpen(world)) {
        return;
    }
    for (const Json& ward : fight.at("wards")) {
        invasion["events"].push_back({{"forceType", 0},
                                      {"eventType", kAreaFightEvent},
                                      {"eventId", fight.at("areaFightId")},
                                      {"areaNumber", ward}});
    }
}

// Category and amount must be present and throw when they are missing. The item id may be left out
// and is then 0.
Goods GoodsOf(const Json& item) {
    return {item.at("category"), item.value("itemId", 0), item.at("amount")};
}

// The last row whose points are reached wins, so the settings must list the ranks by rising
// points. With rows at 0, 100 and 300, a player at 150 gets the second row's rank and one at
// exactly 300 the third's. Below the first row the rank is 0.
int RateRankOf(World& world, int ratePoint) {
    int rank = 0;
    for (const Json& each : AreaFightSettings(world).at("rateRanks")) {
        if (ratePoint >= each.at("point").get<int>()) {
            rank = each.at("rank");
        }
    }
    return rank;
}

// Rivals must exist before the records are read, or they would be missing from the ranking.
// Standings are copied, so a board does not follow later changes and a new one is needed after a
// fight is scored. Players without an entry for this battle are left out.
AreaFightBoard::AreaFightBoard(World& world, int areaFightId)
    : _world(world), _startRatePoint(AreaFightSettings(world).at("startRatePoint")) {
    MakeRivals(world);
    for (const auto& [id, record] : world.Everyone<AreaFightRecord>()) {
        if (const auto found = record->standings.find(areaFightId); found != record->standings.end()) {
            _ranked.emplace_back(id, found->second);
        }
    }
    // The records come by id, so that equal points keep that order.
    std::ranges::stable_sort(_ranked, std::greater{}, [](const auto& entry) { return entry.second.ratePoint; });
    // Places are noted only after the sort, since they are indexes into the sorted list;
    // reordering `_ranked` later would make them point at other players.
    for (std::size_t i = 0; i < _ranked.size(); ++i) {
        _places.emplace(_ranked[i].first, i);
    }
}

int AreaFightBoard::PlaceOf(std::int64_t id) const {
    const auto found = _places.find(id);
    return found == _places.end() ? 0 : int(found->second) + 1;
}

// Someone who has not fought gets zero counts and the start rate points, which lets `Matching`
// measure distances to them too.
AreaFightStanding AreaFightBoard::StandingOf(std::int64_t id) const {
    const auto found = _places.find(id);
    return found == _places.end() ? AreaFightStanding{.ratePoint = _startRatePoint} : _ranked[found->second].second;
}

Json AreaFightBoard::StandingJson(std::int64_t id) const {
    const AreaFightStanding standing = StandingOf(id);
    int next = 0;
    for (const Json& each : AreaFightSettings(_world).at("rateRanks")) {
        // The first row above the player's points is the next goal, which again relies on rising
        // rows. With rows at 0, 100 and 300, 100 points lead to 300. At the top rank nothing is
        // found and 0 is sent.
        if (each.at("point").get<int>() > standing.ratePoint) {
            next = each.at("point");
            break;
        }
    }
    return {{"winCount", standing.winCount},
            {"loseCount", standing.loseCount},
            {"chainWinCount", standing.chainWinCount},
            {"totalBattleCount", standing.winCount + standing.loseCount},
            {"rateRank", RateRankOf(_world, standing.ratePoint)},
            {"ratePoint", standing.ratePoint},
            {"place", PlaceOf(id)},
            {"nextRateRankPoint", next}};
}

// Builds a whole board, with its pass over all records and its sort, for a single answer. Code
// that needs several standings should make one board and ask it repeatedly.
Json StandingJson(const Account& account, int areaFightId) {
    return AreaFightBoard(account.world(), areaFightId).StandingJson(account.id);
}

// The number alone is not enough: the slot may name a unit that the player does not have, and
// `DeckUnitJson` would then give null for it.
bool CanFight(const Account& other) {
    const std::int64_t leader = CurrentAreaFightDeck(other).leaders.front();
    return leader != 0 && other.units.contains(leader);
}

// Legions without a leader are left out together with their supporters and add no strength.
// Positions come from the slot and not from the count of legions sent, so with only the first and
// third filled, `positionId` is 1 and 3.
Json OpponentJson(const Account& other, const AreaFightBoard& board) {
    const AreaFightDeck& deck = CurrentAreaFightDeck(other);
    Json legions = Json::array();
    int strength = 0;
    for (std::size_t place = 0; place < deck.leaders.size(); ++place) {
        Json legion = DeckUnitJson(other, deck.leaders[place], int(place) + 1);
        if (legion.is_null()) {
            continue;
        }
        // A leader counts 100 for each level and a supporter 50. A leader of level 10 with one
        // supporter of level 8 gives 1000 + 400 = 1400.
        strength += legion.at("level").get<int>() * 100;
        legion["supportUnits"] = Json::array();
        for (std::size_t slot = 0; slot < deck.supporters[place].size(); ++slot) {
            Json supporter = DeckUnitJson(other, deck.supporters[place][slot], int(slot) + 1);
            if (!supporter.is_null()) {
                strength += supporter.at("level").get<int>() * 50;
                legion["supportUnits"].push_back(std::move(supporter));
            }
        }
        legions.push_back(std::move(legion));
    }
    // The formation follows from the id, so a player shows the same one each time: id 7 gives 1 +
    // 7 % 3 = 2.
    return {{"userId", other.id},   {"name", other.name},
            {"rank", other.rank},   {"formationId", 1 + int(other.id % 3)},
            {"strength", strength}, {"player", board.StandingJson(other.id)},
            {"deckUnits", legions}};
}

std::vector<std::int64_t> PlayerIds(World& world) {
    MakeRivals(world);
    return world.AccountIds();
}

std::vector<const Account*> OpponentsAmong(Account& account, const std::vector<std::int64_t>& ids, std::size_t count) {
    World& world = account.world();
    MakeRivals(world);
    std::vector<const Account*> opponents;
    for (const std::int64_t id : ids) {
        // The limit counts accepted opponents and not ids looked at, so unfit decks use up no
        // places. The result is shorter than `count`, or empty, when the ids run out first.
        if (opponents.size() == count) {
            break;
        }
        // The caller's id is passed over here, so lists may contain it. The pointers returned
        // refer to accounts held by the world and are not the caller's to free.
        const Account* other = id == account.id ? nullptr : world.Peek<Account>(id);
        if (other && CanFight(*other)) {
            opponents.push_back(other);
        }
    }
    return opponents;
}

namespace {

/// The legion battles whose ranking rewards a player has been sent.
struct AreaFightRankingPaid {
    std::set<int> battles;
};
STORED(AreaFightRankingPaid, battles);

/// What the settings' ranking rewards give for a final place: the first row whose `upToPlace` reaches it, where 0
/// stands for every other player who fought.
Goods RankingRewardOf(World& world, int place) {
    // The order of the rows decides: with `upToPlace` of 1, 10 and 0, place 7 takes the second row
    // and place 42 the third. A row of 0 matches everyone, so any row after it is out of reach.
    for (const Json& row : AreaFightSettings(world).at("rankingRewards")) {
        const int upTo = row.at("upToPlace");
        if (upTo == 0 || place <= upTo) {
            return GoodsOf(row.at("reward"));
        }
    }
    return {};
}

/// Once the legion battle has ended, every player who fought in it finds their ranking reward in the present box with
/// their next call, as its rewards page says. It is sent once, by the place they ended at.
const NoticeShare rankingRewards([](Account& account, Json& notice) {
    World& world = account.world();
    const int id = CurrentAreaFightId(world);
    // Having an entry is tested before the board is asked, so the place passed on is at least 1.
    // This matters because `place <= upTo` would hold for 0 and give the first row's reward to
    // someone who never fought.
    if (IsAreaFightOpen(world) || !account.State<AreaFightRecord>().standings.contains(id) ||
        account.State<AreaFightRankingPaid>().battles.contains(id)) {
        return;
    }
    const Goods reward = RankingRewardOf(world, AreaFightBoard(world, id).PlaceOf(account.id));
    // The battle is marked before the amount is looked at, so a place that earns nothing is
    // settled too and the board is not built again on each later call.
    account.State<AreaFightRankingPaid>().battles.insert(id);
    if (reward.amount <= 0) {
        return;
    }
    SendPresent(account, reward, "SANDBOX_AREA_FIGHT_RANKING_REWARD");
    // The box's own share may have counted before this one ran; if it runs after, it counts again.
    notice["presentBoxCount"] = std::max(0, notice.value("presentBoxCount", 0)) + 1;
});

} // namespace
} // namespace drevan::sandbox
