/*
 * Builds prepared accounts for the sandbox and offers the "units" command. The table at the end
 * ties the name of each kind to the function that shapes an account, and those functions share
 * FillBox, which adds units until the box reaches a size. The ids come from lists in the
 * "accounts" document, cut down by UnitIds to those with a row in the unit table. PrepareRanked
 * levels only the units that are there before it fills the box.
 */
#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/player/goods.h"

namespace drevan::sandbox {
namespace {

/// The master ids of a list in "accounts.json" that the unit table has.
std::vector<int> UnitIds(const Account& account, const char* list) {
    Tables& tables = account.world().tables();
    auto ids = tables.Document("accounts").at(list).get<std::vector<int>>();
    std::erase_if(ids, [&](int id) { return !tables.Find("UnitTable", id); });
    return ids;
}

/// Until there are `total` units, of every playable kind in turn and at varied levels.
void FillBox(Account& account, int total) {
    const std::vector<int> ids = UnitIds(account, "roster");
    // With no ids the loop must not start, since `i % ids.size()` would divide by zero. A box that
    // already holds `total` units gets none.
    for (std::size_t i = 0; !ids.empty() && std::ssize(account.units) < total; ++i) {
        // The levels run 1, 8, 15, 22, 29, 6 and so on, and meet each value from 1 to 30 once in
        // 30 units. AddUnit lowers those above the unit's own cap.
        Unit& unit = AddUnit(account, ids[i % ids.size()], 1 + static_cast<int>(i * 7 % 30));
        // The size already counts the new unit. Filling an empty box to 30 dates the first one 29
        // * 600 seconds back and the last one now, so later serials are newer.
        unit.getUtcTime -= (total - static_cast<int>(account.units.size())) * 600;
    }
    account.unitMaxNo = std::max(account.unitMaxNo, total + 50);
}

void PrepareNew(Account& account) {
    account.name = "Wren";
    account.freeJewel = 50;
    account.coin = 5'000;

    // The front row fills first.
    constexpr std::array<std::size_t, 6> kPlaces = {0, 2, 4, 1, 3, 5};
    const std::vector<int> ids = UnitIds(account, "firstParty");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // `at` throws on a seventh id, where plain indexing would read past the six places.
        account.currentDeck()[kPlaces.at(i)] = AddUnit(account, ids[i]).no;
    }
    // Place 0 is filled first, so the leader is the first unit of the list. This has to come after
    // the loop.
    account.leaderUnitNo = account.currentDeck().front();
    account.areaFightDecks.front().leaders = account.currentDeck();
}

void PrepareRanked(Account& account) {
    account.rank = 12;
    account.experience = 40;
    account.freeJewel = 250;
    account.coin = 1'234'567;
    account.friendPoint = 2'000;
    for (auto& [no, unit] : account.units) {
        unit.level = 20;
    }
    FillBox(account, 30);
    for (const Json& item : account.world().tables().Rows("ItemTable")) {
        account.items[item.at("id").get<int>()] = 50;
    }
}

void PrepareVeteran(Account& account) {
    account.freeJewel = 9'000;
    FillBox(account, 1'000);
}

const AccountKind kinds[] = {
    {"new", "", PrepareNew},
    {"ranked", "new", PrepareRanked},
    {"veteran", "ranked", PrepareVeteran},
};

const Command units("units N", "fill the account's box up to so many units", [](World& world, Words& words) {
    FillBox(CurrentAccount(world), words.Int());
    return std::string();
});

} // namespace
} // namespace drevan::sandbox
