/*
 * Checks selling units through mix/sellunit: the payment, the units' removal, and the refusals.
 * The inherited fixture holds the player's coin, units and deck as last read, and Refresh reads
 * them again, so the place of Refresh in a test decides whether a comparison is with the state
 * before or after the sale.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class SellUnitTest : public HoldingsTest {
protected:
    bool Owns(std::int64_t no) const { return UnitOf(no) != nullptr; }
    static Json Sale(const std::vector<std::int64_t>& serials) { return {{"unitsNoJson", Json(serials).dump()}}; }
};

TEST_F(SellUnitTest, SoldUnitsGoAndTheirPriceIsPaid) {
    const std::vector<std::int64_t> sold = Spares(2);
    ASSERT_EQ(sold.size(), 2u);
    const Json answer = Ok("mix/sellunit", Sale(sold));
    // coin still holds the amount from before the sale here; after Refresh the same answer must
    // equal it.
    EXPECT_GT(answer.at("coin").get<int>(), coin);
    Refresh();
    EXPECT_FALSE(Owns(sold[0]));
    EXPECT_FALSE(Owns(sold[1]));
    EXPECT_EQ(answer.at("coin"), coin);
    EXPECT_EQ(answer.at("units"), units) << "the whole list";
}

TEST_F(SellUnitTest, UnitsThatThePageProtectsAreRefusedAndNothingIsSold) {
    // The spare could be sold by itself, so each mixed list shows that one bad serial refuses the
    // whole sale.
    const std::int64_t spare = Spares(1).at(0);
    const std::int64_t inDeck = deck.at("position3");
    const struct {
        const char* what;
        std::vector<std::int64_t> serials;
        int code;
    } cases[] = {
        {"one in a deck", {spare, inDeck}, 801},
        {"one not owned", {spare, 999'999}, 802},
        {"the same twice", {spare, spare}, 802},
        {"none", {}, 5},
        {"a hundred and one", std::vector<std::int64_t>(101, spare), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Code("mix/sellunit", Sale(c.serials)), c.code);
    }
    Refresh();
    EXPECT_TRUE(Owns(spare));
    EXPECT_TRUE(Owns(inDeck));
}

} // namespace
} // namespace drevan::sandbox
