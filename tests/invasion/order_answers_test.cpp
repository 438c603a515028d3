/*
 * Sends the calls of an order and a rescue to the sandbox server and checks that each answer is
 * read into its call's own record. An order takes three steps: a preview hands out a token, a
 * start spends it, and a result or forced end brings the outcome. Between them, server commands
 * fix the outcome and move the clock. One test compares the members an answer sends with those its
 * record reads, and a compile-time check at the end looks for records shared between calls.
 */
#include "invasion/event_fixture.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/ranking_calls.h"
#include "invasion/server/boost_shop_calls.h"
#include "invasion/server/order_calls.h"
#include "shell/heard_answer.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

#include <fmt/ranges.h>

#include <type_traits>

namespace drevan {
namespace {

// Two different wards, since the test of several orders needs both at once.
constexpr int kWard = 3, kOtherWard = 2;

/// Each call of an order's and a rescue's life, answered by the sandbox and read into that call's own record.
class OrderAnswersTest : public Hearing<EventFixture> {
protected:
    // Logs in to the event before each test, so that the model holds the invasion whose id and
    // orders the later calls build on.
    OrderAnswersTest() {
        Invasion().Initialize(Await(QvApi::Call_login_invasion, QvApi::Create_login_invasion())->invasionInfo);
    }

    /// The numbers of that many of the player's units, from the given one on, as a JSON array.
    static std::string Units(std::size_t from, std::size_t count) {
        // Units(2, 2) gives the numbers of the third and fourth unit as "[a,b]". The index is
        // checked by at(), so a player with too few units fails with an exception.
        std::vector<int64_t> numbers;
        for (std::size_t i = from; i < from + count; ++i) {
            numbers.push_back(Player().CharaParamList().at(i)->unitInfo->no);
        }
        return fmt::format("[{}]", fmt::join(numbers, ","));
    }

    static Request_order_startpreview Preview(int ward, const std::string& units) {
        Request_order_startpreview request;
        request.areaNumber = ward;
        request.orderUnitsNoJson = units;
        return request;
    }

    /// Starts an order of those units in ward 3, and lets its time pass.
    std::shared_ptr<Response_order_start> StartAndWait(const std::string& units, const std::string& outcome) {
        const auto preview = Await(QvApi::Call_order_startpreview, Preview(kWard, units));
        EXPECT_FALSE(preview->orderStartToken.empty());
        EXPECT_GT(preview->costCredit, 0);
        EXPECT_EQ(Order(*preview, kWard).areaNumber, kWard) << "the preview brings the event's state";
        const auto started = Await(QvApi::Call_order_start, Request_order_start{{}, preview->orderStartToken});
        server.Command("order-outcome " + outcome);
        server.Command("clock +1d");
        return started;
    }

    // The reference points into the answer that was passed in, so that answer has to outlive it. A
    // ward without an order throws, which keeps a test from going on with a record that belongs to
    // no ward.
    static const InvResOrder& Order(const InvasionResponse& answer, int ward) {
        for (const auto& order : answer.invasionInfo.orders) {
            if (order.areaNumber == ward) {
                return order;
            }
        }
        throw std::runtime_error("no order for that ward");
    }

    // The ward is all that a result, a cancel and both forced ends ask for, so one request serves
    // them all.
    static Request_order_result Ward(int ward) { return {{}, ward}; }
};

TEST_F(OrderAnswersTest, AnOrderIsReadFromItsPreviewToItsResult) {
    const auto started = StartAndWait(Units(0, 2), "great");
    ASSERT_TRUE(started->player.has_value());
    EXPECT_GT(Order(*started, kWard).endUtcTime, 0);

    const auto result = Await(QvApi::Call_order_result, Ward(kWard));
    EXPECT_EQ(result->orderResult.areaNumber, kWard);
    EXPECT_EQ(result->orderResult.result, DipatchResultStatus::GreatSuccess);
    // Two units were sent, so two bonus records have to come back.
    EXPECT_EQ(result->orderResult.unitBonusResult.size(), 2u);
    EXPECT_TRUE(result->orderResult.IsGetItem());
    ASSERT_TRUE(result->player.has_value());
    EXPECT_GT(result->player->coin, started->player->coin) << "the order's credits are the player's";
    EXPECT_TRUE(result->items.has_value());
    // The answer brings all of the player's units, not only the two that were out.
    EXPECT_EQ(int(result->units.size()), Player().GetUnitListCount());
    EXPECT_EQ(Order(*result, kWard).endUtcTime, 0) << "the ward is free again";
}

TEST_F(OrderAnswersTest, AnOrderEndedAtOnceIsReadAsAResult) {
    const auto preview = Await(QvApi::Call_order_startpreview, Preview(kWard, Units(0, 1)));
    Await(QvApi::Call_order_start, Request_order_start{{}, preview->orderStartToken});
    server.Command("order-outcome success");
    // The clock is not moved here: the order is still running, and this call ends it and brings
    // the result in the same answer.
    const auto ended = Await(QvApi::Call_order_forceend, Ward(kWard));
    EXPECT_EQ(ended->orderResult.areaNumber, kWard);
    EXPECT_EQ(ended->orderResult.result, DipatchResultStatus::Success);
    EXPECT_TRUE(ended->player.has_value());
    EXPECT_FALSE(ended->units.empty());
}

/// Each call that answers with what another's answer holds reads it into a record of its own, whole and in the same
/// order, so that the calls' answers can part without one widening the other.
TEST_F(OrderAnswersTest, EachCallOfASingleOrderReadsAllThatItsAnswerSendsIntoItsOwnRecord) {
    // The members are compared as ordered lists, so an answer that sends them in another order
    // fails just as one with a member too many or too few.
    const std::vector<std::string> preview{"invasionInfo", "costCredit", "returnMinutes", "successRate",
                                           "orderStartToken"};
    const std::vector<std::string> result{"invasionInfo", "player", "items", "orderResult", "units"};
    // Takes the list by value, so the shared expectation stays as it is while the copy gains the
    // one member that the tutorial's start and result send in addition. The tutorial's preview
    // sends none and is compared with the plain list.
    auto withGuides = [](std::vector<std::string> members) {
        members.push_back("descriptionIds");
        return members;
    };

    const auto ordinaryPreview = Hear(QvApi::Call_order_startpreview, Preview(kWard, Units(0, 1)));
    EXPECT_EQ(ordinaryPreview.Members(), preview);
    ExpectReadWhole(ordinaryPreview);
    const auto started =
        Hear(QvApi::Call_order_start, Request_order_start{{}, ordinaryPreview.record->orderStartToken});
    EXPECT_EQ(started.Members(), (std::vector<std::string>{"invasionInfo", "player"}));
    ExpectReadWhole(started);
    server.Command("order-outcome success");
    server.Command("clock +1d");
    // Collecting the result frees ward 3, which each of the following orders needs, since all of
    // them are sent to that same ward.
    const auto collected = Hear(QvApi::Call_order_result, Ward(kWard));
    EXPECT_EQ(collected.Members(), result);
    ExpectReadWhole(collected);

    const auto tutorialPreview = Hear(QvApi::Call_order_startpreview_for_tutorial, Preview(kWard, Units(0, 1)));
    EXPECT_EQ(tutorialPreview.Members(), preview);
    ExpectReadWhole(tutorialPreview);
    const auto tutorialStart =
        Hear(QvApi::Call_order_start_for_tutorial, Request_order_start{{}, tutorialPreview.record->orderStartToken});
    EXPECT_EQ(tutorialStart.Members(), withGuides({"invasionInfo", "player"}));
    ExpectReadWhole(tutorialStart);
    server.Command("order-outcome success");
    server.Command("clock +1d");
    const auto tutorialResult = Hear(QvApi::Call_order_result_for_tutorial, Ward(kWard));
    EXPECT_EQ(tutorialResult.Members(), withGuides(result));
    ExpectReadWhole(tutorialResult);

    const auto again = Await(QvApi::Call_order_startpreview, Preview(kWard, Units(0, 1)));
    Await(QvApi::Call_order_start, Request_order_start{{}, again->orderStartToken});
    // A cancelled order brings back the event's state alone, with no player, items or result, and
    // leaves the ward free for the last order.
    const auto cancelled = Hear(QvApi::Call_order_cancel, Ward(kWard));
    EXPECT_EQ(cancelled.Members(), std::vector<std::string>{"invasionInfo"});
    ExpectReadWhole(cancelled);

    const auto last = Await(QvApi::Call_order_startpreview, Preview(kWard, Units(0, 1)));
    Await(QvApi::Call_order_start, Request_order_start{{}, last->orderStartToken});
    const auto ended = Hear(QvApi::Call_order_forceend, Ward(kWard));
    EXPECT_EQ(ended.Members(), result);
    ExpectReadWhole(ended);
}

TEST_F(OrderAnswersTest, ARescueIsReadAsItSettlesAndAsItIsForced) {
    // The failed order leaves the first two units captive in ward 3, both in the result and in the
    // event's state. That is what the rescue below starts from.
    StartAndWait(Units(0, 2), "failed");
    const auto failed = Await(QvApi::Call_order_result, Ward(kWard));
    ASSERT_EQ(failed->orderResult.jailedUnitList.size(), 2u);
    ASSERT_EQ(Order(*failed, kWard).jailedUnitList.size(), 2u);

    Request_rescue_startpreview request;
    request.areaNumber = kWard;
    // The rescuers are the third and fourth unit, as the first two are the captives.
    request.orderUnitsNoJson = Units(2, 2);
    const auto preview = Await(QvApi::Call_rescue_startpreview, request);
    EXPECT_FALSE(preview->orderStartToken.empty());
    // The outcome has to be set before the start: a rescue is settled in the answer to its start,
    // with no result call after it.
    server.Command("order-outcome failed");
    const auto rescue = Await(QvApi::Call_rescue_start, Request_rescue_start{{}, preview->orderStartToken});
    EXPECT_EQ(rescue->orderResult.areaNumber, kWard);
    EXPECT_EQ(rescue->orderResult.result, DipatchResultStatus::Failed);
    ASSERT_TRUE(rescue->player.has_value());
    EXPECT_FALSE(rescue->units.empty());
    EXPECT_EQ(Order(*rescue, kWard).jailedUnitList.size(), 4u) << "the rescuers are held beside the others";

    // Forcing the rescue's end frees all four captives at once and takes 5 jewels, counted from
    // what the player had after the rescue.
    const auto forced = Await(QvApi::Call_rescue_forceend, Ward(kWard));
    ASSERT_TRUE(forced->player.has_value());
    EXPECT_EQ(forced->player->jewel, rescue->player->jewel - 5) << "the boost's price";
    EXPECT_TRUE(forced->items.has_value());
    EXPECT_TRUE(Order(*forced, kWard).jailedUnitList.empty());
}

TEST_F(OrderAnswersTest, SeveralOrdersAreReadAsTheyStartAndEndTogether) {
    Request_multiorder_startpreview request;
    // Doubled braces are how the format string writes single ones. The text becomes a list of
    // objects such as {"areaNumber":2,"orderUnitsNo":[a]}, and the two orders take different
    // units, the first and the second.
    request.destsJson = fmt::format(R"([{{"areaNumber":{},"orderUnitsNo":{}}},{{"areaNumber":{},"orderUnitsNo":{}}}])",
                                    kOtherWard, Units(0, 1), kWard, Units(1, 1));
    const auto preview = Await(QvApi::Call_multiorder_startpreview, request);
    ASSERT_EQ(preview->orderResults.size(), 2u);
    const auto started = Await(QvApi::Call_multiorder_start, Request_multiorder_start{{}, preview->orderStartToken});
    ASSERT_TRUE(started->player.has_value());
    EXPECT_GT(Order(*started, kOtherWard).endUtcTime, 0);
    EXPECT_GT(Order(*started, kWard).endUtcTime, 0);

    server.Command("clock +1d");
    const auto results =
        Await(QvApi::Call_order_multi_result, Request_order_multi_result(Invasion().invasionId, {kOtherWard, kWard}));
    // The results come in the order in which the wards were asked for, 2 before 3.
    ASSERT_EQ(results->orderResults.size(), 2u);
    EXPECT_EQ(results->orderResults[0].areaNumber, kOtherWard);
    EXPECT_EQ(results->orderResults[1].areaNumber, kWard);
    EXPECT_TRUE(results->player.has_value());
    EXPECT_TRUE(results->items.has_value());
    EXPECT_FALSE(results->units.empty());
    EXPECT_EQ(Order(*results, kWard).endUtcTime, 0);
}

// Only the return type matters: it lets decltype name an endpoint's record. The function is never
// called, so the null it returns is never used.
template <class Request, class Response>
Response* RecordOf(const QvApi::Endpoint<Request, Response>&) {
    return nullptr;
}

/// Each pair of calls where a field added to the first one's record would also be read from the second one's answer:
/// the two read one record, or the second one's record is built on the first one's. An empty answer, the envelope
/// alone, widens nothing.
template <class... Calls>
std::vector<std::string> WideningPairs(const Calls&... calls) {
    std::vector<std::string> pairs;
    // Holds one call against each of the others in turn. Both directions are tried, as (a, b) and
    // (b, a) are different questions when one record is built on the other.
    const auto against = [&](const auto& first) {
        using First = std::remove_pointer_t<decltype(RecordOf(first))>;
        const auto pair = [&](const auto& second) {
            using Second = std::remove_pointer_t<decltype(RecordOf(second))>;
            // The address comparison leaves out a call paired with itself. is_base_of is also true
            // for two equal classes, so a single test catches both a shared record and one built
            // on another. A first record that is the bare envelope is passed over.
            if (static_cast<const void*>(&first) != static_cast<const void*>(&second) &&
                !std::is_same_v<First, QvApiResponseBase> && std::is_base_of_v<First, Second>) {
                pairs.push_back(fmt::format("{} widens {}", first.path, second.path));
            }
        };
        (pair(calls), ...);
    };
    (against(calls), ...);
    return pairs;
}

TEST(InvasionCallRecords, AFieldAddedToOneCallsAnswerWidensNoOtherCallsRecord) {
    using namespace QvApi;
    // The expected list is empty, so a failure prints the paths of the calls that share a record.
    // A call is checked only if it is listed here, so a new one has to be added by hand.
    EXPECT_EQ(WideningPairs(Call_login_invasion, Call_join_invasion, Call_prejoin_invasion,
                            Call_invasion_tutorial_getFinish, Call_invasion_tutorial_finish, Call_order_helper,
                            Call_order_startpreview, Call_order_startpreview_for_tutorial, Call_order_start,
                            Call_order_start_for_tutorial, Call_order_result, Call_order_result_for_tutorial,
                            Call_multiorder_startpreview, Call_multiorder_start, Call_order_multi_result,
                            Call_rescue_startpreview, Call_rescue_start, Call_order_cancel, Call_order_forceend,
                            Call_rescue_forceend, Call_invasion_ranking, Call_invasion_reward, Call_invasion_getreward,
                            Call_invasion_getspecifiedreward, Call_boostlist, Call_useboost),
              std::vector<std::string>{});
}

} // namespace
} // namespace drevan
