#pragma once

#include "sandbox/core/account.h"

// A player's part in the PvP season of the running invasion: their standing, their run of wins, their cradle and the
// one fight they have under way. The season's settings are the document content/pvp/sandbox_pvp.json.
namespace drevan::sandbox {

namespace PvPCode {
enum {
    BadToken = 1100,
    ShortOfSouls = 1101,
    NotOffered = 1102,
    NotOpen = 1104,
    NoSuchFight = 1105,
    ItemNotOpen = 1601,
};
}

namespace PvPCategory {
enum { Normal = 1, Escape, Exercises, Rescue, Continue };
}

/// A cradle that fills with the points of won fights; it opens once it holds its row's "key" of "CradleRewardTable".
struct PvPCradle {
    /// Counts up with every new cradle of the player.
    int no = 1;
    /// 1 to 3; also its row of "CradleRewardTable".
    int treasureId = 1;
    int point = 0;
};
STORED(PvPCradle, no, treasureId, point);

/// The fight that a player has started and not yet reported. It outlasts a login.
struct PvPFight {
    /// Empty when there is none.
    std::string hash;
    std::int64_t opponentUserId = 0;
    int category = PvPCategory::Normal;
    /// The souls it took.
    int assaultLevel = 1;
    int pvpId = 0;
    Deck deck{};
};
STORED(PvPFight, hash, opponentUserId, category, assaultLevel, pvpId, deck);

struct PvPPlayer {
    /// The season they last joined; a new season finds them not joined.
    int pvpId = 0;
    /// 0 until they choose an area, then 1.
    int status = 0;
    int area = 0;
    int medals = 0;
    int rate = 0;
    int previousRate = 0;
    int battles = 0;
    int wins = 0;
    int losses = 0;
    int bestChain = 0;
    /// The run of wins, and the souls that each of its fights takes. No run while `winCount` is 0.
    int winCount = 0;
    int assaultLevel = 0;
    /// The hash of the last fight won, which the next fight of the run names.
    std::string lastHash;
    PvPCradle cradle;
    /// The medals of the "reachedRewards" that they have been given.
    std::set<int> claimedReached;
    /// The opponents of their last matching.
    std::vector<std::int64_t> offered;
    /// The opponents they have fought, the last first, for their history.
    std::vector<std::int64_t> fought;
};
STORED(PvPPlayer, pvpId, status, area, medals, rate, previousRate, battles, wins, losses, bestChain, winCount,
       assaultLevel, lastHash, cradle, claimedReached, offered, fought);

/// A cradle boost in use: one at a time of each kind of item, a new one replacing the last.
struct PvPItemEffect {
    int itemId = 0;
    /// The item's kind: 15 fills cradles faster, 16 opens them richer.
    int category = 0;
    /// The item's percentage.
    int effectType = 0;
    int startUtcTime = 0;
    int endUtcTime = 0;
};
STORED(PvPItemEffect, itemId, category, effectType, startUtcTime, endUtcTime);

struct PvPItemEffects {
    /// By kind.
    std::map<int, PvPItemEffect> inUse;
};
STORED(PvPItemEffects, inUse);

/// The other players of the sample whose parties are matched: made the first time they are needed.
struct PvPRivals {
    std::vector<std::int64_t> ids;
};
STORED(PvPRivals, ids);

const Json& PvPSettings(World& world);
/// The "gainPercent" of the last entry of the list whose `key` is at most `value`; 100 without one.
int BonusPercent(const Json& list, const char* key, int value);
/// The medals that a won fight pays: so many for each soul it took, raised by the souls' and the run's bonuses.
int WinMedals(const Json& season, int souls, int winCount);

/// The season running now, as invasions list it; refuses with `PvPCode::NotOpen` when that id is not it.
Json SeasonJson(World& world);
int SeasonId(World& world);
/// Refuses unless the id is the running season's.
void RequireSeason(World& world, int pvpId);
/// Whether that number is one of the season's wards.
bool IsPvPWard(World& world, int ward);

/// The player's record in the running season; a player of an earlier season starts again, with a first cradle.
PvPPlayer& PlayerOf(Account& account);
/// The medals of everyone who has joined the running season, read once for a request: one pass over the records and
/// one sort, for as many places as an answer shows. Made after a fight is paid, it holds that fight.
class PvPBoard {
public:
    explicit PvPBoard(World& world);

    /// By place, the most medals first; players of equal medals by id.
    const std::vector<std::pair<std::int64_t, int>>& joined() const { return _joined; }
    /// From 1, shared by players of equal medals; 0 for one who has not joined.
    int PlaceOf(Account& account) const;
    /// The place of a player who has joined.
    int PlaceOf(std::int64_t id) const;

private:
    std::vector<std::pair<std::int64_t, int>> _joined;
};

/// The place of one player, where only one is wanted.
int PlaceOf(Account& account);

/// The boost of that kind in force now, or none.
const PvPItemEffect* ItemEffectInForce(Account& account, int category);
/// "itemEffects" of the player data: the boosts in force.
Json ItemEffectsJson(Account& account);

/// "player" of "pvp/getdata" and "pvp/savearea".
Json PvPPlayerJson(Account& account);
/// "pvpTreasures": always the one cradle.
Json TreasuresJson(Account& account);
/// The points that fill a cradle, by "CradleRewardTable".
int CradleKey(World& world, int treasureId);
/// The "nextReachedReward" above the player's medals, or none when all are reached.
Json NextReachedRewardJson(Account& account);
/// The "reachedRewards" that the player's medals reach and that they have not been given.
std::vector<Json> WaitingReachedRewards(Account& account);

/// A deck of exactly six as another player sees it, leader first ("positionId" 1); an empty place has "unitId" 0.
Json DeckUnitsJson(Account& owner, const Deck& deck);
/// Another player as a matching offers them.
Json OpponentJson(Account& player, Account& rival, const PvPBoard& board);
/// The sample's rivals, made on first use.
std::vector<Account*> Rivals(World& world);

/// The token kind of "pvp/token/create" for that token type: "0" starts a fight, "1" ends it.
std::string PvPTokenKind(int tokenType);
/// The fight under way that the hash names, or a refusal with `PvPCode::NoSuchFight`.
PvPFight& RunningFight(Account& account, const std::string& hash);

} // namespace drevan::sandbox
