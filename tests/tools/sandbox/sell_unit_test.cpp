#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class SellUnitTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
        Refresh();
    }

    void Refresh() {
        const Json data = Ok("player/getdata");
        units = data.at("units");
        deck = data.at("decks").at(0).at("unitsNo");
        coin = data.at("player").at("coin");
    }
    std::vector<std::int64_t> Spares(std::size_t count) const {
        std::vector<std::int64_t> spares;
        for (const Json& unit : units) {
            const std::int64_t no = unit.at("no");
            const bool inDeck =
                std::ranges::any_of(deck.items(), [no](const auto& place) { return place.value() == no; });
            if (!inDeck && spares.size() < count) {
                spares.push_back(no);
            }
        }
        return spares;
    }
    bool Owns(std::int64_t no) const {
        return std::ranges::any_of(units, [no](const Json& unit) { return unit.at("no") == no; });
    }
    static Json Sale(const std::vector<std::int64_t>& serials) { return {{"unitsNoJson", Json(serials).dump()}}; }

    Json units, deck;
    int coin = 0;
};

TEST_F(SellUnitTest, SoldUnitsGoAndTheirPriceIsPaid) {
    const std::vector<std::int64_t> sold = Spares(2);
    ASSERT_EQ(sold.size(), 2u);
    const Json answer = Ok("mix/sellunit", Sale(sold));
    EXPECT_GT(answer.at("coin").get<int>(), coin);
    Refresh();
    EXPECT_FALSE(Owns(sold[0]));
    EXPECT_FALSE(Owns(sold[1]));
    EXPECT_EQ(answer.at("coin"), coin);
    EXPECT_EQ(answer.at("units"), units) << "the whole list";
}

TEST_F(SellUnitTest, UnitsThatThePageProtectsAreRefusedAndNothingIsSold) {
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
