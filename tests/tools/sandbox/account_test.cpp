/*
 * Runs accounts through a World on a temporary database and checks what a commit keeps, how
 * reading and writing turns exclude each other, and how grants, spending, experience and decks are
 * worked out. A World stands for one request: changes live in it until Commit, and dropping it
 * without one loses them. The fixture replaces its World to begin the next request, so the account
 * pointer has to be fetched again from the new one.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "sandbox/core/chance.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/credentials.h"
#include "sandbox/core/host.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

namespace drevan::sandbox {
namespace {

struct Diary {
    std::vector<int> days;
    std::optional<Goods> wish;
};
STORED(Diary, days, wish);

// Gives 0 when the action ends without a Refusal; another kind of exception passes through to the
// test.
template <class Action>
int CodeOf(Action action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.code;
    }
    return 0;
}

class SandboxAccount : public testing::Test {
protected:
    SandboxAccount() {
        Table("UnitTable", R"({"ms":[{"id":1,"levelMax":40},{"id":2,"levelMax":40}]})");
        Table("ItemTable", R"({"ms":[{"id":7,"kind":10},{"id":3001,"kind":13}]})");
        Table("UserRankTable", R"({"ms":[{"id":1,"exp":10},{"id":2,"exp":20},{"id":3,"exp":30}]})");
        world.emplace(host, "en");
        account = &world->AddAccount();
    }

    void Table(const std::string& name, std::string_view json) {
        WriteFileAtomic(folder.path() / "tables" / (name + ".json"), json);
    }

    void NextRequest() {
        // The id is copied first because emplace destroys the old World, with whatever it had not
        // committed, before it builds the new one.
        const auto id = account->id;
        world.emplace(host, "en");
        account = world->FindAccount(id);
    }

    TemporaryDirectory folder;
    // Declared after the folder its database lies in, so it is destroyed before that folder;
    // world, declared later, goes before both.
    Host host{folder.path() / "test.sqlite", folder.path()};
    std::optional<World> world;
    Account* account = nullptr;
};

TEST_F(SandboxAccount, OnlyACommittedRequestLeavesAnythingBehind) {
    account->State<Diary>() = {.days = {3}, .wish = Goods{.id = 7}};
    const std::string token = IssueToken(*account, "draw");
    world->Commit();

    NextRequest();
    account->coin = 5;
    account->State<Diary>().days.clear();
    UseToken(*account, "draw", token, 604);
    world->AddAccount();

    NextRequest();
    EXPECT_EQ(account->coin, 0);
    EXPECT_EQ(account->State<Diary>().days, std::vector{3});
    EXPECT_EQ(account->State<Diary>().wish.value().id, 7);
    EXPECT_TRUE(world->Shared<Diary>().days.empty());
    EXPECT_EQ(world->AccountIds().size(), 1u);
    // A token is bound to the action it was issued for, and a refused use does not spend it: draw
    // still succeeds once afterwards, then gets 604.
    EXPECT_EQ(CodeOf([&] { UseToken(*account, "clear", token, 701); }), 701);
    EXPECT_EQ(CodeOf([&] { UseToken(*account, "draw", token, 604); }), 0);
    EXPECT_EQ(CodeOf([&] { UseToken(*account, "draw", token, 604); }), 604);
}

TEST_F(SandboxAccount, ReadersShareTheirTurnWhileAWriterWaitsAloneAndTheyCannotWrite) {
    account->State<Diary>() = {.days = {3}};
    world->Commit();
    const auto id = account->id;
    // The fixture's World holds a writing turn, so it has to end before the readers begin.
    world.reset();

    // Two readers at once, in one thread: neither waits for the other, and both see what was committed.
    std::optional<World> first(std::in_place, host, "en", Turn::Shared);
    std::optional<World> second(std::in_place, host, "en", Turn::Shared);
    EXPECT_EQ(first->FindAccount(id)->State<Diary>().days, std::vector{3});
    ASSERT_EQ(second->Everyone<Diary>().size(), 1u);
    // Changing a record in memory does not throw here; the Commit that would store it does.
    second->FindAccount(id)->State<Diary>().days.push_back(4);
    EXPECT_THROW(second->Commit(), WriteWhileReading);
    EXPECT_THROW(first->AddAccount(), WriteWhileReading);

    std::atomic<bool> wrote = false;
    std::thread writer([&] {
        World alone(host, "en");
        alone.FindAccount(id)->State<Diary>().days = {5};
        alone.Commit();
        wrote = true;
    });
    // Gives the writer time to get through if nothing held it back. Both readers must end before
    // the join, which would otherwise never return.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(wrote) << "a writer ran beside readers";
    first.reset();
    second.reset();
    writer.join();

    // The next reader sees the write, in the account and in everyone's records that the first readers loaded.
    World after(host, "en", Turn::Shared);
    EXPECT_EQ(after.FindAccount(id)->State<Diary>().days, std::vector{5});
    EXPECT_EQ(after.Everyone<Diary>().at(0).second->days, std::vector{5});
    EXPECT_NO_THROW(after.Commit());
}

// A reading call that draws, as one that makes the city's rivals does, is run again alone: its first run must leave
// the seeded source where it stood, or the same seed would deal other matches.
TEST_F(SandboxAccount, AReaderDrawsNothingFromTheSeededSource) {
    world.reset();
    SeedChance(7);
    const int first = Roll(0, 1'000'000);
    // Seeding again returns to the same start, so the roll after the reader matches first only if
    // the refused rolls drew nothing.
    SeedChance(7);
    {
        World reader(host, "en", Turn::Shared);
        EXPECT_THROW(Roll(0, 1'000'000), WriteWhileReading);
        EXPECT_THROW(DrawSecret(8), WriteWhileReading);
        EXPECT_EQ(Roll(4, 4), 4) << "a roll of one outcome draws nothing";
    }
    EXPECT_EQ(Roll(0, 1'000'000), first);
    World alone(host, "en");
    EXPECT_NO_THROW(Roll(0, 100));

    // Refusals that end out of the order they began in still leave the thread free to draw once all have ended.
    std::optional<SeededDrawsRefused> older(std::in_place), newer(std::in_place);
    older.reset();
    EXPECT_THROW(Roll(0, 100), WriteWhileReading) << "one is still alive";
    newer.reset();
    EXPECT_NO_THROW(Roll(0, 100));
}

TEST_F(SandboxAccount, GrantsUpToTheCapsAndSpendsFreeStonesFirst) {
    // Item 7, of kind 10, stops at 999, while item 3001, of kind 13, keeps all 2'000. The two
    // grants of money below add up to 4'000'000'000, beyond a 32-bit int, and must stop at
    // kMostCoins.
    GrantAll(*account, {{Category::Stone, 0, 3}, {Category::PaidStone, 0, 4}, {10, 7, 2'000}, {13, 3001, 2'000}});
    GrantAll(*account, {{Category::Money, 0, 2'000'000'000}, {Category::Money, 0, 2'000'000'000}});
    EXPECT_EQ(account->coin, kMostCoins);
    EXPECT_EQ(account->items, (std::map<int, int>{{7, 999}, {3001, 2'000}}));

    EXPECT_EQ(CodeOf([&] { Spend(*account, {Category::Stone, 0, 8}, 1302); }), 1302);
    EXPECT_EQ(CodeOf([&] { Spend(*account, {Category::Stone, 0, -1}, 1302); }), Malformed);
    // Takes the 3 free stones and 2 of the 4 paid ones. The total and the paid count then both
    // stand at 2; taking paid stones first would leave purchaseJewel at 0.
    Spend(*account, {Category::Stone, 0, 5}, 1302);
    EXPECT_EQ(PlayerJson(*account).at("jewel"), 2);
    EXPECT_EQ(PlayerJson(*account).at("purchaseJewel"), 2);

    // Spending the last of an item drops its entry from the list.
    Spend(*account, {10, 7, 999}, 1600);
    EXPECT_EQ(ItemsJson(*account), Json::parse(R"([{"itemId":3001,"category":13,"amount":2000,"itemLevel":0}])"));
}

TEST_F(SandboxAccount, RanksUpOnReachingTheNeedAndStopsAtTheTop) {
    // Each row adds to the one before. 9 + 1 meets the need of 10 and leaves 0; 25 pays 20 for
    // rank 3 and leaves 5; at the top, 5 + 999 is held to that rank's 30.
    for (const auto [gain, rank, experience] : {std::array{9, 1, 9}, {1, 2, 0}, {25, 3, 5}, {999, 3, 30}}) {
        GainExperience(*account, gain);
        EXPECT_EQ(account->rank, rank);
        EXPECT_EQ(account->experience, experience);
    }
}

TEST_F(SandboxAccount, PreparedAccountsGoOnTheWireInBothDeckOrders) {
    Table("accounts", R"({"firstParty":[1,2,2,1],"roster":[2]})");
    // Without the features' shares, which need the real tables.
    for (const AccountKind* kind : AccountKind::All()) {
        if (kind->name == "new" || kind->name == "veteran") {
            kind->prepare(*account);
        }
    }
    const Json data = {{"units", UnitsJson(*account)},
                       {"player", PlayerJson(*account)},
                       {"decks", DecksJson(*account)},
                       {"areaFightDecks", AreaFightDecksJson(*account)}};
    EXPECT_EQ(data.at("units").size(), 1000u);
    EXPECT_GE(data.at("player").at("unitMaxNo"), 1000);
    EXPECT_EQ(data.at("decks").size(), 10u);
    // The party's places 1 to 4 go to positions 1, 3, 5 and 2, so unit 4 stands at position 2. The
    // area fight deck lists its units by position, which puts unit 4 second there.
    EXPECT_EQ(data.at("decks")[0], Json::parse(R"({"deckNo":1,"unitsNo":
        {"position1":1,"position2":4,"position3":2,"position4":0,"position5":3,"position6":0}})"));
    for (int i = 0; i < 4; ++i) {
        // One entry for each of the ten decks, with 0 for a deck the unit is not in.
        EXPECT_EQ(data.at("units")[i].at("posInParty"), Json({i + 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(data.at("areaFightDecks")[0].at("units")[1],
              Json::parse(R"({"unitNo":4,"positionId":2,"supportUnits":[]})"));
}

} // namespace
} // namespace drevan::sandbox
