#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class SaveDeckTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
        const Json data = Ok("player/getdata");
        decks = data.at("decks");
        for (const Json& unit : data.at("units")) {
            serials.push_back(unit.at("no"));
        }
    }

    Json Save(int current) { return {{"currentDeckNo", current}, {"decksJson", decks.dump()}}; }
    Json& Place(int deck, int position) {
        return decks.at(std::size_t(deck - 1)).at("unitsNo").at("position" + std::to_string(position));
    }

    Json decks;
    std::vector<std::int64_t> serials;
};

TEST_F(SaveDeckTest, DecksAndTheCurrentOneAreKept) {
    ASSERT_EQ(decks.size(), 10u);
    const Json leader = Place(1, 1);
    Place(2, 1) = leader;
    Place(2, 3) = Place(1, 3);
    const Json answer = Ok("player/savedeck", Save(2));
    EXPECT_EQ(answer.at("decks").at(1).at("unitsNo").at("position1"), leader);
    const Json data = Ok("player/getdata");
    EXPECT_EQ(data.at("player").at("currentDeckNo"), 2);
    EXPECT_EQ(data.at("decks").at(1).at("unitsNo").at("position3"), Place(1, 3));
    // The unit's places say where it stands in each deck.
    for (const Json& unit : data.at("units")) {
        if (unit.at("no") == leader) {
            EXPECT_EQ(unit.at("posInParty").at(1), 1);
        }
    }
}

TEST_F(SaveDeckTest, DecksThatTheClientCouldNotHaveBuiltAreRefused) {
    const struct {
        const char* what;
        int deck, position;
        Json serial;
        int code;
    } cases[] = {
        {"a unit of someone else", 2, 1, 999'999, 1200},
        {"no leader", 1, 1, 0, 1202},
        {"a back unit with nobody in front", 3, 4, 0, 1201},
        {"the same unit twice", 1, 3, nullptr, 1204},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Json before = decks;
        Place(c.deck, c.position) = c.serial.is_null() ? Place(1, 1) : c.serial;
        if (c.deck == 3) {
            Place(3, 1) = Place(1, 1);
            Place(3, 4) = Place(1, 3);
        }
        EXPECT_EQ(Code("player/savedeck", Save(1)), c.code);
        decks = before;
    }
    EXPECT_EQ(Ok("player/getdata").at("decks"), decks);
}

TEST_F(SaveDeckTest, TheCurrentDeckMustNotBeEmpty) {
    EXPECT_EQ(Code("player/savedeck", Save(5)), 1202);
    EXPECT_EQ(Code("player/savedeck", {{"currentDeckNo", 1}, {"decksJson", "[]"}}), 5);
}

} // namespace
} // namespace drevan::sandbox
