/*
 * Fights a raid boss through the sandbox's calls and checks what a fight costs, what its report
 * may claim and when it is over. Started opens a fight and keeps its hash in the fixture; Token
 * and ResultFields then read that hash, so reports are built after the start and before the fight
 * ends. The tests follow the souls and the boss's health from call to call, and server commands
 * move the clock, set the health, add boosts or close the raid.
 */
#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "tools/sandbox/sandbox_test.h"

#include <algorithm>

namespace drevan::sandbox {
namespace {

constexpr int kRaid = 701;

class RaidRoadTest : public SandboxTest {
protected:
    void SetUp() override { SignIn(); }

    std::string Token(int type) {
        return Ok("raidquest/token/create", {{"tokenType", std::to_string(type)}, {"raidBattleHash", hash}})
            .at("raidBattleToken");
    }

    Json Raid() { return Ok("player/getraiddata", {{"raidId", kRaid}}).at("raid").at(0); }

    // The souls travel under the name pvpTicket in the invasion data.
    int Souls() {
        const Json user = Ok("invasion/info/get").at("invasionInfo").at("user");
        return user.at("pvpTicket");
    }

    // Returns the code alone and leaves the hash as it was, so the calls after a refused start
    // still speak of the last fight that Started opened.
    int Start(int difficulty) {
        return Code("raidquest/sneak", {{"raidId", kRaid},
                                        {"adventRaidId", 0},
                                        {"questId", kRaid * 10 + difficulty},
                                        {"raidLevel", 1},
                                        {"areaNumber", 6},
                                        {"raidBattleToken", Token(0)}});
    }

    // The quest id is the raid's id with the difficulty as its last digit: raid 701 at difficulty
    // 2 is quest 7012.
    Json Started(int difficulty) {
        const Json answer = Ok("raidquest/sneak", {{"raidId", kRaid},
                                                   {"adventRaidId", 0},
                                                   {"questId", kRaid * 10 + difficulty},
                                                   {"raidLevel", 1},
                                                   {"areaNumber", 6},
                                                   {"raidBattleToken", Token(0)}});
        hash = answer.at("hash");
        return answer;
    }

    // The proof is the uppercase hex SHA-256 of a 1, the win flag and the fight's hash run
    // together, so a win with the hash ab is made from 11ab. As the hash is part of it, a proof
    // made for one fight does not fit another.
    static std::string Proof(int win, const std::string& hash) {
        std::string proof = ToHex(Sha256("1" + std::to_string(win) + hash));
        // Taking each character as unsigned keeps toupper within its defined range where char is
        // signed.
        std::ranges::transform(proof, proof.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return proof;
    }

    // A type 3 token is requested while the fields are built, so the fight must still be open:
    // after a result that request answers 1503.
    Json ResultFields(int win, std::int64_t damage) {
        return {{"raidId", kRaid},        {"isWin", Proof(win, hash)},
                {"raidBattleHash", hash}, {"raidBattleToken", Token(3)},
                {"addDamage", damage},    {"turn", 3},
                {"dropResult", "[]"},     {"updateAchieveList", "[]"}};
    }

    std::string hash;
};

TEST_F(RaidRoadTest, TheRaidShowsItsBossWithTimesAheadAndItsDifficulties) {
    const Json raid = Raid();
    EXPECT_EQ(raid.at("areaNumber"), 6);
    EXPECT_EQ(raid.at("forceType"), 1) << "the side that a ranked player is not on";
    // The present is worked out from the raid itself, which counts on its release lying one hour
    // back.
    const int now = raid.at("releaseUtcTime").get<int>() + 3600;
    EXPECT_GT(raid.at("refleshUtcTime"), now);
    EXPECT_EQ(raid.at("actionUtcTime"), 2145884399) << "no action";
    EXPECT_EQ(raid.at("raidStatus").at("perDifficultyInfo").size(), 3u);
    EXPECT_TRUE(Ok("player/getraiddata", {{"raidId", 999}}).at("raid").empty());
}

TEST_F(RaidRoadTest, AWonFightSpendsItsSoulsOnceAndTakesItsDamageOnce) {
    const int souls = Souls();
    const Json start = Started(2);
    EXPECT_EQ(start.at("raidHp"), start.at("raidMaxHp"));
    EXPECT_FALSE(start.at("sessionSettingList").empty());
    // The second difficulty costs two souls, and they are gone at the start, before there is a
    // result.
    EXPECT_EQ(Souls(), souls - 2);

    const Json result = Ok("raidquest/battleresult", ResultFields(1, 45000));
    EXPECT_EQ(result.at("addDamage"), 45000);
    EXPECT_GT(result.at("gainInvasionPoint"), 0);
    EXPECT_EQ(result.at("beforeRaidStatus").at("hp"), start.at("raidHp"));
    EXPECT_EQ(result.at("raid").at(0).at("raidStatus").at("hp"), start.at("raidHp").get<std::int64_t>() - 45000);
    EXPECT_EQ(result.at("damageBonusInfo").at("rank"), 3);
    EXPECT_EQ(result.at("damageBonusInfo").at("bonusPercent"), 3500) << "the third grade at the second difficulty";
    EXPECT_FALSE(result.at("units").empty());

    // The fight is over: a second report, or a resumption, finds none.
    EXPECT_EQ(Code("raidquest/token/create", {{"tokenType", "3"}, {"raidBattleHash", hash}}), 1503);
    EXPECT_EQ(Code("raidquest/battlemilestone", {{"raidId", kRaid}, {"raidBattleHash", hash}}), 1503);
    EXPECT_EQ(Raid().at("raidStatus").at("hp"), result.at("raid").at(0).at("raidStatus").at("hp"));
    EXPECT_EQ(Souls(), souls - 2);
}

TEST_F(RaidRoadTest, ALostFightCountsNothingAndAnUnprovedOneIsRefused) {
    const std::int64_t hp = Raid().at("raidStatus").at("hp");
    Started(1);
    // The report has a token and a hash of its own fight, so the proof is its one wrong field. The
    // refusal leaves the fight open, and the lost result below ends it.
    Json forged = ResultFields(1, 5000);
    forged["isWin"] = Proof(1, "another hash");
    EXPECT_EQ(Code("raidquest/battleresult", forged), 5);
    const Json lost = Ok("raidquest/battleresult", ResultFields(0, 5000));
    EXPECT_EQ(lost.at("addDamage"), 0);
    EXPECT_EQ(lost.at("gainInvasionPoint"), 0);
    EXPECT_EQ(Raid().at("raidStatus").at("hp"), hp);
}

// The figures of real fights, from the raid journeys, pass; any that the fight could not have reached are refused as a
// bad request, and the boss keeps its health.
TEST_F(RaidRoadTest, AReportedFightsFiguresAreBoundedByItsTurnsAndItsUnits) {
    // The figures are laid over the fields of ResultFields, and the code is the result expected
    // for them, 0 or 5.
    struct Case {
        const char* what;
        int difficulty;
        Json figures;
        int code;
    };
    // The record is sent as JSON text. It is built from 64-bit integers here, so the case with
    // 1e300 has to spell its text out by hand.
    const auto record = [](int unitId, std::int64_t most, std::int64_t total) {
        return Json{{"unitId", unitId}, {"maxDamage", most}, {"totalDamage", total}}.dump();
    };
    // Several cases sit on either side of a bound: a million passes over 20 turns and fails in
    // one, and turn 20 passes where 0 and 21 fail. Most refused records keep a small addDamage of
    // 100, so that the record is what gets them refused.
    const Case cases[] = {
        {"a first turn's blows", 2, {{"addDamage", 10803}, {"turn", 1}, {"record", record(1, 1553, 4545)}}, 0},
        {"three turns at the hardest", 3, {{"addDamage", 10185}, {"turn", 3}, {"record", record(1, 2972, 6892)}}, 0},
        {"a fight to the last turn", 1, {{"addDamage", 531}, {"turn", 20}, {"record", record(1, 531, 531)}}, 0},
        {"a million over twenty turns", 2, {{"addDamage", 1'000'000}, {"turn", 20}}, 0},
        {"a million in one turn", 2, {{"addDamage", 1'000'000}, {"turn", 1}}, 5},
        {"the boss's whole health", 3, {{"addDamage", 1'800'000}, {"turn", 2}}, 5},
        {"negative damage", 1, {{"addDamage", -1}, {"turn", 1}}, 5},
        {"no turn", 1, {{"addDamage", 100}, {"turn", 0}}, 5},
        {"a turn past the last", 1, {{"addDamage", 100}, {"turn", 21}}, 5},
        {"a unit that did not fight", 1, {{"addDamage", 100}, {"turn", 1}, {"record", record(999, 10, 10)}}, 5},
        {"a hit above the unit's total", 1, {{"addDamage", 100}, {"turn", 1}, {"record", record(1, 20, 10)}}, 5},
        {"a hit no unit could strike",
         1,
         {{"addDamage", 100}, {"turn", 20}, {"record", record(1, 1'000'000, 1'000'000)}},
         5},
        {"a record beyond any integer",
         1,
         {{"addDamage", 100}, {"turn", 1}, {"record", R"({"unitId":1,"maxDamage":1e300,"totalDamage":1e300})"}},
         5},
    };
    server.Command("boost raid 43007 60"); // so that the fights spend no souls
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Every case starts from the same health, so the damage of an earlier one does not enter
        // its sum.
        server.Command("raid-hp 701 1800000");
        Started(each.difficulty);
        Json fields = ResultFields(1, 0);
        // This replaces addDamage and turn, and adds a record where the case has one, while the
        // proof, hash and token stay those of the fight.
        fields.update(each.figures);
        const Json answer = Post("raidquest/battleresult", fields);
        EXPECT_EQ(std::stoi(answer.at("res").get<std::string>()), each.code);
        const std::int64_t hp = Raid().at("raidStatus").at("hp");
        if (each.code == 0) {
            // With 10803 reported, 1789197 must be left. The cap keeps the expected health at zero
            // if a case reports more than the boss has.
            EXPECT_EQ(hp,
                      1'800'000 - std::min(each.figures.at("addDamage").get<std::int64_t>(), std::int64_t{1'800'000}));
        } else {
            EXPECT_EQ(hp, 1'800'000) << "a refused report takes nothing off the boss";
            // The refused report has left the fight open, so it is given up before the next case;
            // an accepted report ends its fight by itself.
            Ok("raidquest/giveup");
        }
    }
}

TEST_F(RaidRoadTest, SoulsRunOutAndTheRaidsEndIsToldToAResumption) {
    // The account begins with five souls and difficulty 1 takes one for each start, so the sixth
    // is refused. No fight is ended in between, as a start is accepted while another fight is
    // open.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Start(1), 0) << i;
    }
    EXPECT_EQ(Start(1), 1501);
    EXPECT_EQ(Souls(), 0);
    server.Command("clock +30m");
    // One is back each half hour.
    Started(1);
    // The soul that came back has just been spent. This refusal does not change the hash, so the
    // milestone below still asks about the open fight.
    EXPECT_EQ(Start(1), 1501);
    EXPECT_EQ(Code("raidquest/battlemilestone", {{"raidId", kRaid}, {"raidBattleHash", hash}}), 0);
    server.Command("raid-close 701");
    EXPECT_EQ(Code("raidquest/battlemilestone", {{"raidId", kRaid}, {"raidBattleHash", hash}}), 1506);
    // ResultFields still gets its token on the closed raid; it is the report that is refused.
    EXPECT_EQ(Code("raidquest/battleresult", ResultFields(1, 100)), 1506);
    EXPECT_TRUE(Ok("player/getraiddata", {{"raidId", kRaid}}).at("raid").empty());
}

TEST_F(RaidRoadTest, UnderTheUnlimitedSoulsBoostOfRaidsAFightSpendsNone) {
    const int souls = Souls();
    // The same bonus bought for PvP, or another raid boost, leaves the raid's cost as it is.
    server.Command("boost pvp 43007 60");
    server.Command("boost raid 43008 60");
    // This takes three of the five souls. The three starts below would cost nine without the right
    // boost, so they cannot pass by spending the two that are left.
    Started(3);
    EXPECT_EQ(Souls(), souls - 3);
    server.Command("boost raid 43007 60");
    for (int i = 0; i < 3; ++i) {
        Started(3);
    }
    EXPECT_EQ(Souls(), souls - 3);
}

TEST_F(RaidRoadTest, AFightIsStartedByItsOwnTokenOnlyOnAQuestOfTheRaid) {
    EXPECT_EQ(
        Code(
            "raidquest/sneak",
            {{"raidId", kRaid}, {"questId", 7011}, {"raidLevel", 1}, {"areaNumber", 6}, {"raidBattleToken", "forged"}}),
        1500);
    // The token is a real one here, so the refusal rests on quest 7021, which by its digits
    // belongs to raid 702.
    EXPECT_EQ(
        Code(
            "raidquest/sneak",
            {{"raidId", kRaid}, {"questId", 7021}, {"raidLevel", 1}, {"areaNumber", 6}, {"raidBattleToken", Token(0)}}),
        5);
}

} // namespace
} // namespace drevan::sandbox
