#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "sandbox/core/documents.h"

namespace drevan::sandbox {

class World;

/// An owned copy of a row of "UnitTable".
struct Unit {
    std::int64_t no = 0;
    int unitId = 0;
    int level = 1;
    int equipLevel = 1;
    int resonanceCount = 0;
    int experience = 0;
    int getUtcTime = 0;
};
STORED(Unit, no, unitId, level, equipLevel, resonanceCount, experience, getUtcTime);

/// Unit serials, 0 for an empty place, in the wire's order: leader, sub-leader, left, sub-left, right, sub-right.
using Deck = std::array<std::int64_t, 6>;

/// Six legions in the order of a `Deck`, each a leader and two supporters.
struct AreaFightDeck {
    Deck leaders{};
    std::array<std::array<std::int64_t, 2>, 6> supporters{};
};
STORED(AreaFightDeck, leaders, supporters);

/// What every feature shares of a player. What only one feature needs is a `State` of its own.
struct Account {
    /// The feature's `STORED` record for this player, saved with the request.
    template <class T>
    T& State() const {
        return _documents->Get<T>();
    }
    World& world() const { return *_world; }

    /// Refuses with `codeIfMissing` when the player does not own that serial.
    Unit& OwnedUnit(std::int64_t no, int codeIfMissing);
    Deck& currentDeck() { return decks.at(static_cast<std::size_t>(currentDeckNo - 1)); }
    /// Whether the serial stands in any quest or area-fight deck.
    bool IsInDeck(std::int64_t no) const;

    std::int64_t id = 0;
    std::string name;
    int createdUtcTime = 0;
    int loginUtcTime = 0;
    bool banned = false;

    int rank = 1;
    /// Towards the next rank.
    int experience = 0;
    int freeJewel = 0;
    int purchaseJewel = 0;
    int coin = 0;
    int friendPoint = 0;
    /// Friend slots bought on top of the rank's.
    int friendMaxNo = 0;
    int unitMaxNo = 100;

    /// By serial.
    std::map<std::int64_t, Unit> units;
    std::int64_t lastUnitNo = 0;
    std::int64_t leaderUnitNo = 0;
    /// The master ids of all units ever owned.
    std::set<int> pictureBook;
    /// Amounts by the id of "ItemTable".
    std::map<int, int> items;

    std::array<Deck, 10> decks{};
    std::array<AreaFightDeck, 5> areaFightDecks{};
    int currentDeckNo = 1;
    int currentAreaFightDeckNo = 1;

private:
    friend class World;
    World* _world = nullptr;
    Documents* _documents = nullptr;
};
STORED(Account, id, name, createdUtcTime, loginUtcTime, banned, rank, experience, freeJewel, purchaseJewel, coin,
       friendPoint, friendMaxNo, unitMaxNo, units, lastUnitNo, leaderUnitNo, pictureBook, items, decks, areaFightDecks,
       currentDeckNo, currentAreaFightDeckNo);

} // namespace drevan::sandbox
