/*
 * Lists an account's waiting presents and moves their goods into the account, through three
 * routes. All of them work on one stored list, PresentBox::waiting: listing first erases what has
 * expired, while receiving tests a present, grants its goods, erases it and then answers with the
 * account's new state. Expiry is tested against the clock at each use, because an expired present
 * can stay in the list until the next listing. The same list feeds the notice count, and is filled
 * by the ranked account and a command.
 */
#include <fmt/format.h>

#include <algorithm>

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"
#include "sandbox/player/goods.h"
#include "sandbox/player/player_data.h"
#include "sandbox/player/presents.h"

// The present box: what waits there, and receiving one present or every present that the client's filter admits.
namespace drevan::sandbox {
namespace {

constexpr int kPresentGone = 900, kPresentExpired = 901, kUnitBoxFull = 706;
constexpr int kAttachment = 2;
/// The filter bit that stands for every ordinary item, whatever its kind.
constexpr int kItemBit = 1;

// An expireUtcTime of 0 means that the present never expires. Otherwise it ends at that very
// second: with 1000 stored, it is active at 999 and expired at 1000.
bool IsActive(const Present& present, int now) {
    return present.expireUtcTime == 0 || present.expireUtcTime > now;
}

/// The kinds that the client's "items" filter gathers.
bool IsItemFilterTarget(int kind) {
    static constexpr int kinds[] = {3, 6, 7, 8, 9, 10, 11, 13, 14, 18, 19, 20, 22};
    return std::ranges::find(kinds, kind) != std::end(kinds);
}

// A kind passes by its own bit or, if it is in the list above, by the shared item bit. Kind 7
// passes with filter 128 (bit 7) and also with filter 1; kind 17 fails with filter 1 and passes
// with 131072 (bit 17).
bool PassesFilter(int kind, std::int64_t filter) {
    // The range is tested before the shift, since shifting by a negative count or by 64 and more
    // is undefined. Bit 62 is the last one below the sign.
    const bool own = kind >= 0 && kind < 63 && ((filter >> kind) & 1) != 0;
    return own || ((filter & kItemBit) != 0 && IsItemFilterTarget(kind));
}

/// Expired presents leave the box for good.
void DropExpired(Account& account) {
    const int now = account.world().now();
    std::erase_if(account.State<PresentBox>().waiting, [now](const Present& p) { return !IsActive(p, now); });
}

// The stored reason is a text key, looked up anew for each answer. An expiry of 0 goes out as
// World::kForever, so the client never sees the stored 0.
Json PresentJson(World& world, const Present& present) {
    return {{"id", present.no},
            {"sender", 0},
            {"subject", world.Text(present.reason)},
            {"arrivalUtcTime", present.sentUtcTime},
            {"expireUtcTime", present.expireUtcTime == 0 ? World::kForever : present.expireUtcTime},
            {"itemCategory", present.goods.category},
            {"itemId", present.goods.id},
            {"itemAmount", present.goods.amount}};
}

Json PresentsJson(Account& account) {
    Json presents = Json::array();
    for (const Present& present : account.State<PresentBox>().waiting) {
        presents.push_back(PresentJson(account.world(), present));
    }
    return presents;
}

/// Whether the box has room for that many more units.
bool HasRoomFor(const Account& account, int units) {
    return std::ssize(account.units) + units <= account.unitMaxNo;
}

// Reads the account as it stands at the call, so goods must be granted and presents erased before
// the receipt is built.
Json ReceiptJson(Account& account, const std::string& subject, const std::string& body) {
    return {{"subject", subject},
            {"body", body},
            {"presentCount", account.State<PresentBox>().waiting.size()},
            {"jewel", account.freeJewel + account.purchaseJewel},
            {"coin", account.coin},
            {"friendPoint", account.friendPoint},
            {"items", ItemsJson(account)},
            {"presents", PresentsJson(account)},
            {"units", UnitsJson(account)},
            {"attachments", Json::array()}};
}

Json List(Call& call) {
    DropExpired(call.account());
    return {{"presents", PresentsJson(call.account())}};
}

Json Receive(Call& call) {
    Account& account = call.account();
    const std::int64_t id = call.Long("presentId");
    auto& waiting = account.State<PresentBox>().waiting;
    const auto present = std::ranges::find(waiting, id, &Present::no);
    Require(present != waiting.end(), kPresentGone, "no such present");
    if (!IsActive(*present, call.now())) {
        // The refusal undoes the request, so the expired present is dropped by the next list instead.
        throw Refusal(kPresentExpired, "the present has expired");
    }
    Require(present->goods.category != kAttachment, kPresentGone, "attachments cannot be received here");
    Require(present->goods.category != Category::Unit || HasRoomFor(account, present->goods.amount), kUnitBoxFull,
            "the unit box is full");
    // The goods are read through the iterator, which erase invalidates, so the grant has to come
    // first.
    Grant(account, present->goods);
    waiting.erase(present);
    return ReceiptJson(account, call.Text("SV_PRESENT_RECEIVED"), call.Text("SV_PRESENT_RECEIVED_ONE"));
}

/// Takes what the filter admits between the ids that the client holds; units only while the box has room.
Json ReceiveAll(Call& call) {
    Account& account = call.account();
    const std::int64_t filter = call.Long("presentFilterDec");
    const std::int64_t low = call.Long("presentIdMin");
    const std::int64_t high = call.Long("presentIdMax");
    auto& waiting = account.State<PresentBox>().waiting;
    int received = 0;
    bool unitsLeft = false;
    // The loop header takes no step, because erase already returns the next present and a second
    // step would skip one.
    for (auto present = waiting.begin(); present != waiting.end();) {
        const Goods& goods = present->goods;
        const bool wanted = present->no >= low && present->no <= high && IsActive(*present, call.now()) &&
                            goods.category != kAttachment && PassesFilter(goods.category, filter);
        // Room is measured anew for each present, so a large one can stay while a later, smaller
        // one is taken: with room for 2, a present of 3 units stays and one of 1 unit is still
        // received.
        if (wanted && goods.category == Category::Unit && !HasRoomFor(account, goods.amount)) {
            unitsLeft = true;
            ++present;
        } else if (wanted) {
            Grant(account, goods);
            present = waiting.erase(present);
            ++received;
        } else {
            ++present;
        }
    }
    // Taking nothing is a refusal. It blames the unit box if at least one wanted present was held
    // back for lack of room, and otherwise says that nothing was there.
    Require(received > 0, unitsLeft ? kUnitBoxFull : kPresentGone, "nothing to receive");
    std::string body = received == 1 ? call.Text("SV_PRESENT_RECEIVED_ONE")
                                     : fmt::format(fmt::runtime(call.Text("SV_PRESENT_RECEIVED_ALL")), received);
    if (unitsLeft) {
        body += "\n" + call.Text("SV_PRESENT_UNITS_LEFT");
    }
    return ReceiptJson(account, call.Text("SV_PRESENT_RECEIVED"), body);
}

const Route routes[] = {
    {"player/presentbox/list", List},
    {"player/presentbox/receive", Receive},
    {"player/presentbox/receiveall", ReceiveAll},
};

// Counts without erasing, so an expired present is left out of the number even while it is still
// stored.
const NoticeShare notice([](Account& account, Json& data) {
    const int now = account.world().now();
    const auto& waiting = account.State<PresentBox>().waiting;
    data["presentBoxCount"] = std::ranges::count_if(waiting, [now](const Present& p) { return IsActive(p, now); });
});

/// A ranked player finds a little of everything: currencies, items, a unit, and one present that is about to expire.
const AccountShare ranked("ranked", [](Account& account) {
    constexpr int kDay = 86'400;
    SendPresent(account, {Category::Stone, 0, 50}, "SV_PRESENT_APOLOGY", 7 * kDay);
    SendPresent(account, {Category::Money, 0, 20'000}, "SV_PRESENT_EVENT");
    SendPresent(account, {Category::Unit, 9, 1, 1}, "SV_PRESENT_EVENT", 30 * kDay);
    SendPresent(account, {7, 1001, 3}, "SV_PRESENT_EVENT");
    SendPresent(account, {17, 5011, 5}, "SV_PRESENT_EVENT", 3 * kDay);
    SendPresent(account, {Category::FriendPoint, 0, 200}, "SV_PRESENT_APOLOGY", 90);
});

std::string SendCommand(World& world, Words& words) {
    // A brace list is evaluated from left to right, so the words are read as category, id and
    // amount; the arguments of a function call would not promise that order.
    const Goods goods{words.Int(), words.Int(), words.Int()};
    const int lifetime = words.Take("expire") ? words.Int() : 0;
    SendPresent(CurrentAccount(world), goods, "SV_PRESENT_EVENT", lifetime);
    return std::to_string(CurrentAccount(world).State<PresentBox>().lastNo);
}

const Command send("present CATEGORY ID AMOUNT [expire SECONDS]", "send a present to the box, and tell its id",
                   SendCommand);

} // namespace
} // namespace drevan::sandbox
