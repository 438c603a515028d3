#pragma once

#include "sandbox/core/account.h"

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

/// The player's standing, as the wire has it: with their place among all who fought and the next rank's points.
Json StandingJson(const Account& account, int areaFightId);
/// Somebody to fight: their name, rank, formation and the legions of their current deck.
Json OpponentJson(const Account& other, int areaFightId);
/// Whether that player's current deck can fight: a leader stands at its first place.
bool CanFight(const Account& other);
/// The other players with a deck that can fight, the city's rivals among them, made the first time they are asked for.
std::vector<Account*> OpponentsOf(Account& account);

/// All who fought in that battle, best first.
std::vector<Account*> Ranked(World& world, int areaFightId);
int RateRankOf(World& world, int ratePoint);

} // namespace drevan::sandbox
