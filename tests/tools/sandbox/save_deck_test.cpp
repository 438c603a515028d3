/*
 * Checks what the sandbox server accepts and refuses when a player saves normal decks or
 * area-fight decks. Both fixtures sign in the "ranked" account and keep local JSON, which a test
 * edits in place and Save sends whole, as JSON text inside form fields. The first starts from the
 * decks the server returned, the second builds its own from the player's units. An edit reaches
 * the server only through Save, so after a refusal the local copy and the server's state differ.
 */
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
    // Deck and position both count from 1, as in the server's data, so Place(2, 3) is
    // decks[1]["unitsNo"]["position3"]. The reference lets a test assign through it, and at()
    // throws on a missing deck or position instead of adding one.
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
            // posInParty is indexed by deck from 0, so index 1 is deck 2, where the leader was put
            // at position 1.
            EXPECT_EQ(unit.at("posInParty").at(1), 1);
        }
    }
}

TEST_F(SaveDeckTest, DecksThatTheClientCouldNotHaveBuiltAreRefused) {
    const struct {
        const char* what;
        int deck, position;
        // Null stands for the leader of deck 1, whose serial is known only once the player data is
        // read.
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
        // One cell is not enough here: deck 3 gets a leader, so that the missing leader (1202) is
        // not the reason for refusal, and a real unit replaces the 0 at position 4.
        if (c.deck == 3) {
            Place(3, 1) = Place(1, 1);
            Place(3, 4) = Place(1, 3);
        }
        EXPECT_EQ(Code("player/savedeck", Save(1)), c.code);
        // Each case must break one rule only, and the comparison after the loop needs the decks as
        // first read.
        decks = before;
    }
    EXPECT_EQ(Ok("player/getdata").at("decks"), decks);
}

TEST_F(SaveDeckTest, TheCurrentDeckMustNotBeEmpty) {
    // The decks are sent back unchanged, so only the choice of deck 5 can be refused. An empty
    // list of decks is a malformed field instead, hence 5.
    EXPECT_EQ(Code("player/savedeck", Save(5)), 1202);
    EXPECT_EQ(Code("player/savedeck", {{"currentDeckNo", 1}, {"decksJson", "[]"}}), 5);
}

} // namespace
} // namespace drevan::sandbox

namespace drevan::sandbox {
namespace {

class SaveAreaFightDeckTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        SignIn("ranked");
        server.Command("give 1 17 1"); // an order unit
        const Json data = Ok("player/getdata");
        for (const Json& unit : data.at("units")) {
            (unit.at("unitId") == 17 ? order : party).push_back(unit.at("no"));
        }
        for (int deckNo = 1; deckNo <= 5; ++deckNo) {
            leaders.push_back({{"deckNo", deckNo}, {"position", {0, 0, 0, 0, 0, 0}}});
            supporters.push_back({{"deckNo", deckNo}, {"unitsNo", Json::object()}});
        }
        // Leaders stand at indexes 0 and 2 only. The test below finds the left supporter under
        // party[1], the leader at index 2.
        leaders[0]["position"][0] = party.at(0);
        leaders[0]["position"][2] = party.at(1);
    }

    int Save() {
        return Code("player/savedeck/areafight",
                    {{"currentDeckNo", 1}, {"decksJson", leaders.dump()}, {"deckSupportsJson", supporters.dump()}});
    }

    std::vector<std::int64_t> party, order;
    Json leaders = Json::array(), supporters = Json::array();
};

TEST_F(SaveAreaFightDeckTest, AnOrderUnitSupportsALeaderAndIsKept) {
    ASSERT_FALSE(order.empty());
    supporters[0]["unitsNo"]["positionLeft"] = {order[0]};
    EXPECT_EQ(Save(), 0);
    const Json deck = Ok("player/getdata").at("areaFightDecks").at(0);
    bool found = false;
    for (const Json& legion : deck.at("units")) {
        if (legion.at("unitNo") == party.at(1)) {
            EXPECT_EQ(legion.at("supportUnits").at(0).at("unitNo"), order[0]);
            found = true;
        }
    }
    EXPECT_TRUE(found) << deck.dump();
}

TEST_F(SaveAreaFightDeckTest, SupportersMustBeOrderUnitsBesideALeader) {
    supporters[0]["unitsNo"]["positionLeft"] = {party.at(2)};
    EXPECT_EQ(Save(), 1201);
    // The left place is emptied first, so that the second 1201 can come only from the right one.
    supporters[0]["unitsNo"]["positionLeft"] = Json::array();
    supporters[0]["unitsNo"]["positionRight"] = {order.at(0)};
    EXPECT_EQ(Save(), 1201) << "the right place has no leader";
    // A leader still stands at index 2, yet an empty index 0 alone is refused.
    leaders[0]["position"][0] = 0;
    supporters[0]["unitsNo"]["positionRight"] = Json::array();
    EXPECT_EQ(Save(), 1202);
}

} // namespace
} // namespace drevan::sandbox
