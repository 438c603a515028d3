/*
 * Saves a player's story decks and area-fight decks, each set as a whole. A handler first checks
 * the shape of the request and builds the decks in a local array, with 0 standing for an empty
 * place. Each deck then goes through CheckDeck, and area-fight decks also through CheckSupporters,
 * which look up the units in the account. Only when every deck has passed and the current one has
 * a leader does the handler write to the account, so a refusal leaves the stored decks as they
 * were.
 */
#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/core/world.h"
#include "sandbox/player/player_data.h"

#include <set>

namespace drevan::sandbox {
namespace {

constexpr int kNotOwned = 1200, kCannotUse = 1201, kNoLeader = 1202, kSameUnitTwice = 1204;
/// Units of these roles fight in parties, and support area-fight leaders.
constexpr int kPartyRole = 1, kOrderRole = 2;
constexpr std::size_t kDeckCount = 10, kAreaFightDeckCount = 5;
/// The client's names of an area-fight deck's supporter lists, with the place of each in a `Deck`.
constexpr std::array<std::pair<const char*, std::size_t>, 6> kSupporterKeys = {{{"positionLeader", 0},
                                                                                {"positionLeft", 2},
                                                                                {"positionRight", 4},
                                                                                {"positionSubLeader", 1},
                                                                                {"positionSubLeft", 3},
                                                                                {"positionSubRight", 5}}};

// The wire's places: leader, sub-leader, left, sub-left, right, sub-right.
constexpr std::size_t kLeader = 0;
// Each pair is a front place and the place behind it, as indices into a deck.
constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kColumns = {{{0, 1}, {2, 3}, {4, 5}}};

// Doubles as the ownership check: a serial that the account does not hold is refused here, before
// its row is looked up.
int RoleOf(const Account& account, std::int64_t no) {
    const auto found = account.units.find(no);
    Require(found != account.units.end(), kNotOwned);
    return account.world().tables().Row("UnitTable", found->second.unitId).value("role", 0);
}

// The serial must already be known to be owned, since at() throws otherwise. CheckDeck calls
// RoleOf first for that reason.
int UnitIdOf(const Account& account, std::int64_t no) {
    return account.units.at(no).unitId;
}

/// Refuses a deck that the client's own rules would not have let the player build.
void CheckDeck(const Account& account, const Deck& deck) {
    // A wholly empty deck is accepted, so that unused decks can be sent along. The handlers
    // separately demand a leader in the current one.
    const bool empty = std::ranges::all_of(deck, [](std::int64_t no) { return no == 0; });
    if (empty) {
        return;
    }
    Require(deck[kLeader] != 0, kNoLeader);
    std::set<int> unitIds;
    for (const std::int64_t no : deck) {
        if (no == 0) {
            continue;
        }
        Require(RoleOf(account, no) == kPartyRole, kCannotUse);
        // Duplicates are judged by unit id, not serial, so two separately owned copies of one unit
        // cannot share a deck. This also catches the same serial sent twice.
        Require(unitIds.insert(UnitIdOf(account, no)).second, kSameUnitTwice);
    }
    for (const auto& [front, back] : kColumns) {
        // A back place may be filled only behind a filled front. With units at places 0 and 3
        // alone, the pair {2, 3} has a back without a front and the deck is refused.
        Require(deck[back] == 0 || deck[front] != 0, kCannotUse);
    }
}

/// "player/savedeck": all ten story decks at once, and which is current.
Json SaveDeck(Call& call) {
    Account& account = call.account();
    const int current = call.Int("currentDeckNo", 1, int(kDeckCount));
    const Json sent = call.Parse<Json>("decksJson");
    Require(sent.is_array() && sent.size() == kDeckCount, Malformed);
    std::array<Deck, kDeckCount> decks{};
    for (std::size_t i = 0; i < kDeckCount; ++i) {
        const Json& deck = sent[i];
        // Decks must arrive in order, numbered from 1, because the index in the array decides
        // where each one is stored.
        Require(deck.is_object() && deck.value("deckNo", 0) == int(i + 1) && deck.contains("unitsNo") &&
                    deck["unitsNo"].is_object(),
                Malformed);
        const Json& serials = deck["unitsNo"];
        for (std::size_t place = 0; place < decks[i].size(); ++place) {
            // Places are named from "position1", the leader, upward. A missing name counts as an
            // empty place.
            decks[i][place] = serials.value("position" + std::to_string(place + 1), std::int64_t{0});
        }
        CheckDeck(account, decks[i]);
    }
    Require(decks[std::size_t(current - 1)][kLeader] != 0, kNoLeader);
    account.decks = decks;
    account.currentDeckNo = current;
    return {{"decks", DecksJson(account)}};
}

/// Supporters are order units, each beside a leader, and none stands twice in the deck.
void CheckSupporters(const Account& account, const AreaFightDeck& deck) {
    // Starting from the leaders' serials keeps a supporter from repeating a leader. Unlike
    // CheckDeck this compares serials, so two different copies of one order unit may both support.
    // The zeros of empty leader places do no harm, as empty supporter slots are skipped.
    std::set<std::int64_t> serials(deck.leaders.begin(), deck.leaders.end());
    for (std::size_t place = 0; place < deck.supporters.size(); ++place) {
        for (const std::int64_t no : deck.supporters[place]) {
            if (no == 0) {
                continue;
            }
            Require(deck.leaders[place] != 0 && RoleOf(account, no) == kOrderRole, kCannotUse);
            Require(serials.insert(no).second, kSameUnitTwice);
        }
    }
}

// Guarantees the exact length, so that callers can index the result up to that size.
Json Array(const Call& call, const char* field, std::size_t size) {
    const Json sent = call.Parse<Json>(field);
    Require(sent.is_array() && sent.size() == size, Malformed);
    return sent;
}

/// "player/savedeck/areafight": all five area-fight decks, their supporters, and which is current.
Json SaveAreaFightDeck(Call& call) {
    Account& account = call.account();
    const int current = call.Int("currentDeckNo", 1, int(kAreaFightDeckCount));
    const Json leaders = Array(call, "decksJson", kAreaFightDeckCount);
    const Json supporters = Array(call, "deckSupportsJson", kAreaFightDeckCount);
    std::array<AreaFightDeck, kAreaFightDeckCount> decks{};
    for (std::size_t i = 0; i < kAreaFightDeckCount; ++i) {
        const Json& sent = leaders[i];
        Require(sent.is_object() && sent.value("deckNo", 0) == int(i + 1) && sent.contains("position") &&
                    sent["position"].is_array() && sent["position"].size() == decks[i].leaders.size(),
                Malformed);
        for (std::size_t place = 0; place < decks[i].leaders.size(); ++place) {
            decks[i].leaders[place] = sent["position"][place].get<std::int64_t>();
        }
        const Json& support = supporters[i];
        Require(support.is_object() && support.value("deckNo", 0) == int(i + 1) && support.contains("unitsNo"),
                Malformed);
        for (const auto& [key, place] : kSupporterKeys) {
            const Json pair = support["unitsNo"].value(key, Json::array());
            // A list may be shorter than two or absent, and the remaining slots keep the 0 they
            // were initialised with. A longer one is refused before it could write past the pair.
            Require(pair.is_array() && pair.size() <= 2, Malformed);
            for (std::size_t slot = 0; slot < pair.size(); ++slot) {
                decks[i].supporters[place][slot] = pair[slot].get<std::int64_t>();
            }
        }
        CheckDeck(account, decks[i].leaders);
        CheckSupporters(account, decks[i]);
    }
    // An empty deck passes CheckDeck, so the one chosen as current is tested again here.
    Require(decks[std::size_t(current - 1)].leaders[kLeader] != 0, kNoLeader);
    account.areaFightDecks = decks;
    account.currentAreaFightDeckNo = current;
    return {{"currentAreaFightDeckNo", current}, {"areaFightDecks", AreaFightDecksJson(account)}};
}

const Route routes[] = {{"player/savedeck", SaveDeck}, {"player/savedeck/areafight", SaveAreaFightDeck}};

} // namespace
} // namespace drevan::sandbox
