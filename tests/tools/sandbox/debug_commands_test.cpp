/*
 * Posts the developers' debug commands to a sandbox as plain forms, then reads the account back
 * through the game's own endpoints to see what changed. The fixture signs in first, and its
 * helpers build each form from the identity of that login, so commands and reads concern the same
 * account. A command that is carried out answers "09900"; refusals are told apart by other codes.
 * The last fixture starts the sandbox without the switch, where the same paths must answer 404 and
 * leave the account as it was.
 */
#include "api/codec/obfuscator.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "sandbox_test.h"

namespace drevan::sandbox {
namespace {

/// Every path that the developers' pages post.
const char* const kDebugPaths[] = {"debug/unit/addunits",
                                   "debug/unit/modunits",
                                   "debug/unit/delnotusedunits",
                                   "debug/item",
                                   "debug/preset",
                                   "debug/user/modcoin",
                                   "debug/user/modfriendpoint",
                                   "debug/user/modjewel",
                                   "debug/invasion",
                                   "debug/quest/modDailySneakCount",
                                   "debug/loginbonus/modloginbonusstatus",
                                   "debug/user",
                                   "debug/storyquest/clear",
                                   "debug/storyquest/allclear",
                                   "debug/storyquest/allnoplay",
                                   "debug/tutorial/updatestep/4",
                                   "debug/invasiontutorial/allfinish",
                                   "debug/invasiontutorial/allnotfinish",
                                   "debug/achieve",
                                   "debug/invasionforce/join",
                                   "debug/order/endorder",
                                   "debug/areafight",
                                   "debug/pvp"};

class DebugCommandsTest : public SandboxTest {
protected:
    // The switches go to the sandbox's start, so a derived fixture picks another set here. Signing
    // in belongs to construction because the helpers below read `identity`, which must be filled
    // before a test body runs.
    explicit DebugCommandsTest(std::vector<std::string> switches = {"--debug-commands"})
        : SandboxTest({}, std::move(switches)) {
        SignIn("ranked");
    }

    /// Posts a plain form as the developers' pages do, with the user id of the last login first and its access key
    /// unless the form has one; the HTTP status and the reply's code.
    std::pair<int, std::string> Debug(const std::string& path,
                                      const std::vector<std::pair<std::string, std::string>>& form) {
        std::string body = "userId=" + identity.at("userId").dump();
        // Names are compared without regard to case because a test may spell the field
        // "accesskey". An exact match would miss it and append the valid key beside the one under
        // test.
        if (std::ranges::none_of(form, [](const auto& field) { return EqualsIgnoreCase(field.first, "accessKey"); })) {
            body += "&accessKey=" + UrlEncode(AccessKey());
        }
        // Both parts are encoded because values such as `[{"id":1,"level":20}]` hold quotes,
        // brackets and commas that may not stand bare in a form.
        for (const auto& [key, value] : form) {
            body += "&" + UrlEncode(key) + "=" + UrlEncode(value);
        }
        const auto answer = server.Post(path, body);
        // Any status but 200 yields an empty code and its body is not parsed, so a 404 without
        // JSON reaches the caller as a status instead of an exception.
        if (answer.status != 200) {
            return {answer.status, ""};
        }
        return {answer.status, Json::parse(answer.body).at("res").get<std::string>()};
    }

    std::string Done(const std::string& path, const std::vector<std::pair<std::string, std::string>>& form = {}) {
        return Debug(path, form).second;
    }

    // The key travels enciphered: the same key sent plain is refused with "102" in a test below.
    std::string AccessKey() const { return Obfuscator::Encrypt(identity.at("accessKey").get<std::string>()); }

    // Each call asks the sandbox again, so a reply kept from before a command serves as the state
    // to compare with.
    Json Player() { return Ok("player/getdata"); }
};

TEST_F(DebugCommandsTest, CommandsChangeTheAccountAsTheirPagesSay) {
    EXPECT_EQ(Done("debug/user/modcoin", {{"coin", "4321"}}), "09900");
    EXPECT_EQ(Done("debug/user", {{"unitMaxNo", "345"}, {"friendPoint", "77"}}), "09900");
    // Counted before units are added, since the account starts with some of its own: an amount of
    // 2 must give `units + 2`.
    const std::size_t units = Player().at("units").size();
    EXPECT_EQ(Done("debug/unit/addunits",
                   {{"unitsJson", R"([{"id":1,"level":20,"equipLevel":3,"resonanceCount":200,"amount":2}])"}}),
              "09900");
    EXPECT_EQ(Done("debug/item", {{"itemsJson", R"([{"id":4001,"category":13,"amount":9}])"}}), "09900");

    const Json data = Player();
    EXPECT_EQ(data.at("player").at("coin"), 4321);
    EXPECT_EQ(data.at("player").at("unitMaxNo"), 345);
    EXPECT_EQ(data.at("player").at("friendPoint"), 77);
    ASSERT_EQ(data.at("units").size(), units + 2);
    // The new units come last in the list, so the last one must carry the level 20 that was sent.
    EXPECT_EQ(data.at("units").back().at("level"), 20);
    EXPECT_EQ(ItemAmount(data.at("items"), 4001), 9);
}

TEST_F(DebugCommandsTest, QuestsAndTutorialsMoveAsTold) {
    // All quests are reset first, so that clearing 1011 and 1012 starts from a known state.
    EXPECT_EQ(Done("debug/storyquest/allnoplay"), "09900");
    EXPECT_EQ(Done("debug/storyquest/clear", {{"questsIdJson", "[1011,1012]"}}), "09900");
    // The step is the last part of the path, not a form field: "updatestep/2" must read back as
    // step 2, and "x", which is no number, answers "5".
    EXPECT_EQ(Done("debug/tutorial/updatestep/2"), "09900");
    EXPECT_EQ(Ok("tutorial").at("step"), 2);
    // A quest that is no story quest is refused, and the command changes nothing.
    EXPECT_EQ(Done("debug/storyquest/clear", {{"questsIdJson", "[1013,99999]"}}), "1");
    EXPECT_EQ(Done("debug/tutorial/updatestep/x"), "5");
}

TEST_F(DebugCommandsTest, ACommandActsOnlyOnTheAccountWhoseKeyItCarries) {
    EXPECT_EQ(Done("debug/user/modjewel", {{"uuid", identity.at("uuid")}, {"accesskey", AccessKey()}, {"jewel", "70"}}),
              "09900");
    // A wrong key, enciphered or not (Base64 of no whole block, or no Base64 at all), changes nothing either.
    for (const std::string& wrong : {Obfuscator::Encrypt("guess"), std::string("abc"), std::string("QUJD"),
                                     identity.at("accessKey").get<std::string>()}) {
        // The last of the four is the account's real key left unenciphered, so being the right key
        // is not enough.
        EXPECT_EQ(Done("debug/user/modjewel", {{"accesskey", wrong}, {"jewel", "99999"}}), "102") << wrong;
    }
    const Json player = Player().at("player");
    // The command sets the jewels that were not bought, while `jewel` counts both kinds, so the
    // purchased ones are taken off. A result of 70 also shows that none of the four tries at 99999
    // took effect.
    EXPECT_EQ(player.at("jewel").get<int>() - player.at("purchaseJewel").get<int>(), 70);
    // Another player, by id alone or with this player's key, is out of reach.
    const SandboxProcess::Account other = server.PrepareAccount("ranked");
    // Selects the other account for the console, so both readings of its coins, before and after
    // the attempts, concern that player.
    server.Command("use " + other.userId);
    const std::string coin = server.Command("get coin");
    // The first round sends no key and the second the signed-in player's. They are posted directly
    // because `Debug` would put that player's own id in the form.
    for (const std::string& key : {std::string(), "&accessKey=" + UrlEncode(AccessKey())}) {
        EXPECT_EQ(server.Post("debug/user/modcoin", "userId=" + other.userId + key + "&coin=5").body,
                  R"({"res":"102"})");
    }
    EXPECT_EQ(server.Command("get coin"), coin);
    // A user that is not there.
    EXPECT_EQ(server.Post("debug/user/modcoin", "userId=999999&coin=5").body, R"({"res":"100"})");
}

TEST_F(DebugCommandsTest, ThePvPPageSetsTheStandingOfTheRunningSeason) {
    const int season = 1; // content/pvp/sandbox_pvp.json
    const std::vector<std::pair<std::string, std::string>> form = {{"pvpId", std::to_string(season)},
                                                                   {"pvpCurrentRate", "5"},
                                                                   {"pvpPreviousRate", "3"},
                                                                   {"pvpStatus", "0"},
                                                                   {"pvpTicket", "2"},
                                                                   {"pvpMedal", "77"},
                                                                   {"pvpTreasureId", "2"},
                                                                   {"pvpTreasureAssaultLevel", "1"},
                                                                   {"pvpTreasurePoint", "4"}};
    ASSERT_EQ(Done("debug/pvp", form), "09900");
    const Json player = Ok("pvp/getdata", {{"pvpId", season}, {"invasionId", 3}}).at("player");
    EXPECT_EQ(player.at("pvpRate"), 5);
    EXPECT_EQ(player.at("pvpPreviousRate"), 3);
    EXPECT_EQ(player.at("pvpMedal"), 77);
    // Another season's id is refused.
    auto other = form;
    // Relies on "pvpId" being the form's first entry: only the season changes, from 1 to 2, and
    // the other fields stay acceptable.
    other.front().second = std::to_string(season + 1);
    EXPECT_NE(Done("debug/pvp", other), "09900");
}

TEST_F(DebugCommandsTest, TheInvasionsCommandsNameTheRunningEvent) {
    const auto join = [&](const std::string& invasion, const std::string& side) {
        return Done(
            "debug/invasionforce/join",
            {{"accessKey", AccessKey()}, {"uuid", identity.at("uuid")}, {"invasionId", invasion}, {"forceType", side}});
    };
    EXPECT_EQ(join("3", "1"), "09900"); // content/invasion/sandbox_invasion.json
    // An invasion that is not running answers "1", while a side that does not exist in the running
    // one answers "5".
    EXPECT_EQ(join("4", "2"), "1");
    EXPECT_EQ(join("3", "7"), "5");
    EXPECT_EQ(Done("debug/order/endorder", {{"accessKey", AccessKey()},
                                            {"uuid", identity.at("uuid")},
                                            {"invasionId", "3"},
                                            {"areaNumberList", "[1,2,3]"}}),
              "09900");
}

TEST_F(DebugCommandsTest, TheAreaFightCommandSetsTheStandingOfTheRunningBattle) {
    // content/areafight/sandbox_area_fight.json runs battle 3 in invasion 3.
    const auto set = [&](const std::string& fight, const std::string& rate, const std::string& chain) {
        // Wins and losses stay at 10 and 4, so a chain of 7 fits within the wins and one of 11
        // exceeds them.
        return Done("debug/areafight", {{"accessKey", AccessKey()},
                                        {"uuid", identity.at("uuid")},
                                        {"invasionId", "3"},
                                        {"areaFightId", fight},
                                        {"ratePoint", rate},
                                        {"winCount", "10"},
                                        {"loseCount", "4"},
                                        {"chainWinCount", chain}});
    };
    ASSERT_EQ(set("3", "1601", "7"), "09900");
    const Json player = Ok("areafight/getdata/index/no_tutorial", {{"invasionId", 3}, {"areaFightId", 3}}).at("player");
    EXPECT_EQ(player.at("ratePoint"), 1601);
    EXPECT_EQ(player.at("winCount"), 10);
    EXPECT_EQ(player.at("loseCount"), 4);
    EXPECT_EQ(player.at("chainWinCount"), 7);
    EXPECT_GT(player.at("place").get<int>(), 0);
    // An earlier battle, a rate below 1 and a chain longer than the wins are refused and change nothing.
    EXPECT_EQ(set("2", "500", "1"), "2200");
    // The refused calls send a rate or chain other than the stored 1601 and 7, so even a partly
    // applied command would show in the final comparison.
    EXPECT_NE(set("3", "0", "1"), "09900");
    EXPECT_NE(set("3", "500", "11"), "09900");
    EXPECT_EQ(Ok("areafight/getdata/index/no_tutorial", {{"invasionId", 3}, {"areaFightId", 3}}).at("player"), player);
}

class LockedDebugCommandsTest : public DebugCommandsTest {
protected:
    // The empty list replaces the default switch. The base still signs in, as that and `Player` do
    // not depend on the debug commands.
    LockedDebugCommandsTest() : DebugCommandsTest({}) {}
};

TEST_F(LockedDebugCommandsTest, WithoutItsSwitchTheSandboxServesNoCommandAndChangesNothing) {
    const Json before = Player();
    for (const char* path : kDebugPaths) {
        // `Debug` adds the right user id and key, so the 404 cannot come from a failed key check.
        // The fields are ones that some of these commands act on, and would leave a trace if
        // carried out.
        EXPECT_EQ(Debug(path, {{"coin", "1"}, {"questsIdJson", "[1010]"}, {"unitMaxNo", "1"}}).first, 404) << path;
        EXPECT_EQ(Debug(std::string("/") + path, {}).first, 404) << path;
    }
    const Json after = Player();
    EXPECT_EQ(after.at("player"), before.at("player"));
    EXPECT_EQ(after.at("units"), before.at("units"));
    EXPECT_EQ(after.at("quests"), before.at("quests"));
}

} // namespace
} // namespace drevan::sandbox
