#pragma once

#include "sandbox/core/account.h"
#include "sandbox/core/call.h"

// The player's dispatches in the running invasion: one order a ward at most, the units that a failed order left
// captive there, and the one preview whose token the next start must bring.
namespace drevan::sandbox {

/// Units out on a ward until `endUtcTime`, with the figures that the player paid for.
struct Order {
    std::vector<std::int64_t> units;
    std::int64_t helper = 0;
    int startUtcTime = 0;
    int endUtcTime = 0;
    int successRate = 0;
    int costCredit = 0;
    int returnMinutes = 0;
    int addSteps = 0;
};
STORED(Order, units, helper, startUtcTime, endUtcTime, successRate, costCredit, returnMinutes, addSteps);

/// A unit held in a ward; it comes home by itself at `escapeUtcTime`.
struct Captive {
    std::int64_t unitNo = 0;
    int escapeUtcTime = 0;
};
STORED(Captive, unitNo, escapeUtcTime);

/// The server's figures of the order the player is about to start.
struct OrderPreview {
    std::string token;
    int ward = 0;
    std::vector<std::int64_t> units;
    std::int64_t helper = 0;
    int costCredit = 0;
    int returnMinutes = 0;
    int successRate = 0;
    int addSteps = 0;
};
STORED(OrderPreview, token, ward, units, helper, costCredit, returnMinutes, successRate, addSteps);

struct OrderBook {
    /// By ward number.
    std::map<int, Order> orders;
    std::map<int, std::vector<Captive>> captives;
    OrderPreview preview;
    /// The helpers last offered, which a start may take along.
    std::vector<std::int64_t> helpers;
};
STORED(OrderBook, orders, captives, preview, helpers);

/// The figures of an order, before bought points.
struct OrderFigures {
    int returnMinutes = 0;
    int costCredit = 0;
    int successRate = 0;
};

OrderBook& Orders(Account& account);
const OrderBook& Orders(const Account& account);
/// Null when nothing runs there.
Order* FindOrder(Account& account, int ward);
/// Those whose escape time is still to come.
std::vector<Captive> CaptivesIn(const Account& account, int ward);
/// Out on an order or held somewhere.
bool IsUnitAway(const Account& account, std::int64_t unitNo);
/// Ends the ward's order, which sends its units home.
void EndOrder(Account& account, int ward);
/// Holds those units in the ward for `minutes`.
void CaptureUnits(Account& account, int ward, const std::vector<std::int64_t>& units, int minutes);

/// The ward's figures for those units and that helper (none: 0), as the client works them out; none when the ward's
/// level has no row in the tables. A rescue reads the rescue kinds of the abilities.
std::optional<OrderFigures> DispatchFigures(Account& account, int ward, const std::vector<std::int64_t>& units,
                                            std::int64_t helper, bool isRescue = false);
/// The units of an order or a rescue: some, owned, each once, free, and no more than the ward takes.
void CheckUnits(Account& account, int ward, const std::vector<std::int64_t>& units);
/// The credit that a preview asked for, with the bought points that the figures leave room for; the steps taken.
int AddedSteps(const Call& call, const OrderFigures& figures);
/// The credit of the first `steps` bought points.
int AdditionalCost(World& world, int steps);

/// "orders" of the invasion's state: one entry a ward, even while nothing runs there, naming its difficulty.
void AddOrders(const Account& account, Json& invasion);

} // namespace drevan::sandbox
