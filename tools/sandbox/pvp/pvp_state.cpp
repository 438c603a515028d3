/*
 * Keeps the season's rules and records that the PvP requests share. The settings document gives
 * the season, its bonuses, rewards and rivals, and `PlayerOf` ties an account's record to the
 * season's id, starting it anew when that id changes. Code that needs a player's standing should
 * therefore go through `PlayerOf`. Places come from a `PvPBoard`, a sorted copy of the joined
 * players' medals, which first makes sure that the rivals exist. Three constants at namespace
 * scope add PvP data to invasions, player data and notices.
 */
#include "sandbox/pvp/pvp_state.h"

#include "sandbox/core/contributions.h"
#include "sandbox/core/refusal.h"
#include "sandbox/core/tables.h"
#include "sandbox/core/world.h"
#include "sandbox/invasion/war.h"
#include "sandbox/player/goods.h"

#include <fmt/format.h>

#include <stdexcept>

namespace drevan::sandbox {
namespace {

// Seconds in a day, for the campaigns' end times.
constexpr int kDay = 86'400;
// The "eventType" that marks a ward of the season among an invasion's events.
constexpr int kPvPEvent = 2;
/// The role of the units that fight in parties.
constexpr int kPartyRole = 1;

const Json& Season(World& world) {
    return PvPSettings(world).at("season");
}

/// What a won fight pays for each soul it took, before its bonuses.
constexpr int kMedalsPerSoul = 50;

/// A rival's record must be one that fights could have made: every medal comes from a win, which pays at least a
/// one-soul fight outside a run and at most the most souls at the longest run's bonus.
void CheckRecord(World& world, const std::string& name, const PvPPlayer& pvp) {
    // Only the bounds are checked. If the highest entries were 3 souls at 150 percent and a run of
    // 5 at 120, a win could pay at most 50 * 3 * 1.5 * 1.2 = 270, so 10 wins allow up to 2700
    // medals. With no wins both bounds are 0, and so must the medals be.
    const Json& season = Season(world);
    // Starting from 1 keeps the upper bound meaningful when a bonus list is empty.
    int mostSouls = 1, longestRun = 1;
    for (const Json& entry : season.at("assaultLevelMedalBonus")) {
        mostSouls = std::max(mostSouls, entry.at("assaultLevel").get<int>());
    }
    for (const Json& entry : season.at("winCountMedalBonus")) {
        longestRun = std::max(longestRun, entry.at("winCount").get<int>());
    }
    const bool fits = pvp.wins >= 0 && pvp.losses >= 0 && pvp.bestChain <= pvp.wins &&
                      (pvp.wins == 0 || pvp.bestChain >= 1) && pvp.medals >= pvp.wins * WinMedals(season, 1, 1) &&
                      pvp.medals <= pvp.wins * WinMedals(season, mostSouls, longestRun);
    if (!fits) {
        // An impossible record is an error in the settings document, so it is thrown as a logic
        // error and not as a refusal to the player.
        throw std::logic_error(fmt::format("the rival {} has {} medals from {} wins, {} losses and a best run of {}, "
                                           "which no fights pay",
                                           name, pvp.medals, pvp.wins, pvp.losses, pvp.bestChain));
    }
}

/// A rival's party: six of the roster, at the rival's level, the first its leader; and its record this season.
Account& MakeRival(World& world, const Json& settings) {
    // Starts from a prepared account and then empties its units and deck together, so that the
    // deck holds no number of a unit that was removed.
    Account& rival = PrepareAccount(world, "new");
    rival.name = settings.at("name");
    rival.rank = settings.at("rank");
    rival.units.clear();
    rival.currentDeck() = {};
    const std::vector<int> roster = settings.at("roster");
    // The wire's order of a deck: leader, sub-leader, left, sub-left, right, sub-right; fill the front row first.
    constexpr std::array kFillOrder = {0, 2, 4, 1, 3, 5};
    // A roster shorter than six leaves the remaining places at 0, which reads as empty; entries
    // after the sixth are ignored.
    for (std::size_t i = 0; i < roster.size() && i < kFillOrder.size(); ++i) {
        // A party that no player could field would show an opponent whose leader cannot fight.
        if (world.tables().Row("UnitTable", roster[i]).value("role", 0) != kPartyRole) {
            throw std::logic_error(
                fmt::format("the rival {} fields unit {}, which does not fight in parties", rival.name, roster[i]));
        }
        // The deck holds the unit's number within the account, not its id from the table. The
        // second unit of the roster goes to index 2, the left place.
        const Unit& unit = AddUnit(rival, roster[i], settings.at("level"));
        rival.currentDeck()[static_cast<std::size_t>(kFillOrder[i])] = unit.no;
    }
    // The first unit of the roster fills index 0, so it is the leader here too; with an empty
    // roster this is 0.
    rival.leaderUnitNo = rival.currentDeck().front();
    // This call stamps the record with the running season. It has to come before the fields are
    // set, because stamping replaces the whole record.
    PvPPlayer& pvp = PlayerOf(rival);
    pvp.status = 1;
    pvp.area = settings.at("area");
    pvp.medals = settings.at("medals");
    pvp.wins = settings.at("wins");
    pvp.losses = settings.at("losses");
    // Derived from the other two, so that the three numbers agree.
    pvp.battles = pvp.wins + pvp.losses;
    pvp.bestChain = settings.at("bestChain");
    CheckRecord(world, rival.name, pvp);
    return rival;
}

} // namespace

// The list must be in rising order of `key`, because a later match replaces an earlier one. With
// entries 1 at 100, 3 at 110 and 5 at 130, a value of 4 gives 110 and a value of 5 gives 130.
int BonusPercent(const Json& list, const char* key, int value) {
    int percent = 100;
    for (const Json& entry : list) {
        if (entry.at(key).get<int>() <= value) {
            percent = entry.at("gainPercent");
        }
    }
    return percent;
}

// Each bonus is applied in whole numbers and rounds down by itself, so the order matters: one soul
// at 105 and 105 percent gives 52 and then 54, where a single division at the end would give 55.
// `CheckRecord` uses this same function, so its bounds follow the payment.
int WinMedals(const Json& season, int souls, int winCount) {
    const int assaultPercent = BonusPercent(season.at("assaultLevelMedalBonus"), "assaultLevel", souls);
    const int winCountPercent = BonusPercent(season.at("winCountMedalBonus"), "winCount", winCount);
    return kMedalsPerSoul * souls * assaultPercent / 100 * winCountPercent / 100;
}

namespace {

/// The fight's strength beside the player's: 3 strong, 2 even, 1 weak, by the levels of both parties.
int Strength(Account& player, Account& rival) {
    // Empty places and numbers that the account no longer has add nothing to the sum.
    const auto levels = [](Account& account) {
        int sum = 0;
        for (const std::int64_t no : account.currentDeck()) {
            if (no != 0 && account.units.contains(no)) {
                sum += account.units.at(no).level;
            }
        }
        return sum;
    };
    const int mine = levels(player), theirs = levels(rival);
    // Scaled by ten to compare in whole numbers. Against a player's sum of 100, a rival above 120
    // is strong and one below 80 is weak; 80 and 120 themselves are even.
    return theirs * 10 > mine * 12 ? 3 : theirs * 10 < mine * 8 ? 1 : 2;
}

/// The season's list of the invasion: with its running campaigns' times, and its wards as PvP events.
void AddSeason(const Account& account, Json& invasion) {
    World& world = account.world();
    invasion["pvp"].push_back(SeasonJson(world));
    // Each ward becomes an event of its own, and all of them carry the season's id as "eventId".
    for (const Json& ward : Season(world).at("wards")) {
        invasion["events"].push_back(
            {{"forceType", 0}, {"eventType", kPvPEvent}, {"eventId", SeasonId(world)}, {"areaNumber", ward}});
    }
}

// The function is handed over when this constant is constructed; nothing here calls it directly.
// The two constants below work the same way.
const InvasionShare seasons(AddSeason);
const PlayerDataShare itemEffects([](Account& account, Json& data) { data["itemEffects"] = ItemEffectsJson(account); });

/// Rewards for medals wait to be claimed from the top page.
const NoticeShare notice([](Account& account, Json& data) {
    // Goes back to 0 after `GetReward`, which marks each waiting reward as claimed.
    data["canGetPvPReward"] = WaitingReachedRewards(account).empty() ? 0 : 1;
});

} // namespace

const Json& PvPSettings(World& world) {
    return world.tables().Document("sandbox_pvp");
}

// Combines fixed settings with the times of the current period. Callers get their own copy, which
// they may change without touching the settings document.
Json SeasonJson(World& world) {
    const Json& settings = Season(world);
    // The season turns over every so many days, at the game's midnight.
    const auto [start, end] = world.PeriodOf(Season(world).at("days"));
    Json season = {{"pvpId", settings.at("pvpId")},
                   {"bannerURL", world.Url(settings.at("banner").get<std::string>() + "_" + world.language() + ".png")},
                   {"exchangeTabId", settings.at("exchangeTabId")},
                   {"releaseUtcTime", start},
                   {"expireUtcTime", end}};
    // These lists are passed on as they stand. `at` throws when one is missing, so the document
    // must have all five, even if empty.
    for (const char* list : {"assaultLevelMedalBonus", "assaultLevelInvasionPointBonus", "winCountMedalBonus",
                             "winCountInvasionPointBonus", "treasureIdPickups"}) {
        season[list] = settings.at(list);
    }
    season["campaigns"] = Json::array();
    for (const Json& campaign : settings.at("campaigns")) {
        // A campaign starts with the season and ends on the last second of its last day: 3 days
        // end at start + 259,199.
        const int days = campaign.at("days");
        season["campaigns"].push_back(
            {{"pvpCampaignIdList", campaign.at("pvpCampaignIdList")},
             {"assaultLevelSetting", campaign.at("assaultLevelSetting")},
             {"releaseTimeList",
              Json::array({{{"releaseUtcTime", start}, {"expireUtcTime", start + days * kDay - 1}}})}});
    }
    return season;
}

int SeasonId(World& world) {
    return Season(world).at("pvpId");
}

void RequireSeason(World& world, int pvpId) {
    // Compares with the id in the settings; another season's id is refused even if the player once
    // took part in it.
    Require(pvpId == SeasonId(world), PvPCode::NotOpen, "no such season is running");
}

bool IsPvPWard(World& world, int ward) {
    const Json& wards = Season(world).at("wards");
    // The number is wrapped as JSON so that it compares by value with the entries of the list.
    return std::ranges::find(wards, Json(ward)) != wards.end();
}

// Returns the stored record, so changes through the reference are kept. The reset assigns in
// place: a reference taken earlier stays valid but then sees the new record.
PvPPlayer& PlayerOf(Account& account) {
    PvPPlayer& pvp = account.State<PvPPlayer>();
    const int season = SeasonId(account.world());
    if (pvp.pvpId != season) {
        // Worked out before the reset, which would lose the old number. A record that has had no
        // season keeps its number 1, while one that ended a season on cradle 4 goes on with 5, so
        // that cradle numbers are not used twice.
        const int nextCradle = pvp.cradle.no + (pvp.pvpId == 0 ? 0 : 1);
        // Fields not named here return to their defaults: not joined, no medals, no run, no
        // claimed rewards and no history. The new cradle is of kind 1 and has no points.
        pvp = {.pvpId = season, .cradle = {.no = nextCradle}};
    }
    return pvp;
}

PvPBoard::PvPBoard(World& world) {
    // The rivals must exist before the records are read; otherwise the first board would lack
    // them.
    Rivals(world);
    const int season = SeasonId(world);
    for (const auto& [id, pvp] : world.Everyone<PvPPlayer>()) {
        // Records are compared directly and not through `PlayerOf`, so one from another season is
        // passed over and left as it is.
        if (pvp->pvpId == season && pvp->status != 0) {
            // The medals are copied: a board made before a payment goes on showing the old
            // standings.
            _joined.emplace_back(id, pvp->medals);
        }
    }
    // The records come by id, so that equal medals keep that order.
    std::ranges::stable_sort(_joined, std::greater{}, [](const auto& entry) { return entry.second; });
}

// Counts the entries with strictly more medals and adds one, so medals of 300, 200, 200 and 100
// get places 1, 2, 2 and 4. The binary search relies on the falling order made by the constructor.
// The player's own medals are read from the record now, not from the board.
int PvPBoard::PlaceOf(Account& account) const {
    const PvPPlayer& pvp = PlayerOf(account);
    if (pvp.status == 0) {
        return 0;
    }
    const auto ahead =
        std::ranges::partition_point(_joined, [&](const auto& entry) { return entry.second > pvp.medals; });
    return int(ahead - _joined.begin()) + 1;
}

// Works from the board alone, without opening the account: a linear search finds the entry and a
// binary search counts those ahead. An id that is not on the board gives 0.
int PvPBoard::PlaceOf(std::int64_t id) const {
    const auto entry = std::ranges::find(_joined, id, [](const auto& each) { return each.first; });
    if (entry == _joined.end()) {
        return 0;
    }
    const auto ahead =
        std::ranges::partition_point(_joined, [&](const auto& each) { return each.second > entry->second; });
    return int(ahead - _joined.begin()) + 1;
}

// Builds and sorts a whole board for a single place. Where several places are needed, make one
// `PvPBoard` and ask that.
int PlaceOf(Account& account) {
    return PvPBoard(account.world()).PlaceOf(account);
}

// Points into the account's stored map, so do not keep it past a change of that map. A boost is
// over in the very second of its `endUtcTime`.
const PvPItemEffect* ItemEffectInForce(Account& account, int category) {
    const auto& inUse = account.State<PvPItemEffects>().inUse;
    const auto found = inUse.find(category);
    return found != inUse.end() && found->second.endUtcTime > account.world().now() ? &found->second : nullptr;
}

Json ItemEffectsJson(Account& account) {
    Json effects = Json::array();
    for (const auto& [category, effect] : account.State<PvPItemEffects>().inUse) {
        // The map can still hold boosts that have run out, so each is checked against the clock.
        if (ItemEffectInForce(account, category)) {
            effects.push_back(effect);
        }
    }
    return effects;
}

Json PvPPlayerJson(Account& account) {
    const PvPPlayer& pvp = PlayerOf(account);
    Json player = {{"pvpRate", pvp.rate},           {"pvpPreviousRate", pvp.previousRate},
                   {"areaNumber", pvp.area},        {"pvpStatus", pvp.status},
                   {"rescueRequestNum", 0},         {"rescueRequestExpireUtcTime", 0},
                   {"friendTryRescueNum", 0},       {"pvpMedal", pvp.medals},
                   {"pvpRanking", PlaceOf(account)}};
    // Left out when there is no run, so its presence tells the client that one is going on.
    if (pvp.winCount > 0) {
        player["chainBattleStatus"] = {{"winCount", pvp.winCount}, {"assaultLevel", pvp.assaultLevel}};
    }
    return player;
}

// A kind without a row or without a "key" gives 0, which callers must not take for a threshold:
// `OpenTreasure` opens nothing at 0.
int CradleKey(World& world, int treasureId) {
    const Json* row = world.tables().Find("CradleRewardTable", treasureId);
    return row ? row->value("key", 0) : 0;
}

Json TreasuresJson(Account& account) {
    const PvPCradle& cradle = PlayerOf(account).cradle;
    // The kind of the cradle also serves as its "rewardMasterId".
    return Json::array({{{"no", cradle.no},
                         {"treasureId", cradle.treasureId},
                         {"rewardMasterId", cradle.treasureId},
                         {"point", cradle.point}}});
}

Json NextReachedRewardJson(Account& account) {
    const int medals = PlayerOf(account).medals;
    for (const Json& reward : PvPSettings(account.world()).at("reachedRewards")) {
        // Returns the first entry above the medals, so the list must rise by medals. With 100, 300
        // and 600, a player at exactly 300 has reached the second and is shown 600.
        if (reward.at("medals") > medals) {
            return {{"medal", reward.at("medals")}, {"rewards", reward.at("rewards")}};
        }
    }
    // Callers test for null and then leave the key out of their answers.
    return nullptr;
}

// Returns copies, so a caller can claim while it goes through them. A player who has not joined
// has none waiting, even for a reward at 0 medals.
std::vector<Json> WaitingReachedRewards(Account& account) {
    const PvPPlayer& pvp = PlayerOf(account);
    std::vector<Json> waiting;
    for (const Json& reward : PvPSettings(account.world()).at("reachedRewards")) {
        const int medals = reward.at("medals");
        if (pvp.status != 0 && medals <= pvp.medals && !pvp.claimedReached.contains(medals)) {
            waiting.push_back(reward);
        }
    }
    return waiting;
}

Json DeckUnitsJson(Account& owner, const Deck& deck) {
    Json units = Json::array();
    for (std::size_t place = 0; place < deck.size(); ++place) {
        // Each place starts as an empty one, and positions count from 1 where the deck's indexes
        // count from 0.
        Json entry = {{"positionId", place + 1}, {"kind", 0},      {"unitId", 0}, {"experience", 0}, {"level", 0},
                      {"resonanceCount", 0},     {"equipLevel", 0}};
        // An empty place, or a number whose unit is gone, keeps the zeros above, so the list is
        // always as long as the deck.
        if (const auto unit = owner.units.find(deck[place]); deck[place] != 0 && unit != owner.units.end()) {
            const Json* row = owner.world().tables().Find("UnitTable", unit->second.unitId);
            entry.update({{"kind", row ? row->value("kind", 0) : 0},
                          {"unitId", unit->second.unitId},
                          {"experience", unit->second.experience},
                          {"level", unit->second.level},
                          {"resonanceCount", unit->second.resonanceCount},
                          {"equipLevel", unit->second.equipLevel}});
        }
        units.push_back(entry);
    }
    return units;
}

// Takes the board from the caller, so that a list of several opponents needs only one sort. The
// strength is relative to `player`, so the same rival can read differently for two players.
Json OpponentJson(Account& player, Account& rival, const PvPBoard& board) {
    const PvPPlayer& theirs = PlayerOf(rival);
    return {{"userId", rival.id},
            {"name", rival.name},
            {"rank", rival.rank},
            {"areaNumber", theirs.area},
            {"pvpRate", theirs.rate},
            {"pvpRanking", board.PlaceOf(rival)},
            {"pvpMedal", theirs.medals},
            {"strength", Strength(player, rival)},
            {"deckUnits", DeckUnitsJson(rival, rival.currentDeck())}};
}

std::vector<Account*> Rivals(World& world) {
    PvPRivals& rivals = world.Shared<PvPRivals>();
    // The rivals are made once and shared by the world. While the list holds ids, the settings'
    // "rivals" are not read again.
    if (rivals.ids.empty()) {
        for (const Json& settings : PvPSettings(world).at("rivals")) {
            rivals.ids.push_back(MakeRival(world, settings).id);
        }
    }
    std::vector<Account*> accounts;
    for (const std::int64_t id : rivals.ids) {
        // An id whose account is not found is passed over, so the result can be shorter than the
        // list of ids.
        if (Account* rival = world.FindAccount(id)) {
            accounts.push_back(rival);
        }
    }
    return accounts;
}

std::string PvPTokenKind(int tokenType) {
    return "pvp/" + std::to_string(tokenType);
}

PvPFight& RunningFight(Account& account, const std::string& hash) {
    PvPFight& fight = account.State<PvPFight>();
    // An empty hash means that no fight is stored. Without the first test, a request with an empty
    // hash would match that state.
    Require(!fight.hash.empty() && fight.hash == hash, PvPCode::NoSuchFight, "no such fight is under way");
    return fight;
}

} // namespace drevan::sandbox
