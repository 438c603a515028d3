/*
 * Takes a player through the season up to the start of a fight, and tries the boosts for the
 * cradle. Saving a ward joins the season, matching offers opponents, and a start needs a fresh
 * token and an opponent from that offer. The refusals are told apart by their codes, so the cases
 * change one thing at a time and read the souls to see that nothing was spent.
 */
#include "tools/sandbox/sandbox_test.h"

#include <algorithm>

namespace drevan::sandbox {
namespace {

constexpr int kSeason = 1, kInvasion = 3, kPvPWard = 12;

// The player is signed in but has not joined, so that the cases can look at the state before;
// those that need a fight call `Join` first.
class PvPLobbyTest : public SandboxTest {
protected:
    void SetUp() override { SignIn("ranked"); }

    Json Season() { return {{"invasionId", kInvasion}, {"pvpId", kSeason}}; }
    // Fields of the same name replace the season's. The argument has to be an object, as `update`
    // throws on a null value.
    Json With(Json fields) {
        Json all = Season();
        all.update(fields);
        return all;
    }

    Json GetData() { return Ok("pvp/getdata", Season()); }
    void Join() { Ok("pvp/savearea", With({{"areaNumber", kPvPWard}})); }

    // The server counts the souls as `pvpTicket`.
    int Souls() { return Ok("invasion/info/get").at("invasionInfo").at("user").at("pvpTicket"); }

    // Type 0 is for a start and type 1 for the end of a fight, which must also name that fight by
    // its hash.
    std::string Token(int category, int type = 0, const std::string& hash = "") {
        Json fields = {{"invasionId", kInvasion},
                       {"tokenType", std::to_string(type)},
                       {"pvpBattleCategory", std::to_string(category)}};
        if (!hash.empty()) {
            fields["pvpBattleHash"] = hash;
        }
        return Ok("pvp/token/create", fields).at("pvpBattleToken");
    }

    // Needs a joined player. Only opponents from such an offer are accepted by the start.
    Json Opponents() {
        return Ok("pvp/matching", With({{"assaultLevel", 1}, {"pvpBattleCategory", "1"}})).at("opponents");
    }

    // `souls` is what the start spends. The empty `preBattleHash` belongs to a first fight, which
    // follows no other.
    Json StartFields(std::int64_t opponent, int souls, const std::string& token) {
        return With({{"pvpBattleCategory", "1"},
                     {"pvpBattleToken", token},
                     {"opponentUserId", std::to_string(opponent)},
                     {"assaultLevel", std::to_string(souls)},
                     {"preBattleHash", ""}});
    }
};

TEST_F(PvPLobbyTest, ANewPlayerJoinsTheSeasonInOneOfItsWardsAndHoldsACradleFromTheStart) {
    const Json invasion = Ok("invasion/info/get").at("invasionInfo");
    ASSERT_EQ(invasion.at("pvp").size(), 1u);
    EXPECT_EQ(invasion.at("pvp").at(0).at("pvpId"), kSeason);
    // Type and id must both match, so events of other kinds or seasons are not counted. Ward 12 is
    // one the season accepts; ward 4 is turned down below.
    const auto pvpWards = std::ranges::count_if(invasion.at("events"), [](const Json& event) {
        return event.at("eventType") == 2 && event.at("eventId") == kSeason;
    });
    EXPECT_EQ(pvpWards, 3);

    const Json before = GetData();
    EXPECT_EQ(before.at("player").at("areaNumber"), 0) << "so that the top page saves the ward";
    EXPECT_EQ(before.at("player").at("pvpStatus"), 0);
    ASSERT_EQ(before.at("pvpTreasures").size(), 1u);
    EXPECT_EQ(before.at("pvpTreasures").at(0).at("treasureId"), 1);
    EXPECT_EQ(before.at("pvpTreasures").at(0).at("point"), 0);
    EXPECT_FALSE(before.at("player").contains("chainBattleStatus"));

    EXPECT_EQ(Code("pvp/savearea", With({{"areaNumber", 4}})), 5) << "not a ward of the season";
    EXPECT_EQ(Code("pvp/getdata", {{"invasionId", kInvasion}, {"pvpId", 9}}), 1104);
    EXPECT_EQ(Ok("pvp/savearea", With({{"areaNumber", kPvPWard}})).at("player").at("pvpStatus"), 1);
    const Json after = GetData();
    EXPECT_EQ(after.at("player").at("areaNumber"), kPvPWard);
    // A player without medals comes after the four rivals: 4 + 1 = 5.
    EXPECT_EQ(after.at("player").at("pvpRanking"), 5) << "behind the four rivals, who have medals";
}

TEST_F(PvPLobbyTest, MatchingOffersOtherPlayersWithWholeDecksLedByALeader) {
    EXPECT_EQ(Code("pvp/matching", With({{"assaultLevel", 0}, {"pvpBattleCategory", "1"}})), 1104) << "not joined";
    Join();
    // Category 5 goes on from a win, and this player has joined but not fought yet.
    EXPECT_EQ(Code("pvp/matching", With({{"assaultLevel", 1}, {"pvpBattleCategory", "5"}})), 5) << "no run of wins";
    const Json opponents = Opponents();
    ASSERT_EQ(opponents.size(), 3u);
    for (const Json& opponent : opponents) {
        EXPECT_NE(opponent.at("userId"), identity.at("userId"));
        const Json& deck = opponent.at("deckUnits");
        // The size is asserted before the positions are read. The leader stands at index 0 and has
        // position 1.
        ASSERT_EQ(deck.size(), 6u);
        EXPECT_EQ(deck.at(0).at("positionId"), 1);
        EXPECT_GT(deck.at(0).at("unitId"), 0) << "the leader";
        EXPECT_TRUE(std::ranges::all_of(deck, [](const Json& unit) { return unit.at("level") > 0; }));
        EXPECT_GE(opponent.at("strength"), 1);
        EXPECT_LE(opponent.at("strength"), 3);
    }
}

TEST_F(PvPLobbyTest, AStartSpendsItsSoulsOnceForAnOfferedOpponent) {
    Join();
    const std::int64_t opponent = Opponents().at(0).at("userId");
    const int souls = Souls();

    EXPECT_EQ(Code("pvp/startbattle", StartFields(opponent, 2, "not-a-token")), 1100);
    // One soul more than the player holds is the smallest amount that must fail. The token is a
    // fresh one, so it cannot be the reason.
    EXPECT_EQ(Code("pvp/startbattle", StartFields(opponent, souls + 1, Token(1))), 1101);
    EXPECT_EQ(Souls(), souls) << "a refused start spends nothing";
    // Token and souls are in order here; the opponent was not among those offered.
    EXPECT_EQ(Code("pvp/startbattle", StartFields(123456, 1, Token(1))), 1102);

    // Kept in a variable because the same token is sent again after the start.
    const std::string token = Token(1);
    const Json start = Ok("pvp/startbattle", StartFields(opponent, 2, token));
    const std::string hash = start.at("pvpBattleHash");
    EXPECT_FALSE(hash.empty());
    EXPECT_EQ(start.at("pvpSetting").at("bgmId"), 5);
    EXPECT_EQ(Souls(), souls - 2);
    EXPECT_EQ(Code("pvp/startbattle", StartFields(opponent, 2, token)), 1100) << "a token is good once";
    // With a fresh token the refusal is about the opponent. The spent token just above gave 1100
    // although the offer was used up by then as well, so the token is looked at first.
    EXPECT_EQ(Code("pvp/startbattle", StartFields(opponent, 1, Token(1))), 1102) << "the offer was used";

    // Hash and season vary on their own, so each wrong value shows its own code: 1105 for the
    // fight, 1109 for the season. A code of 0 is success.
    const auto milestone = [&](const std::string& which, int season) {
        return Code("pvp/battlemilestone",
                    {{"invasionId", kInvasion}, {"pvpBattleHash", which}, {"pvpId", std::to_string(season)}});
    };
    EXPECT_EQ(milestone(hash, kSeason), 0);
    EXPECT_EQ(milestone("other", kSeason), 1105);
    EXPECT_EQ(milestone(hash, 9), 1109);
    EXPECT_EQ(
        Code("pvp/token/create",
             {{"invasionId", kInvasion}, {"tokenType", "1"}, {"pvpBattleCategory", "1"}, {"pvpBattleHash", "other"}}),
        1105)
        << "an end token only for the fight under way";
    // The counterpart to the refusal above: the same kind of token is granted for the hash of the
    // fight under way.
    EXPECT_FALSE(Token(1, 1, hash).empty());
}

TEST_F(PvPLobbyTest, ACradleBoostReplacesTheOneOfItsKindInForce) {
    constexpr int kAppearance = 7001;
    // Answers the raw reply without checking it, so the first use asserts `res` itself before
    // reading the effects.
    const auto use = [&](int id, int category, int amount) {
        return Post("player/useitem/common", {{"itemCategory", category}, {"itemId", id}, {"itemAmount", amount}});
    };
    const int held = ItemAmount(Ok("player/getdata").at("items"), kAppearance);
    // The case uses one piece and then two, so at least three must be held.
    ASSERT_GT(held, 2);

    const Json first = use(kAppearance, 15, 1);
    ASSERT_EQ(first.at("res"), "0");
    EXPECT_EQ(ItemAmount(first.at("items"), kAppearance), held - 1);
    ASSERT_EQ(first.at("itemEffects").size(), 1u);
    const int firstEnd = first.at("itemEffects").at(0).at("endUtcTime");
    // One piece lasts 3600 seconds.
    EXPECT_EQ(firstEnd - first.at("itemEffects").at(0).at("startUtcTime").get<int>(), 3600);

    // Two pieces at once last 2 * 3600 = 7200 seconds, counted from this use. Had the rest of the
    // first boost been added, the span would come out longer.
    const Json second = use(kAppearance, 15, 2);
    ASSERT_EQ(second.at("itemEffects").size(), 1u) << "one of a kind";
    const Json& replaced = second.at("itemEffects").at(0);
    EXPECT_EQ(replaced.at("endUtcTime").get<int>() - replaced.at("startUtcTime").get<int>(), 2 * 3600)
        << "the new boost runs from its own use, not on from the old one's end";
    EXPECT_GE(replaced.at("startUtcTime").get<int>(), first.at("itemEffects").at(0).at("startUtcTime").get<int>());
    EXPECT_GT(replaced.at("endUtcTime").get<int>(), firstEnd);
    // One piece from the first use and two from the second are gone, although the first boost was
    // replaced before its end.
    EXPECT_EQ(ItemAmount(second.at("items"), kAppearance), held - 3);
    EXPECT_TRUE(second.contains("player"));

    // Category 16 is another kind than 15, so this boost runs beside the one in force and the list
    // grows to two.
    EXPECT_EQ(use(7002, 16, 1).at("itemEffects").size(), 2u);
    EXPECT_EQ(Ok("player/getdata").at("itemEffects").size(), 2u);
    // An amount of 999 gets the general code 5, as does the item of category 10 at the end, while
    // 90 gets 1600.
    EXPECT_EQ(Code("player/useitem/common", {{"itemCategory", 15}, {"itemId", kAppearance}, {"itemAmount", 999}}), 5);
    EXPECT_EQ(Code("player/useitem/common", {{"itemCategory", 15}, {"itemId", kAppearance}, {"itemAmount", 90}}), 1600);
    EXPECT_EQ(Code("player/useitem/common", {{"itemCategory", 10}, {"itemId", 2001}, {"itemAmount", 1}}), 5);
}

} // namespace
} // namespace drevan::sandbox
