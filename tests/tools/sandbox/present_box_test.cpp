/*
 * Receives presents singly and by filter from the box of a ranked player, which starts with six.
 * `IdOf` and `All` list the box anew at each call, so the requests built from them match what
 * earlier steps have left in it.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class PresentBoxTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
    }

    Json Presents() { return Ok("player/presentbox/list").at("presents"); }

    // Answers the first present of the category, or 0 when the box holds none.
    std::int64_t IdOf(int category) {
        for (const Json& present : Presents()) {
            if (present.at("itemCategory") == category) {
                return present.at("id");
            }
        }
        return 0;
    }

    // Describes the whole box by its size and its first and last ids, and leaves the choice to the
    // filter. The box must not be empty, since `front` and `back` need an element, and the ids
    // serve as minimum and maximum only while the list is in ascending order.
    Json All(int filter) {
        const Json presents = Presents();
        return {{"presentFilterDec", filter},
                {"presentCount", presents.size()},
                {"presentIdMin", std::to_string(presents.front().at("id").get<std::int64_t>())},
                {"presentIdMax", std::to_string(presents.back().at("id").get<std::int64_t>())}};
    }
};

TEST_F(PresentBoxTest, APresentIsReceivedOnceAndItsGoodsArrive) {
    const Json presents = Presents();
    ASSERT_EQ(presents.size(), 6u);
    EXPECT_EQ(presents.at(1).at("expireUtcTime"), 2145884399);
    const std::int64_t stones = IdOf(5);
    const Json answer = Ok("player/presentbox/receive", {{"presentId", std::to_string(stones)}});
    EXPECT_EQ(answer.at("jewel"), 300);
    EXPECT_EQ(answer.at("presents").size(), 5u);
    EXPECT_EQ(answer.at("updateNotice").at("presentBoxCount"), 5);
    // The same id again is refused, so a resent request cannot grant the goods twice.
    EXPECT_EQ(Code("player/presentbox/receive", {{"presentId", std::to_string(stones)}}), 900);
}

TEST_F(PresentBoxTest, ReceiveAllTakesWhatTheFilterAdmitsAndNothingElse) {
    const std::size_t units = Ok("player/getdata").at("units").size();
    const Json onlyUnits = Ok("player/presentbox/receiveall", All(2));
    // Filter 2 takes the one unit, which brings the box from six presents to five.
    EXPECT_EQ(onlyUnits.at("units").size(), units + 1);
    EXPECT_EQ(onlyUnits.at("presents").size(), 5u);
    EXPECT_EQ(onlyUnits.at("coin"), 1'234'567);
    EXPECT_EQ(onlyUnits.at("body"), "The present has been added to your stock.");
    // Items (bit 0) take the ticket and the friend points, and leave the material, which has a bit of its own.
    const Json items = Ok("player/presentbox/receiveall", All(1));
    EXPECT_EQ(items.at("friendPoint"), 2'200);
    EXPECT_EQ(items.at("presents").size(), 3u);
    EXPECT_EQ(items.at("body"), "2 presents have been added to your stock.");
    // Nothing left in the box matches the filter, which gives the same code as a present already
    // received.
    EXPECT_EQ(Code("player/presentbox/receiveall", All(1)), 900);
}

TEST_F(PresentBoxTest, ExpiredPresentsVanishAndAFullBoxKeepsItsUnits) {
    // One of the six presents runs out within this step of the clock.
    server.Command("clock +100");
    EXPECT_EQ(Presents().size(), 5u);
    server.Command("set unitMaxNo 30");
    // With the limit lowered to 30 there is no room for the unit, and a single receive reports
    // that as an error.
    EXPECT_EQ(Code("player/presentbox/receive", {{"presentId", std::to_string(IdOf(1))}}), 706);
    // Receiving all succeeds in spite of the full stock: it takes the rest and leaves the unit in
    // the box.
    const Json answer = Ok("player/presentbox/receiveall", All(131123));
    EXPECT_EQ(answer.at("presents").size(), 1u);
    EXPECT_EQ(answer.at("presents").at(0).at("itemCategory"), 1);
}

} // namespace
} // namespace drevan::sandbox
