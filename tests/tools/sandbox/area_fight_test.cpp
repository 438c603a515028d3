#include "tools/sandbox/sandbox_test.h"

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"

namespace drevan::sandbox {
namespace {

constexpr int kAreaFightId = 1;

class AreaFightBattleTest : public SandboxTest {
protected:
    void SetUp() override { SignIn(); }

    std::string Token(int type, const std::string& hash = "") {
        return Ok("areafight/token/create",
                  {{"tokenType", type}, {"areaFightId", kAreaFightId}, {"areaFightBattleHash", hash}})
            .at("areaFightBattleToken");
    }

    std::string Start() {
        return Ok("areafight/startbattle",
                  {{"areaFightBattleToken", Token(0)}, {"areaFightId", kAreaFightId}, {"opponentUserId", 2}})
            .at("areaFightBattleHash");
    }

    static std::string Proof(int win, const std::string& hash) {
        return ToUpper(ToHex(Sha256(std::to_string(kAreaFightId) + std::to_string(win) + hash)));
    }

    int Report(const std::string& hash, const std::string& proof) {
        return Code("areafight/battleresult", {{"areaFightId", kAreaFightId},
                                               {"areaFightBattleHash", hash},
                                               {"areaFightBattleToken", Token(1, hash)},
                                               {"resultCode", proof},
                                               {"updateAchieveList", "null"}});
    }
};

TEST_F(AreaFightBattleTest, EachStartSeedsItsFightDifferently) {
    std::set<std::string> seeds;
    for (int i = 0; i < 6; ++i) {
        seeds.insert(Start().substr(0, 4));
    }
    EXPECT_GT(seeds.size(), 1u) << "only the first four bytes of the hash seed a fight";
}

TEST_F(AreaFightBattleTest, AReportMustProveOneOfTheTwoOutcomesAndCountsOnce) {
    const std::string hash = Start();
    EXPECT_EQ(Report(hash, Proof(1, "another hash")), 2299);
    EXPECT_EQ(Report(hash, "0123"), 2299);
    const Json won = Ok("areafight/battleresult", {{"areaFightId", kAreaFightId},
                                                   {"areaFightBattleHash", hash},
                                                   {"areaFightBattleToken", Token(1, hash)},
                                                   {"resultCode", Proof(1, hash)},
                                                   {"updateAchieveList", "null"}});
    EXPECT_EQ(won.at("isWin"), 1);
    EXPECT_EQ(Code("areafight/token/create", {{"tokenType", 1}, {"areaFightBattleHash", hash}}), 2200);

    const std::string next = Start();
    EXPECT_EQ(Report(next, Proof(0, next)), 0);
}

TEST_F(AreaFightBattleTest, AStartNeedsItsOwnToken) {
    EXPECT_EQ(Code("areafight/startbattle", {{"areaFightBattleToken", "forged"}, {"areaFightId", kAreaFightId}}), 2201);
    const std::string token = Token(0);
    EXPECT_EQ(Code("areafight/startbattle", {{"areaFightBattleToken", token}, {"areaFightId", kAreaFightId}}), 0);
    EXPECT_EQ(Code("areafight/startbattle", {{"areaFightBattleToken", token}, {"areaFightId", kAreaFightId}}), 2201);
}

} // namespace
} // namespace drevan::sandbox
