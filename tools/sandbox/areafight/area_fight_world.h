#pragma once

#include "sandbox/core/account.h"
#include "sandbox/player/goods.h"

// The legion battle that runs with the invasion: its settings (the document content/areafight/sandbox_area_fight.json),
// each player's standing in it and in the earlier ones, and the other players of the city whom a player meets there.
namespace drevan::sandbox {

/// A player's record in one legion battle. Rate points of a player who has not fought are the settings' start.
struct AreaFightStanding {
    int winCount = 0;
    int loseCount = 0;
    int chainWinCount = 0;
    int ratePoint = 0;
};
STORED(AreaFightStanding, winCount, loseCount, chainWinCount, ratePoint);

/// By the battle's id; a battle that the player has not fought has no entry.
struct AreaFightRecord {
    std::map<int, AreaFightStanding> standings;
};
STORED(AreaFightRecord, standings);

const Json& AreaFightSettings(World& world);
int CurrentAreaFightId(World& world);
/// Until its term runs out, or `area-fight-close` ends it sooner.
bool IsAreaFightOpen(World& world);
bool IsAreaFightWard(World& world, int ward);
/// "areaFightQuests" and the wards' events of the invasion's answer, which it adds by itself.
void AddAreaFights(const Account& account, Json& invasion);

/// Everyone's standing in one legion battle, read once for a request, so that places and lists cost one pass over the
/// records and one sort. Made after a fight is scored, it holds that fight.
class AreaFightBoard {
public:
    AreaFightBoard(World& world, int areaFightId);

    /// All who fought in it, best first; players of equal points by id.
    const std::vector<std::pair<std::int64_t, AreaFightStanding>>& ranked() const { return _ranked; }
    /// From 1; 0 for a player who has not fought.
    int PlaceOf(std::int64_t id) const;
    /// A player who has not fought has the settings' start.
    AreaFightStanding StandingOf(std::int64_t id) const;
    /// The player's standing, as the wire has it: with their place among all who fought and the next rank's points.
    Json StandingJson(std::int64_t id) const;

private:
    World& _world;
    int _startRatePoint = 0;
    std::vector<std::pair<std::int64_t, AreaFightStanding>> _ranked;
    /// Each player's index in `_ranked`.
    std::map<std::int64_t, std::size_t> _places;
};

/// The standing of one player, where only one is wanted.
Json StandingJson(const Account& account, int areaFightId);
/// Somebody to fight: their name, rank, formation and the legions of their current deck.
Json OpponentJson(const Account& other, const AreaFightBoard& board);
/// Whether that player's current deck can fight: a leader stands at its first place.
bool CanFight(const Account& other);
/// Up to `count` other players with a deck that can fight, taken in the order of `ids`. The city's rivals are made
/// the first time any are asked for. The accounts are only looked at, not opened.
std::vector<const Account*> OpponentsAmong(Account& account, const std::vector<std::int64_t>& ids, std::size_t count);
/// Every player's id, the city's rivals among them.
std::vector<std::int64_t> PlayerIds(World& world);

/// An item of the settings: its category, id and amount.
Goods GoodsOf(const Json& item);

int RateRankOf(World& world, int ratePoint);

} // namespace drevan::sandbox
