/*
 * Covers the way into the game: sign-up, login, access keys, social links, login bonuses,
 * maintenance, versions and consent. A sign-up needs a token and yields a uuid; LogIn turns that
 * uuid into an identity, which the later calls of the test are made with. LogIn returns 0 on
 * success and otherwise the error number. Server commands change the clock, accounts and settings
 * between the calls, so most steps depend on those before them.
 */
#include <gmock/gmock.h>

#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

using testing::HasSubstr;

class SandboxLogin : public SandboxTest {
protected:
    // Takes a full address on this server and cuts off the server's own part, since Get wants the
    // path alone. The address has to begin with server.url().
    std::string PageAt(const std::string& url) { return server.Get(url.substr(server.url().size())).body; }
};

TEST_F(SandboxLogin, SignsUpOnceWithATokenAndRemembersAcrossARestart) {
    EXPECT_EQ(LogIn(""), 100);
    const Json token = Ok("login/signup/createtoken").at("signUpToken");
    // A refusal undoes the whole request, so the token is still good after it.
    EXPECT_EQ(Code("login/signup", {{"signUpToken", token}, {"name", "<b>"}}), 301);
    // The spaces around the name are dropped, as the check after the restart shows.
    const Json made = Ok("login/signup", {{"signUpToken", token}, {"name", " みなと "}});
    EXPECT_EQ(made.at("userId").dump().size(), 12u);
    // The successful sign-up used up the token, so a second one with it is refused.
    EXPECT_EQ(Code("login/signup", {{"signUpToken", token}, {"name", "Again"}}), 1);

    server.Command("stop");
    server.Command("start");
    ASSERT_EQ(LogIn(made.at("uuid")), 0);
    EXPECT_EQ(identity.at("userId"), made.at("userId"));
    EXPECT_EQ(Ok("player/getdata").at("player").at("name"), "みなと");
    EXPECT_EQ(Ok("tutorial").at("step"), 1);
    // The seed is the same as before the restart, and must not give the same id again.
    EXPECT_NE(server.PrepareAccount("new").userId, made.at("userId").dump());
}

TEST_F(SandboxLogin, ASignUpAgainFromTheSameDeviceGetsItsAccountBackUntilThatLogsIn) {
    // Fetches a new token for each sign-up, as one is good for a single account. An empty device
    // leaves the consumeId field out altogether instead of sending it empty.
    const auto signUp = [this](const char* device, const char* name) {
        Json fields = {{"signUpToken", Ok("login/signup/createtoken").at("signUpToken")}, {"name", name}};
        if (*device) {
            fields["consumeId"] = device;
        }
        return Ok("login/signup", fields);
    };
    const Json lost = signUp("device-a", "Pim");
    // The first account has not logged in yet, so this gives back the same user id with a new uuid
    // and the new name. The old uuid is then answered with 105.
    const Json again = signUp("device-a", "Ada");
    EXPECT_EQ(again.at("userId"), lost.at("userId"));
    EXPECT_EQ(LogIn(lost.at("uuid")), 105);
    ASSERT_EQ(LogIn(again.at("uuid")), 0);
    EXPECT_EQ(Ok("player/getdata").at("player").at("name"), "Ada");

    // Once it has logged in, and from another device or one that sends no key, a sign-up makes another account.
    EXPECT_NE(signUp("device-a", "Pim").at("userId"), lost.at("userId"));
    const Json other = signUp("device-b", "Pim");
    EXPECT_NE(other.at("userId"), lost.at("userId"));
    // Two sign-ups without a key must not be taken for the same device, so they are compared with
    // each other.
    EXPECT_NE(signUp("", "Pim").at("userId"), signUp("", "Pim").at("userId"));
    server.Command("accounts 5");
}

TEST_F(SandboxLogin, SignUpCanMakeAPlayerPastTheTutorial) {
    server.Command("signup new");
    const Json made =
        Ok("login/signup", {{"signUpToken", Ok("login/signup/createtoken").at("signUpToken")}, {"name", "Pim"}});
    ASSERT_EQ(LogIn(made.at("uuid")), 0);
    EXPECT_EQ(Ok("tutorial").at("step"), 7);
}

TEST_F(SandboxLogin, APlayerWhoSignsUpIsShownTheirSideOnceOnTheFirstHomeLoginPastTheTutorial) {
    // Asking is what uses up the movie: the call that lists it is the only one that does, so a
    // second call finds nothing. A missing field counts as an empty list.
    const auto movies = [this] { return Ok("player/getdata").value("movieFlg", Json::array()); };
    const auto signUp = [this] {
        return Ok("login/signup", {{"signUpToken", Ok("login/signup/createtoken").at("signUpToken")}, {"name", "Pim"}});
    };
    constexpr int kJoin = 1;
    // A prepared account has been shown its side already.
    SignIn("new");
    EXPECT_EQ(movies(), Json::array());

    ASSERT_EQ(LogIn(signUp().at("uuid")), 0);
    EXPECT_EQ(movies(), Json::array()) << "the tutorial shows nothing of the event";
    // Moves past the tutorial; until then the movie is held back and not lost.
    Ok("tutorial/updatestep/7");
    EXPECT_EQ(movies(), Json::array({kJoin}));
    EXPECT_EQ(movies(), Json::array());

    server.Command("signup new");
    ASSERT_EQ(LogIn(signUp().at("uuid")), 0);
    EXPECT_EQ(movies(), Json::array({kJoin}));
    EXPECT_EQ(movies(), Json::array());
}

TEST_F(SandboxLogin, ChecksNames) {
    // In turn: empty, nothing but spaces (one of them full-width), eleven characters where ten are
    // allowed, markup, a control character, an emoji, and a reserved word whatever its case.
    for (const char* name : {"", " 　", "Elevenchars", "a&b", "a\tb", "😀", "The ADMIN"}) {
        EXPECT_EQ(Code("login/signup/namecheck", {{"name", name}}), 301) << name;
    }
    // Ten characters pass although they take 30 bytes in UTF-8: the limit counts characters.
    EXPECT_EQ(Ok("login/signup/namecheck", {{"name", "あいうえおかきくけこ"}}).at("name"), "あいうえおかきくけこ");
}

TEST_F(SandboxLogin, AnAccessKeyServesOnlyItsOwnAccountAndOnlyWhileCurrent) {
    const auto other = server.PrepareAccount("new");
    const auto mine = SignIn();
    // Names the other account while the access key is still the player's own.
    EXPECT_EQ(Code("player/getdata", {{"userId", other.userId}}), 102);
    EXPECT_EQ(Code("player/getdata", {{"userId", other.userId}, {"accessKey", ""}}), 102);
    EXPECT_EQ(Code("login/auth", {{"uuid", mine.uuid}, {"appKey", "guess"}}), 1);

    server.Command("expire");
    // The uuid outlives the access key: the old key is refused, and a new login with the same uuid
    // works.
    EXPECT_EQ(Code("player/getdata"), 102);
    EXPECT_EQ(LogIn(mine.uuid), 0);

    server.Command("set banned true");
    // A ban is reported as 101 even though the key from the login just above is current.
    EXPECT_EQ(Code("player/getdata"), 101);
    EXPECT_EQ(LogIn(mine.uuid), 101);
    server.Command("set banned false");

    // Moving the account hands out a new uuid. The current key stops working at once and the old
    // uuid is answered with 105, so only the returned one still logs in.
    const std::string moved = server.Command("move");
    EXPECT_EQ(Code("player/getdata"), 102);
    EXPECT_EQ(LogIn(mine.uuid), 105);
    EXPECT_EQ(LogIn(moved), 0);
}

TEST_F(SandboxLogin, OnlyTheSignedInPlayerLinksTheirOwnAccountToASocialLogin) {
    const auto victim = server.PrepareAccount("new");
    const auto mine = SignIn();
    // Whoever holds a linked social account can take the account over, so the user id alone must not link it.
    EXPECT_EQ(Code("inherit/facebook/save", {{"userId", victim.userId}, {"facebookKey", "thief"}}), 102);
    EXPECT_EQ(Code("inherit/facebook/save", {{"userId", victim.userId}, {"accessKey", ""}, {"facebookKey", "thief"}}),
              102);
    // Status 1 shows that neither refused call left a link behind; a linked key gives 2, as below.
    EXPECT_EQ(Ok("inherit/facebook/getstatus", {{"userId", victim.userId}, {"facebookKey", "thief"}}).at("status"), 1);

    Ok("inherit/facebook/save", {{"facebookKey", "mine"}});
    EXPECT_EQ(Ok("inherit/facebook/getstatus", {{"facebookKey", "mine"}}).at("status"), 2);
    server.Command("expire");
    EXPECT_EQ(Code("inherit/facebook/save", {{"facebookKey", "other"}}), 102);

    // Forgets the login, so that the account is found by the social key alone, as on a new device.
    identity = Json::object();
    const Json taken = Ok("inherit/facebook/doinherit", {{"userId", "0"}, {"facebookKey", "mine"}});
    EXPECT_EQ(taken.at("userId"), mine.userId);
}

// The game's day, and with it the month and the year, turns at midnight in UTC+9: the monthly sheet starts again with
// January's days, and the total one goes on counting.
TEST_F(SandboxLogin, TheMonthlyBonusStartsAgainWhenTheYearTurnsAndTheTotalOneGoesOn) {
    constexpr int kTotal = 1, kMonthly = 7;
    // Sets the clock, asks for the bonus and returns the sheets by category. The map is empty if
    // that day's bonus was already collected.
    const auto collect = [this](const char* clock) {
        server.Command(std::string("clock ") + clock);
        const Json answer = Ok("login/loginbonus/get");
        std::map<int, Json> sheets;
        for (const Json& sheet : answer.at("loginBonus")) {
            sheets[sheet.at("loginBonusCategory")] = sheet;
        }
        return sheets;
    };
    // The clock has to be set before the account is made, so that the account does not begin on a
    // later day than the first bonus.
    server.Command("clock 1798599600"); // 2026/12/30 12:00 in UTC+9
    SignIn("new");

    auto sheets = collect("1798599600");
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[kMonthly].at("count"), 1);
    EXPECT_EQ(sheets[kMonthly].at("reward").size(), 31u) << "December";
    EXPECT_EQ(sheets[kTotal].at("count"), 1);

    // Ten seconds before midnight, on the second day.
    sheets = collect("1798729190"); // 2026/12/31 23:59:50
    EXPECT_EQ(sheets[kMonthly].at("count"), 2);
    EXPECT_TRUE(collect("1798729199").empty()) << "the last second of the year is still the same day";

    // Only fifteen seconds after the last bonus, but past midnight in UTC+9. In UTC it is still
    // the afternoon of December 31, so a day reckoned in UTC would give nothing here.
    sheets = collect("1798729205"); // 2027/01/01 00:00:05
    ASSERT_EQ(sheets.size(), 2u) << "the new year's first day has its bonus";
    // December and January both have 31 days, so it is the count, back from 2 to 1, that shows the
    // new sheet.
    EXPECT_EQ(sheets[kMonthly].at("count"), 1);
    EXPECT_EQ(sheets[kMonthly].at("reward").size(), 31u) << "January";
    EXPECT_EQ(sheets[kMonthly].at("reward").at(0).at("day"), 1);
    EXPECT_EQ(sheets[kTotal].at("count"), 3);
    EXPECT_EQ(Ok("login/loginbonus/getMonthlyCount").at("loginBonus").at("count"), 1);

    sheets = collect("1801407605"); // 2027/02/01 00:00:05
    EXPECT_EQ(sheets[kMonthly].at("count"), 1);
    EXPECT_EQ(sheets[kMonthly].at("reward").size(), 28u) << "February";
    // The total counts days with a bonus and not days gone by: the 31 days since the last one add
    // just 1.
    EXPECT_EQ(sheets[kTotal].at("count"), 4);
}

TEST_F(SandboxLogin, TurnsAwayDuringMaintenanceAndOldVersions) {
    server.Command("maintenance Back at \"six\".");
    // The info is itself JSON text, so quotes in the message have to come out escaped.
    EXPECT_EQ(Post("login/startup").at("info"), R"({"message":"Back at \"six\"."})");
    EXPECT_EQ(Code("login/startup/ismaintenance"), 200);
    server.Command("maintenance off");

    server.Command("minversion 1.0");
    Ok("login/startup");
    server.Command("minversion 1.0.10");
    const Json refused = Post("login/startup");
    EXPECT_EQ(refused.at("res"), "103");
    // The refusal carries its details as JSON inside a string, which is parsed once more to reach
    // the store page.
    EXPECT_THAT(PageAt(Json::parse(refused.at("info").get<std::string>()).at("store")), HasSubstr("Update"));
}

TEST_F(SandboxLogin, EveryPageThatStartUpNamesIsThereInBothLanguages) {
    // Nothing about consent is sent until the command below asks for it.
    EXPECT_FALSE(Ok("login/startup").contains("gdprInfo"));
    server.Command("consent 3");
    server.Command("consent raise 2");
    for (const char* asked : {"en", "ja"}) {
        language = asked;
        // Flattening turns the nested answer into pairs of path and value, so one loop reaches
        // every string however deep it lies.
        const Json answer = Ok("login/startup").flatten();
        EXPECT_EQ(answer.at("/gdprInfo/gdprAgreementList/1/agreementNo"), 2);
        int pages = 0;
        for (const Json& value : answer) {
            if (value.is_string() && value.get<std::string>().starts_with(server.url() + "info/")) {
                EXPECT_THAT(PageAt(value), HasSubstr("<html lang=\"" + language + "\">")) << value;
                ++pages;
            }
        }
        // Guards against a loop that matched no address and so checked no page.
        EXPECT_GE(pages, 9);
    }
    Ok("login/readgdpragreement", {{"readGdprAgreementsJson", R"([{"category":2,"agreementNo":2}])"}});
    // A category that is a word and not a number is refused.
    EXPECT_EQ(Code("login/readgdpragreement", {{"readGdprAgreementsJson", R"([{"category":"two"}])"}}), 5);
}

} // namespace
} // namespace drevan::sandbox
