#include "sandbox/core/refusal.h"
#include "sandbox/core/route.h"
#include "sandbox/core/world.h"
#include "sandbox/player/player_data.h"

#include <set>

namespace drevan::sandbox {
namespace {

constexpr int kNotOwned = 1200, kCannotUse = 1201, kNoLeader = 1202, kSameUnitTwice = 1204;
/// A unit of this role fights in parties.
constexpr int kPartyRole = 1;
constexpr std::size_t kDeckCount = 10;

// The wire's places: leader, sub-leader, left, sub-left, right, sub-right.
constexpr std::size_t kLeader = 0;
constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kColumns = {{{0, 1}, {2, 3}, {4, 5}}};

/// Refuses a deck that the client's own rules would not have let the player build.
void CheckDeck(const Account& account, const Deck& deck) {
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
        const auto found = account.units.find(no);
        Require(found != account.units.end(), kNotOwned);
        const Json& row = account.world().tables().Row("UnitTable", found->second.unitId);
        Require(row.value("role", 0) == kPartyRole, kCannotUse);
        Require(unitIds.insert(found->second.unitId).second, kSameUnitTwice);
    }
    for (const auto& [front, back] : kColumns) {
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
        Require(deck.is_object() && deck.value("deckNo", 0) == int(i + 1) && deck.contains("unitsNo") &&
                    deck["unitsNo"].is_object(),
                Malformed);
        const Json& serials = deck["unitsNo"];
        for (std::size_t place = 0; place < decks[i].size(); ++place) {
            decks[i][place] = serials.value("position" + std::to_string(place + 1), std::int64_t{0});
        }
        CheckDeck(account, decks[i]);
    }
    Require(decks[std::size_t(current - 1)][kLeader] != 0, kNoLeader);
    account.decks = decks;
    account.currentDeckNo = current;
    return {{"decks", DecksJson(account)}};
}

const Route route("player/savedeck", SaveDeck);

} // namespace
} // namespace drevan::sandbox
