/*
 * Works out each achievement's status from the account and two tables, and pays out the rewards
 * that are due. Progress takes a number from the account or from the stored counts, StatusOf
 * compares it with Border, and the list, the notice and the receive routes all build on that
 * result through OpenRows. That an achievement is reached is never stored: just its receipt is, in
 * AchievementBook, so a reward is due whenever the progress meets the border and the id is not in
 * `received`.
 */
#include "sandbox/inbox/achievements.h"

#include <fmt/format.h>

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/inbox/friend_book.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/story/quest_book.h"

// Achievements: the progress that the server counts, the border of each step, and receiving their rewards.
namespace drevan::sandbox {
namespace {

constexpr int kAchievementGone = 1000;
constexpr int kDay = 86'400;

namespace Condition {
// Conditions whose progress is read from the account; any other type falls to the counted numbers
// in Progress.
enum { UserRank = 1, QuestClear = 2, FriendCount = 3, QuestClearTotal = 28 };
}

enum Status { InProgress = 0, Reached = 1, Received = 2 };

struct AchievementBook {
    /// What is counted by a command rather than worked out from the account.
    std::map<int, std::int64_t> counted;
    std::set<int> received;
};
STORED(AchievementBook, counted, received);

/// The sandbox's own numbers for an achievement: "border", "priority" and "days".
const Json& Counting(const Account& account, const Json& row) {
    // Static because a reference to it is returned. Being an empty object, it lets callers use
    // value() with their own defaults when an achievement has no row.
    static const Json none = Json::object();
    const Json* found = account.world().tables().Find("AchievementBorderTable", row.at("id").get<int>());
    return found ? *found : none;
}

std::int64_t Border(const Account& account, const Json& row) {
    return Counting(account, row).value("border", 1);
}

std::int64_t Param(const Json& row, std::size_t index) {
    const Json& params = row.value("parameters2", Json::array());
    return index < params.size() ? params.at(index).get<std::int64_t>() : -1;
}

std::int64_t Progress(const Account& account, const Json& row) {
    const int id = row.at("id");
    switch (row.value("conditionType", 0)) {
    case Condition::UserRank: return account.rank;
    // The quest id is the second entry of parameters2; if it is missing, Param gives -1.
    case Condition::QuestClear: return account.State<QuestBook>().cleared.contains(int(Param(row, 1))) ? 1 : 0;
    case Condition::QuestClearTotal: return std::ssize(account.State<QuestBook>().cleared);
    case Condition::FriendCount: return std::ssize(account.State<FriendBook>().friends);
    default: {
        const auto& counted = account.State<AchievementBook>().counted;
        return counted.contains(id) ? counted.at(id) : 0;
    }
    }
}

int StatusOf(const Account& account, const Json& row) {
    // Receipt is tested first, so a received achievement keeps that status even if its progress
    // later falls, as it does when a friend is removed.
    if (account.State<AchievementBook>().received.contains(row.at("id"))) {
        return Received;
    }
    return Progress(account, row) >= Border(account, row) ? Reached : InProgress;
}

/// Limited achievements run for their days from the account's creation.
int ExpiryOf(const Account& account, const Json& row) {
    // 7 days give the creation time plus 604800 seconds; no days, or 0, gives World::kForever.
    const int days = Counting(account, row).value("days", 0);
    return days > 0 ? account.createdUtcTime + days * kDay : World::kForever;
}

// Points into the table rather than copying its rows. At the expiry second itself a row is already
// left out.
std::vector<const Json*> OpenRows(const Account& account) {
    std::vector<const Json*> rows;
    for (const Json& row : account.world().tables().Rows("AchievementTable")) {
        if (row.value("enable", false) && ExpiryOf(account, row) > account.world().now()) {
            rows.push_back(&row);
        }
    }
    return rows;
}

int RewardsWaiting(const Account& account) {
    const auto rows = OpenRows(account);
    return int(std::ranges::count_if(rows, [&](const Json* row) { return StatusOf(account, *row) == Reached; }));
}

Json AchievementsJson(const Account& account) {
    Json list = Json::array();
    // Progress is cut to the border, so 12 towards a border of 10 is shown as 10.
    for (const Json* row : OpenRows(account)) {
        list.push_back({{"id", row->at("id")},
                        {"progress", std::min(Progress(account, *row), Border(account, *row))},
                        {"border", Border(account, *row)},
                        {"priority", Counting(account, *row).value("priority", 0)},
                        {"status", StatusOf(account, *row)},
                        {"releaseUtcTime", account.createdUtcTime},
                        {"expireUtcTime", ExpiryOf(account, *row)}});
    }
    return list;
}

void GrantRewards(Account& account, const Json& row) {
    const auto items = row.value("dropItems", std::vector<int>{});
    const auto counts = row.value("dropCount", std::vector<int>{});
    const auto categories = row.value("dropCategory", std::vector<int>{});
    // The three lists run in parallel and the shortest sets the end: three items with two counts
    // give two grants.
    for (std::size_t i = 0; i < items.size() && i < counts.size() && i < categories.size(); ++i) {
        Grant(account, {categories[i], items[i], counts[i]});
    }
}

/// Receives every reached one that `wanted` admits, and tells how many.
template <class Wanted>
int ReceiveWhere(Account& account, Wanted wanted) {
    int count = 0;
    for (const Json* row : OpenRows(account)) {
        if (wanted(*row) && StatusOf(account, *row) == Reached) {
            GrantRewards(account, *row);
            // This mark is what stops a second payout: StatusOf answers Received from now on.
            account.State<AchievementBook>().received.insert(row->at("id").get<int>());
            ++count;
        }
    }
    return count;
}

Json Balances(Account& account) {
    return {{"achieve", AchievementsJson(account)},
            {"jewel", account.freeJewel + account.purchaseJewel},
            {"coin", account.coin},
            {"friendPoint", account.friendPoint},
            {"units", UnitsJson(account)},
            {"attachments", Json::array()}};
}

/// What a receipt says of the rewards it took: one, or how many.
std::string ReceivedBody(const Call& call, int count) {
    // The text is looked up at run time, so fmt::runtime is needed to get past the compile-time
    // check of format strings.
    return count == 1 ? call.Text("SV_ACHIEVE_RECEIVED_ONE")
                      : fmt::format(fmt::runtime(call.Text("SV_ACHIEVE_RECEIVED_BODY")), count);
}

Json List(Call& call) {
    return {{"achieve", AchievementsJson(call.account())}};
}

/// One achievement, or with id 0 every reached one: the page offers that whenever any tab has a reward waiting, also
/// from a tab without one, so the tab's category cannot limit it.
Json Receive(Call& call) {
    Account& account = call.account();
    const int id = call.Int("achieveId");
    call.Int("category");
    const int count = ReceiveWhere(account, [&](const Json& row) { return id == 0 || row.at("id") == id; });
    // Covers every way of getting nothing: an unknown id, one expired or not enabled, one short of
    // its border and one already received.
    Require(count > 0, kAchievementGone, "nothing to receive");
    Json answer = Balances(account);
    answer.update({{"subject", call.Text("SV_ACHIEVE_RECEIVED")},
                   {"body", ReceivedBody(call, count)},
                   {"clearedAchieveCount", RewardsWaiting(account)},
                   {"items", ItemsJson(account)}});
    return answer;
}

Json ReceiveAll(Call& call) {
    Account& account = call.account();
    const int count = ReceiveWhere(account, [](const Json&) { return true; });
    Require(count > 0, kAchievementGone, "nothing to receive");
    Json answer = Balances(account);
    answer.update({{"body", ReceivedBody(call, count)}, {"achieveCount", RewardsWaiting(account)}});
    return answer;
}

const Route routes[] = {
    {"player/achieve/list", List},
    {"player/achieve/receive", Receive},
    {"player/achieve/receiveall", ReceiveAll},
};

const NoticeShare notice([](Account& account, Json& data) { data["achieveRewardCount"] = RewardsWaiting(account); });

std::string Count(World& world, Words& words) {
    // Read in its own statement to fix the order: an assignment evaluates its right side first, so
    // reading both words in one line would take N as the id.
    const int id = words.Int();
    CurrentAccount(world).State<AchievementBook>().counted[id] = words.Int();
    return "";
}

const Command count("achieve-count ID N", "set what the server has counted for that achievement", Count);

} // namespace

void SetAchievement(Account& account, int id, std::int64_t progress, int status) {
    auto& book = account.State<AchievementBook>();
    book.counted[id] = progress;
    // Any status but 2 just removes the receipt, and StatusOf then decides by progress: status 1
    // with progress 3 and a border of 5 still shows as in progress.
    if (status == Received) {
        book.received.insert(id);
    } else {
        book.received.erase(id);
    }
}

} // namespace drevan::sandbox
