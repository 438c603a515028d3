/*
 * Plays area fights through server requests, from matching to the ranking reward. A fight needs
 * its calls in order: matching offers opponents, a token of type 0 allows a start, the start
 * spends a ticket and returns a hash, and a token of type 1 made for that hash goes with the
 * report. The hash ties these steps together and is good only while its match is open, which an
 * accepted report or a newer start ends. Practice runs beside this and costs no ticket.
 */
#include "tools/sandbox/sandbox_test.h"

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

constexpr int kAreaFightId = 3, kWard = 9, kTicket = 9101;

class AreaFightTest : public SandboxTest {
protected:
    void SetUp() override { SignIn("new"); }

    // Writes both ids over whatever the fields hold, so a test that needs another fight builds its
    // request by hand.
    Json Fight(Json fields = Json::object()) {
        fields["areaFightId"] = kAreaFightId;
        fields["invasionId"] = 3;
        return fields;
    }

    // Type 0 is for a start and takes no hash; type 1 is for a report and is refused unless the
    // hash belongs to the open match.
    std::string Token(int type, const std::string& hash = "") {
        return Ok("areafight/token/create", Fight({{"tokenType", type}, {"areaFightBattleHash", hash}}))
            .at("areaFightBattleToken");
    }

    /// The first opponent that matching offers.
    Json Match() {
        const Json opponents = Ok("areafight/matching", Fight()).at("opponents");
        // ASSERT macros cannot be used in a function that returns a value, so an empty list is
        // recorded here and front is kept from running on it.
        EXPECT_FALSE(opponents.empty());
        return opponents.empty() ? Json::object() : opponents.front();
    }

    // Makes a new token for each try, so the code it returns depends on the opponent and the
    // tickets.
    int StartCode(std::int64_t opponent) {
        return Code("areafight/startbattle",
                    Fight({{"areaFightBattleToken", Token(0)}, {"areaNumber", kWard}, {"opponentUserId", opponent}}));
    }

    // Runs matching, token and start in one go. It spends a ticket and replaces a match that was
    // still open.
    std::string Start() {
        return Ok("areafight/startbattle", Fight({{"areaFightBattleToken", Token(0)},
                                                  {"areaNumber", kWard},
                                                  {"opponentUserId", Match().at("userId")}}))
            .at("areaFightBattleHash");
    }

    // The outcome is sent as the upper-case hex SHA-256 of fight id, win flag and match hash run
    // together: a win in fight 3 hashes "31" followed by the match hash.
    static std::string Proof(int win, const std::string& hash) {
        return ToUpper(ToHex(Sha256(std::to_string(kAreaFightId) + std::to_string(win) + hash)));
    }

    /// The answer, with its result code as a number.
    Json Report(const std::string& hash, const std::string& proof) {
        // A refused report comes back as an answer too, so tests can read codes such as 2299. The
        // report token is created on the way, so the hash must belong to the open match.
        Json answer = Post("areafight/battleresult", Fight({{"areaFightBattleHash", hash},
                                                            {"areaFightBattleToken", Token(1, hash)},
                                                            {"resultCode", proof},
                                                            {"updateAchieveList", "null"}}));
        answer["res"] = std::stoi(answer.at("res").get<std::string>());
        return answer;
    }

    int Tickets() { return ItemAmount(Ok("player/getdata").at("items"), kTicket); }
};

TEST_F(AreaFightTest, TheInvasionOpensTheBattleInItsWards) {
    const auto wards = [](const Json& invasion) {
        int count = 0;
        for (const Json& event : invasion.at("events")) {
            count += event.at("eventType") == 4 && event.at("eventId") == kAreaFightId;
        }
        return count;
    };
    const Json invasion = Ok("player/getdata").at("invasionInfo");
    ASSERT_EQ(invasion.at("areaFightQuests").size(), 1u);
    EXPECT_EQ(invasion.at("areaFightQuests").front().at("areaFightId"), kAreaFightId);
    EXPECT_EQ(wards(invasion), 2);

    const Json data = Ok("areafight/getdata/index/no_tutorial", Fight());
    EXPECT_EQ(data.at("spendItem").at("itemId"), kTicket);
    // Place 0 is what a player has before fighting; a win gives a place above it.
    EXPECT_EQ(data.at("player").at("place"), 0);
    EXPECT_GT(data.at("phaseExpireUtcTime").get<int>(), 0);
    EXPECT_EQ(Code("areafight/getdata/index/tutorial", {{"areaFightId", 1}}), 2200);

    // Once it has ended its wards hold it no more, and its entry tells that it has expired.
    server.Command("area-fight-close");
    server.Command("clock +1");
    const Json closed = Ok("player/getdata").at("invasionInfo");
    EXPECT_EQ(wards(closed), 0);
    ASSERT_EQ(closed.at("areaFightQuests").size(), 1u);
    EXPECT_LT(closed.at("areaFightQuests").front().at("expireUtcTime").get<int>(),
              invasion.at("areaFightQuests").front().at("expireUtcTime").get<int>());
}

TEST_F(AreaFightTest, OpponentsAreOtherPlayersRealDecksLedFromTheFirstPlace) {
    const Json me = Ok("player/getdata").at("player");
    for (const Json& list : {Ok("areafight/matching", Fight()).at("opponents"),
                             Ok("areafight/practicematching", Fight({{"category", 0}})).at("users")}) {
        ASSERT_FALSE(list.empty());
        for (const Json& entry : list) {
            // Practice wraps each opponent in an entry, while matching lists it bare.
            const Json& opponent = entry.contains("opponent") ? entry.at("opponent") : entry;
            EXPECT_GT(opponent.at("userId").get<std::int64_t>(), 0);
            EXPECT_NE(opponent.at("name"), me.at("name"));
            ASSERT_FALSE(opponent.at("deckUnits").empty());
            EXPECT_EQ(opponent.at("deckUnits").front().at("positionId"), 1);
        }
    }
}

TEST_F(AreaFightTest, AStartChecksTokenOpponentAndCostAndSpendsOneTicket) {
    const std::int64_t opponent = Match().at("userId");
    const int tickets = Tickets();
    EXPECT_EQ(Code("areafight/startbattle",
                   Fight({{"areaFightBattleToken", "forged"}, {"areaNumber", kWard}, {"opponentUserId", opponent}})),
              2201);
    EXPECT_EQ(StartCode(123456), 2203);
    // Neither a bad token nor an unknown opponent costs a ticket.
    EXPECT_EQ(Tickets(), tickets);
    // One matching serves all these starts. Each spends exactly one ticket, so the first start
    // beyond the count gets 2202.
    for (int i = 0; i < tickets; ++i) {
        EXPECT_EQ(StartCode(opponent), 0);
    }
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(StartCode(opponent), 2202);
}

TEST_F(AreaFightTest, AReportMustProveOneOfTheTwoOutcomesAndCountsOnce) {
    const std::string given_up = Start();
    const std::string hash = Start();
    EXPECT_NE(given_up.substr(0, 4), hash.substr(0, 4)) << "only a hash's first four bytes seed the fight";
    EXPECT_EQ(Code("areafight/token/create", Fight({{"tokenType", 1}, {"areaFightBattleHash", given_up}})), 2200)
        << "a new start replaces the open match";
    // A proof over another hash fits neither a win nor a loss. The refusal leaves the match open,
    // since the right proof is accepted next.
    EXPECT_EQ(Report(hash, Proof(1, "another hash")).at("res"), 2299);

    const Json won = Report(hash, Proof(1, hash));
    ASSERT_EQ(won.at("res"), 0);
    EXPECT_EQ(won.at("isWin"), 1);
    EXPECT_GT(won.at("gainUserExprience").get<int>(), 0);
    EXPECT_EQ(won.at("areaFightPlayer").at("winCount"), 1);
    EXPECT_EQ(won.at("areaFightPlayer").at("ratePoint"), 1030);
    EXPECT_GT(won.at("areaFightPlayer").at("place").get<int>(), 0);
    EXPECT_EQ(won.at("rewardItems").size(), 2u);
    EXPECT_EQ(won.at("invasionCondition").size(), 2u);
    // The accepted report closed the match, so no second report token can be had for it.
    EXPECT_EQ(Code("areafight/token/create", Fight({{"tokenType", 1}, {"areaFightBattleHash", hash}})), 2200);

    const std::string next = Start();
    const Json lost = Report(next, Proof(0, next));
    EXPECT_EQ(lost.at("isWin"), 0);
    EXPECT_EQ(lost.at("areaFightPlayer").at("chainWinCount"), 0);
    // The loss takes 20 points from the 1030 that the win left.
    EXPECT_EQ(lost.at("areaFightPlayer").at("ratePoint"), 1010);
}

TEST_F(AreaFightTest, OnlyTheOpenMatchMayBeResumed) {
    const std::string hash = Start();
    // Does not use Fight, which would overwrite the fight id under test.
    const auto milestone = [&](int areaFightId, const std::string& which) {
        return Code("areafight/battlemilestone",
                    {{"invasionId", 3}, {"areaFightId", areaFightId}, {"areaFightBattleHash", which}});
    };
    EXPECT_EQ(milestone(kAreaFightId, hash), 0);
    EXPECT_EQ(milestone(kAreaFightId, "another"), 2205);
    EXPECT_EQ(milestone(2, hash), 2206);
    Report(hash, Proof(0, hash));
    EXPECT_EQ(milestone(kAreaFightId, hash), 2205);
}

TEST_F(AreaFightTest, StonesRefillTicketsOnlyWhenTheyRunOut) {
    // A refill is refused while a ticket is left. It costs 10 stones: with 9 the answer is 2207,
    // and with 10 all are spent for five tickets.
    EXPECT_EQ(Code("areafight/recover", Fight()), 2208);
    const std::int64_t opponent = Match().at("userId");
    while (Tickets() > 0) {
        ASSERT_EQ(StartCode(opponent), 0);
    }
    server.Command("set freeJewel 9");
    EXPECT_EQ(Code("areafight/recover", Fight()), 2207);
    server.Command("set freeJewel 10");
    const Json data = Ok("areafight/recover", Fight());
    EXPECT_EQ(ItemAmount(data.at("items"), kTicket), 5);
    EXPECT_EQ(data.at("player").at("jewel"), 0);
}

TEST_F(AreaFightTest, PracticeSpendsNothingAndListsOnlyWhomItOffered) {
    const Json users = Ok("areafight/practicematching", Fight({{"category", 2}})).at("users");
    ASSERT_FALSE(users.empty());
    EXPECT_TRUE(Ok("areafight/practicematching", Fight({{"category", 1}})).at("users").empty());
    // A practice start carries no token, and this count must stay the same through an accepted and
    // a refused one.
    const int tickets = Tickets();
    EXPECT_EQ(
        Code("areafight/practicestartbattle", Fight({{"areaNumber", kWard},
                                                     {"opponentUserId", users.front().at("opponent").at("userId")},
                                                     {"category", 2}})),
        0);
    EXPECT_EQ(
        Code("areafight/practicestartbattle", Fight({{"areaNumber", kWard}, {"opponentUserId", 99}, {"category", 2}})),
        2203);
    EXPECT_EQ(Tickets(), tickets);
}

TEST_F(AreaFightTest, RankingsOfThisAndEarlierBattles) {
    const Json top = Ok("areafight/ranking", {{"areaFightId", kAreaFightId}, {"category", 0}});
    ASSERT_FALSE(top.at("ranking").empty());
    // Starts at the top of the range so that the first ranker passes; equal points may follow each
    // other.
    int previous = INT32_MAX;
    for (const Json& ranker : top.at("ranking")) {
        EXPECT_LE(ranker.at("player").at("ratePoint").get<int>(), previous);
        previous = ranker.at("player").at("ratePoint");
        EXPECT_GT(ranker.at("unitId").get<int>(), 0);
    }
    EXPECT_EQ(top.at("player").at("place"), 0);

    const Json past = Ok("areafight/pastareafightlist").at("areaFightList");
    ASSERT_EQ(past.size(), 2u);
    // An earlier battle must have expired before this one opened.
    EXPECT_LT(past.front().at("expireUtcTime").get<int>(), top.at("releaseUtcTime").get<int>());
    const Json earlier = Ok("areafight/ranking", {{"areaFightId", past.front().at("areaFightId")}, {"category", 1}});
    EXPECT_FALSE(earlier.at("ranking").empty());
    EXPECT_EQ(Code("areafight/ranking", {{"areaFightId", 77}, {"category", 0}}), 2200);
}

TEST_F(AreaFightTest, WhenTheBattleEndsThoseWhoFoughtFindTheirRankingRewardOnce) {
    const auto presents = [&] { return Ok("player/presentbox/list").at("presents"); };
    // Keeps the account that SetUp signed in, which never fights, so that the end of the test can
    // switch back to it.
    const Json idle = identity;
    SignIn("new");
    const std::string hash = Start();
    // The win brings 4th place, which decides the amount paid below.
    ASSERT_EQ(Report(hash, Proof(1, hash)).at("areaFightPlayer").at("place"), 4);
    EXPECT_TRUE(presents().empty()) << "nothing is paid while the battle runs";

    server.Command("area-fight-close");
    server.Command("clock +1");
    // The player data already counts the reward before the present box is listed.
    EXPECT_EQ(Ok("player/getdata").at("updateNotice").at("presentBoxCount"), 1);
    const Json paid = presents();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.front().at("itemCategory"), 5);
    EXPECT_EQ(paid.front().at("itemAmount"), 100) << "4th to 10th";
    EXPECT_EQ(presents().size(), 1u) << "it is sent once";

    identity = idle;
    EXPECT_TRUE(presents().empty()) << "a player who did not fight finds nothing";
}

} // namespace
} // namespace drevan::sandbox
