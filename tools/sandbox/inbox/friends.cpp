/*
 * Keeps friendships and friend requests and answers the friend routes. Each relation is stored
 * twice, once in each player's FriendBook, so a handler that changes one has to write both books.
 * Partner turns the call's id into the other account, Require refuses before anything has changed,
 * and ListJson renders what the caller's book then holds. The last part fills the sandbox's city
 * with neighbours, who are tied to the player through the same books.
 */
#include "engine/core/strings.h"
#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/inbox/friend_book.h"
#include "sandbox/player/game_params.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"

// Friends: requests stand on both sides until they are accepted, refused or taken back, and every list keeps to its
// limit.
namespace drevan::sandbox {
namespace {

namespace Code {
enum {
    NotFound = 400,
    AlreadyRequested = 401,
    AlreadyReceived = 402,
    AlreadyFriend = 403,
    RequestMax = 404,
    ReceiveMax = 405,
    NotRequested = 406,
    NotReceived = 407,
    NotFriend = 408,
    MyFriendsFull = 409,
    PartnerFriendsFull = 410,
    OwnId = 411,
};
}

// Gives a writable book even from a const account, which CancelAll and RejectAll rely on when they
// hold a pointer to a const Account.
FriendBook& BookOf(const Account& account) {
    return account.State<FriendBook>();
}

int Capacity(const Account& account) {
    // A rank without a row adds no places: a friendMaxNo of 30 and a friendBox of 5 make 35, and
    // without the row it stays 30.
    const Json* rank = account.world().tables().Find("UserRankTable", account.rank);
    return account.friendMaxNo + (rank ? rank->value("friendBox", 0) : 0);
}

// A name missing from the parameters gives 0, and Request then refuses everyone, since no size is
// below 0.
int Limit(World& world, const char* name) {
    return GameParams(world).at("friend").value(name, 0);
}

} // namespace

Json FriendJson(const Account& viewer, const Account& other) {
    Json leader = nullptr;
    // The leader stays null when leaderUnitNo matches none of the player's units.
    if (const auto unit = other.units.find(other.leaderUnitNo); unit != other.units.end()) {
        leader = UnitJson(other, unit->second);
    }
    return {{"userId", other.id},
            {"name", other.name},
            {"rank", other.rank},
            {"latestAccessUtcTime", other.loginUtcTime},
            {"entryUtcTime", other.createdUtcTime},
            {"leaderUnit", leader},
            {"isFriend", BookOf(viewer).friends.contains(other.id) ? 1 : 0},
            {"gainFriendPoint", 0},
            {"exp", other.experience}};
}

namespace {

Json ListJson(Call& call, const std::set<std::int64_t>& ids) {
    Json list = Json::array();
    // Ids whose account cannot be found are left out, so a list may be shorter than its set; the
    // order is ascending by id.
    for (const std::int64_t id : ids) {
        if (const Account* other = call.FindAccount(id)) {
            list.push_back(FriendJson(call.account(), *other));
        }
    }
    return list;
}

/// The other player of the call; neither unknown nor the caller.
Account& Partner(Call& call) {
    const auto id = ParseInt64(call.String("friendUserId"));
    Require(id.has_value(), Code::NotFound, "not an id");
    // Keeps the two books distinct: with the caller's own id, both sides of a request would be the
    // same book.
    Require(*id != call.account().id, Code::OwnId, "that is the caller");
    Account* other = call.FindAccount(*id);
    Require(other != nullptr, Code::NotFound, "no such player");
    return *other;
}

Json GetList(Call& call) {
    const FriendBook& book = BookOf(call.account());
    return {{"friends", ListJson(call, book.friends)},
            {"receiveFriends", ListJson(call, book.received)},
            {"requestFriends", ListJson(call, book.sent)}};
}

Json Request(Call& call) {
    Account& me = call.account();
    Account& other = Partner(call);
    FriendBook& mine = BookOf(me);
    FriendBook& theirs = BookOf(other);
    // All checks come before the first insert, so a refusal leaves both books as they were.
    Require(!mine.friends.contains(other.id), Code::AlreadyFriend);
    Require(!mine.sent.contains(other.id), Code::AlreadyRequested);
    Require(!mine.received.contains(other.id), Code::AlreadyReceived);
    // The bound is exclusive: with a limit of 20, a request is accepted at 19 sent and refused at
    // 20.
    Require(std::ssize(mine.sent) < Limit(call, "maxFriendRequest"), Code::RequestMax);
    Require(std::ssize(theirs.received) < Limit(call, "maxFriendReceive"), Code::ReceiveMax);
    mine.sent.insert(other.id);
    theirs.received.insert(me.id);
    return {{"requestFriends", ListJson(call, mine.sent)}};
}

Json Cancel(Call& call) {
    Account& other = Partner(call);
    FriendBook& mine = BookOf(call.account());
    // erase returns how many ids it removed, 0 or 1, so one call both tests for the request and
    // takes it back.
    Require(mine.sent.erase(other.id) > 0, Code::NotRequested);
    BookOf(other).received.erase(call.account().id);
    return {{"requestFriends", ListJson(call, mine.sent)}};
}

Json CancelAll(Call& call) {
    FriendBook& mine = BookOf(call.account());
    // exchange empties the set at once and hands the old ids to the loop, which then clears the
    // other half of each request.
    for (const std::int64_t id : std::exchange(mine.sent, {})) {
        if (const Account* other = call.FindAccount(id)) {
            BookOf(*other).received.erase(call.account().id);
        }
    }
    return Json::object();
}

Json Accept(Call& call) {
    Account& me = call.account();
    Account& other = Partner(call);
    FriendBook& mine = BookOf(me);
    FriendBook& theirs = BookOf(other);
    Require(mine.received.contains(other.id), Code::NotReceived);
    // Both players need a free place, as accepting adds a friend to each; a refusal for want of
    // room leaves the request waiting.
    Require(std::ssize(mine.friends) < Capacity(me), Code::MyFriendsFull);
    Require(std::ssize(theirs.friends) < Capacity(other), Code::PartnerFriendsFull);
    mine.received.erase(other.id);
    theirs.sent.erase(me.id);
    mine.friends.insert(other.id);
    theirs.friends.insert(me.id);
    return {{"friends", ListJson(call, mine.friends)}, {"receiveFriends", ListJson(call, mine.received)}};
}

Json Reject(Call& call) {
    Account& other = Partner(call);
    FriendBook& mine = BookOf(call.account());
    // Cancel seen from the other side: the id leaves the caller's `received` and then the
    // partner's `sent`.
    Require(mine.received.erase(other.id) > 0, Code::NotReceived);
    BookOf(other).sent.erase(call.account().id);
    return {{"receiveFriends", ListJson(call, mine.received)}};
}

Json RejectAll(Call& call) {
    FriendBook& mine = BookOf(call.account());
    for (const std::int64_t id : std::exchange(mine.received, {})) {
        if (const Account* other = call.FindAccount(id)) {
            BookOf(*other).sent.erase(call.account().id);
        }
    }
    return {{"receiveFriends", Json::array()}};
}

Json Remove(Call& call) {
    Account& other = Partner(call);
    FriendBook& mine = BookOf(call.account());
    Require(mine.friends.erase(other.id) > 0, Code::NotFriend);
    // The partner loses the friend too; otherwise their list would still show the caller.
    BookOf(other).friends.erase(call.account().id);
    return {{"friends", ListJson(call, mine.friends)}};
}

Json Search(Call& call) {
    return {{"friend", FriendJson(call.account(), Partner(call))}};
}

const Route routes[] = {
    {"friend/getlist", GetList},      {"friend/request", Request}, {"friend/cancel", Cancel},
    {"friend/cancel/all", CancelAll}, {"friend/accept", Accept},   {"friend/reject", Reject},
    {"friend/reject/all", RejectAll}, {"friend/remove", Remove},   {"friend/search", Search},
};

const NoticeShare notice([](Account& account, Json& data) {
    data["hasReceiveFriend"] = BookOf(account).received.empty() ? 0 : 1;
});

/// Another player of the city, a little way along, led by a unit of their own: the `rosterIndex`th of the roster,
/// raised with their rank.
Account& Neighbour(World& world, const char* name, int rank, int hoursAway, std::size_t rosterIndex) {
    Account& other = PrepareAccount(world, "new");
    other.name = name;
    other.rank = rank;
    other.loginUtcTime = world.now() - hoursAway * 3600;
    const auto roster = world.tables().Document("accounts").at("roster").get<std::vector<int>>();
    // The test for an empty roster must come first, as the index is taken modulo its size: place
    // 12 in a roster of 10 gives 2. Without such a unit, the neighbour keeps what PrepareAccount
    // gave.
    if (!roster.empty() && world.tables().Find("UnitTable", roster[rosterIndex % roster.size()])) {
        // The leader's level is the rank plus 10, at most 30: rank 9 gives 19 and rank 24 gives
        // 30.
        Unit& leader = AddUnit(other, roster[rosterIndex % roster.size()], std::clamp(rank + 10, 1, 30));
        other.leaderUnitNo = leader.no;
        other.currentDeck().front() = leader.no;
    }
    return other;
}

void Befriend(Account& one, Account& other) {
    BookOf(one).friends.insert(other.id);
    BookOf(other).friends.insert(one.id);
}

void Ask(Account& from, Account& to) {
    // Goes without the checks and limits of Request. Since both sides are sets, asking twice
    // leaves one request.
    BookOf(from).sent.insert(to.id);
    BookOf(to).received.insert(from.id);
}

/// A ranked player has three friends, one request waiting for an answer and one of their own out.
const AccountShare ranked("ranked", [](Account& account) {
    World& world = account.world();
    Befriend(account, Neighbour(world, "Ash Maren", 24, 2, 3));
    Befriend(account, Neighbour(world, "Ilse Corve", 9, 30, 6));
    Befriend(account, Neighbour(world, "Tobin Vey", 17, 200, 1));
    Ask(Neighbour(world, "Mirel Dask", 14, 5, 9), account);
    Ask(account, Neighbour(world, "Quill Aren", 31, 1, 12));
});

/// Without an id, a new player of the city asks, one of a few in turn; the reply is the asker's id.
std::string AskCommand(World& world, Words& words) {
    Account& to = CurrentAccount(world);
    Account* from = nullptr;
    if (words.empty()) {
        static constexpr const char* names[] = {"Sela Brun", "Oren Pask", "Lio Thorne", "Marta Quell"};
        // The number of requests waiting picks the asker: with 5 waiting, it is the name at index
        // 1, with rank 13 and roster place 7.
        const std::size_t turn = BookOf(to).received.size();
        from = &Neighbour(world, names[turn % std::size(names)], 8 + int(turn % 20), 3, turn + 2);
    } else {
        from = world.FindAccount(std::stoll(words.Next()));
    }
    Require(from != nullptr, Failure, "no such player");
    Ask(*from, to);
    return std::to_string(from->id);
}

const Command ask("friend-request [FROMID]", "that player, or a new one, asks the account to be friends", AskCommand);

} // namespace
} // namespace drevan::sandbox
