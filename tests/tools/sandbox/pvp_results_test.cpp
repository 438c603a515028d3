/*
 * Reports fights and checks what they pay: medals, points for the cradle, rewards and a place in
 * the ranking. A fight runs through matching, a start token, the start with its hash, an end token
 * and the report, which must carry a proof made from opponent, outcome and hash. `Start` stores
 * the opponent that `ReportFields` needs for the proof, so it has to come first. In a run of wins
 * the hash of the last fight is passed on to the next start.
 */
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "tools/sandbox/sandbox_test.h"

#include <cctype>

namespace drevan::sandbox {
namespace {

constexpr int kSeason = 1, kInvasion = 3, kPvPWard = 12;

/// A joined player who has started a fight against the first opponent offered.
class PvPResultsTest : public SandboxTest {
protected:
    // Saving a ward is what joins the season, and the matching in `Start` needs a joined player.
    void SetUp() override {
        SignIn("ranked");
        Ok("pvp/savearea", With({{"areaNumber", kPvPWard}}));
    }

    // Given fields replace the defaults of the same name, so a case can ask for another season by
    // passing its own `pvpId`. The check is for `With({})`: empty braces make a null value, and
    // `update` throws on one.
    static Json With(Json fields) {
        Json all = {{"invasionId", kInvasion}, {"pvpId", kSeason}};
        if (fields.is_object()) {
            all.update(fields);
        }
        return all;
    }

    // Type 0 is asked for before a start and type 1 before a report. The hash is left out entirely
    // when there is none, as for the first fight of a run.
    std::string Token(int type, const std::string& hash, int category = 1) {
        Json fields = {{"invasionId", kInvasion},
                       {"tokenType", std::to_string(type)},
                       {"pvpBattleCategory", std::to_string(category)}};
        if (!hash.empty()) {
            fields["pvpBattleHash"] = hash;
        }
        return Ok("pvp/token/create", fields).at("pvpBattleToken");
    }

    /// Starts a fight (the next of the run after `lastHash`), and answers its hash.
    std::string Start(int souls, const std::string& lastHash = "") {
        // The souls are set anew for each fight, so a run of several does not fail for want of
        // them.
        server.Command("souls 5");
        // Category 1 is a first fight, 5 one that goes on from a win. Matching, token and start
        // all have to be given the same one.
        const int category = lastHash.empty() ? 1 : 5;
        const Json opponents =
            Ok("pvp/matching", With({{"assaultLevel", souls}, {"pvpBattleCategory", std::to_string(category)}}))
                .at("opponents");
        // Kept in the fixture because the proof is made from this id once the fight is over.
        opponent = opponents.at(0).at("userId");
        Json fields = With({{"pvpBattleCategory", std::to_string(category)},
                            {"pvpBattleToken", Token(0, lastHash, category)},
                            {"opponentUserId", std::to_string(opponent)}});
        // A first fight names its souls; a later one names the fight it follows instead.
        if (lastHash.empty()) {
            fields["assaultLevel"] = std::to_string(souls);
        } else {
            fields["preBattleHash"] = lastHash;
        }
        return Ok("pvp/startbattle", fields).at("pvpBattleHash");
    }

    // The parts are joined without separators: opponent 42, win 1 and hash ab give the SHA-256 of
    // 421ab, in upper-case hex. The server compares the case too.
    static std::string Proof(std::int64_t opponentId, int win, const std::string& hash) {
        std::string proof = ToHex(Sha256(std::to_string(opponentId) + std::to_string(win) + hash));
        // `toupper` is defined only for values of an unsigned char, hence the parameter's type.
        std::ranges::transform(proof, proof.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return proof;
    }

    // Each call fetches a new end token, so it needs a fight under way. An empty `proof` stands
    // for the right one; a case that wants a refusal passes its own.
    Json ReportFields(const std::string& hash, int win, std::string proof = "") {
        return With({{"pvpBattleHash", hash},
                     {"pvpBattleToken", Token(1, hash)},
                     {"isWin", proof.empty() ? Proof(opponent, win, hash) : proof},
                     {"updateAchieveList", ""}});
    }

    Json Report(const std::string& hash, int win) { return Ok("pvp/battleresult", ReportFields(hash, win)); }
    Json GetData() { return Ok("pvp/getdata", With({})); }

    std::int64_t opponent = 0;
};

TEST_F(PvPResultsTest, AWinPaysOnceAndOnlyWithItsProof) {
    const std::string hash = Start(2);
    const int medals = GetData().at("player").at("pvpMedal");
    EXPECT_EQ(Code("pvp/battleresult", ReportFields(hash, 1, Proof(opponent, 1, "other"))), 5) << "a wrong proof";
    EXPECT_EQ(Code("pvp/battleresult", ReportFields(hash, 1, ToHex(Sha256(std::to_string(opponent) + "1" + hash)))), 5)
        << "the proof is in upper case";
    EXPECT_EQ(GetData().at("player").at("pvpMedal"), medals) << "a refused proof grants nothing";

    // The fields are kept so that the second report below repeats the first exactly, token and
    // proof included.
    const Json fields = ReportFields(hash, 1);
    const Json result = Ok("pvp/battleresult", fields);
    EXPECT_GT(result.at("gainPvPMedal"), 0);
    EXPECT_EQ(result.at("resultPvPMedal"), medals + result.at("gainPvPMedal").get<int>());
    EXPECT_EQ(result.at("chainBattleStatus").at("winCount"), 1);
    EXPECT_EQ(result.at("chainBattleStatus").at("assaultLevel"), 2);
    // Two souls bring 100 points, as three bring 150 in the cradle's case: 50 a soul.
    EXPECT_EQ(result.at("gainTreasurePoint"), 100);
    EXPECT_EQ(result.at("pvpTreasures").at(0).at("point"), 100);
    EXPECT_EQ(result.at("player").at("pvpMedal"), result.at("resultPvPMedal"));
    EXPECT_EQ(result.at("units").size(), Ok("player/getdata").at("units").size()) << "all units";
    EXPECT_EQ(result.at("invasionCondition").size(), 2u);

    EXPECT_EQ(Code("pvp/battleresult", fields), 1105) << "a replay names no fight";
    EXPECT_EQ(GetData().at("player").at("pvpMedal"), result.at("resultPvPMedal"));
}

TEST_F(PvPResultsTest, ARunGoesOnFromTheLastWinAndALossEndsIt) {
    std::string hash = Start(1);
    Report(hash, 1);
    // The hash of the reported win makes this the second fight of the run, which is why the count
    // below reaches 2 and not 1.
    hash = Start(1, hash);
    const Json second = Report(hash, 1);
    EXPECT_EQ(second.at("chainBattleStatus").at("winCount"), 2);
    EXPECT_EQ(second.at("winCountMedalBonusPercent"), 110) << "the season's bonus for two in a row";
    EXPECT_EQ(GetData().at("player").at("chainBattleStatus").at("winCount"), 2);

    hash = Start(1, hash);
    const Json lost = Report(hash, 0);
    EXPECT_EQ(lost.at("gainPvPMedal"), 0);
    EXPECT_EQ(lost.at("gainTreasurePoint"), 0);
    EXPECT_EQ(lost.at("chainBattleStatus").at("winCount"), 0);
    // The report of the loss still carries the status with a count of 0, while the player's data
    // drops the field.
    EXPECT_FALSE(GetData().at("player").contains("chainBattleStatus"));
}

// The client fills its gauge from the cradle's point before the fight by the points gained, one cradle's key after
// another; the opening must agree.
TEST_F(PvPResultsTest, OpeningAFullCradleAgreesWithTheGaugesArithmetic) {
    EXPECT_EQ(Code("pvp/treasure/open", With({{"treasureNo", 1}})), 1199) << "not full yet";
    // Three souls bring 150 points to a first cradle whose key is 100.
    const Json result = Report(Start(3), 1);
    const Json& cradle = result.at("pvpTreasures").at(0);
    // An assertion that ends the case, because the figures after the opening are worked out from
    // these 150 points.
    ASSERT_EQ(cradle.at("point"), 150);
    const int coins = Ok("player/getdata").at("player").at("coin");
    EXPECT_EQ(Code("pvp/treasure/open", With({{"treasureNo", 2}})), 5) << "not the player's cradle";

    // A cradle is opened by its running number `no`, which is not its `treasureId`.
    const Json opened = Ok("pvp/treasure/open", With({{"treasureNo", cradle.at("no")}}));
    ASSERT_EQ(opened.at("openTreasures").size(), 1u);
    EXPECT_EQ(opened.at("openTreasures").at(0).at("treasureId"), 1);
    EXPECT_EQ(opened.at("openTreasures").at(0).at("rewardMasterId"), 1);
    const Json& next = opened.at("pvpTreasures").at(0);
    // 150 points less the key of 100 leave 50 for the cradle that follows.
    EXPECT_EQ(next.at("point"), 50) << "what is left after the key";
    EXPECT_EQ(next.at("no"), cradle.at("no").get<int>() + 1);
    EXPECT_GT(next.at("treasureId"), 0);
    EXPECT_FALSE(opened.at("itemIcons").empty());
    EXPECT_FALSE(opened.at("subject").get<std::string>().empty());
    EXPECT_EQ(opened.at("player").at("coin"), coins + 3000) << "the first cradle's coins";
    // The following cradle has a new number and only the 50 points carried over, which do not fill
    // it.
    EXPECT_EQ(Code("pvp/treasure/open", With({{"treasureNo", next.at("no")}})), 1199) << "opened once";
}

TEST_F(PvPResultsTest, ReachedRewardsAreClaimedOnceAndClearTheNotice) {
    EXPECT_EQ(Ok("player/getdata").at("updateNotice").at("canGetPvPReward"), 0);
    // Five souls bring 750 medals.
    Report(Start(5), 1);
    // The medals are read before the claim, to make sure that the two rewards expected below are
    // due.
    const int medals = GetData().at("player").at("pvpMedal");
    ASSERT_GE(medals, 500) << "two thresholds reached";
    EXPECT_EQ(Ok("player/getdata").at("updateNotice").at("canGetPvPReward"), 1);
    const Json claim = Ok("pvp/getreward", With({}));
    EXPECT_EQ(claim.at("reachedReward").size(), 2u);
    EXPECT_TRUE(claim.at("updateInfo").contains("player"));
    EXPECT_EQ(Ok("player/getdata").at("updateNotice").at("canGetPvPReward"), 0) << "or the top page claims forever";
    EXPECT_TRUE(Ok("pvp/getreward", With({})).at("reachedReward").empty());
}

TEST_F(PvPResultsTest, TheRankingMarksThePlayerAmongTheRivals) {
    // The win comes first, so that the player's own row has a fight to show.
    Report(Start(1), 1);
    const Json top = Ok("pvp/ranking", With({{"category", 0}}));
    ASSERT_TRUE(top.contains("ranking") && top.contains("myRanking"));
    EXPECT_EQ(top.at("ranking").size(), 5u) << "the four rivals and the player";
    const Json& mine = top.at("myRanking");
    EXPECT_GT(mine.at("place"), 0);
    EXPECT_EQ(mine.at("winNum"), 1);
    EXPECT_TRUE(
        std::ranges::any_of(top.at("ranking"), [&](const Json& row) { return row.at("userId") == mine.at("userId"); }));
    EXPECT_FALSE(top.at("pvpName").get<std::string>().empty());
    // A rival's medals were won in fights, as a live season's are: no medals without wins, at least 50 a win.
    for (const Json& row : top.at("ranking")) {
        // The player's row is left out, since one win without a loss would fail the check on
        // losses.
        if (row.at("userId") != mine.at("userId")) {
            const int wins = row.at("winNum"), losses = row.at("loseNum"), medals = row.at("medals");
            EXPECT_GT(wins, 0) << row.at("name");
            EXPECT_GT(losses, 0) << row.at("name");
            EXPECT_EQ(row.at("battleNum"), wins + losses) << row.at("name");
            // A rival with 12 wins, for example, must show at least 600 medals.
            EXPECT_GE(medals, wins * 50) << row.at("name");
            EXPECT_LE(row.at("chainWinNum"), wins) << row.at("name");
        }
    }
    EXPECT_EQ(Ok("pvp/ranking", With({{"category", 2}})).at("ranking").size(), 1u) << "no rival is a friend";
    // The `pvpId` of 9 replaces the default in `With`. A season that does not exist gives an empty
    // ranking here, not an error.
    EXPECT_TRUE(Ok("pvp/ranking", With({{"pvpId", 9}, {"category", 0}})).at("ranking").empty());

    const Json seasons = Ok("pvp/pastpvplist", {{"invasionId", kInvasion}}).at("pvpInfo");
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons.at(0).at("pvpId"), kSeason);
    const Json rewards = Ok("pvp/rewardlist/ranking", With({}));
    EXPECT_TRUE(rewards.contains("releaseUtxTime")) << "as the wire spells it";
    EXPECT_EQ(rewards.at("myPlace"), mine.at("place"));
    EXPECT_FALSE(rewards.at("rankingRewardList").empty());
}

} // namespace
} // namespace drevan::sandbox
