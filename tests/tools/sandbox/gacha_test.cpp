/*
 * Presses gacha buttons as a client would and checks what is drawn, what is charged and when a
 * press is refused. A test reads a gacha from the player data, builds the request from it with
 * Press and sends it with the current draw token. A successful draw uses up its token and answers
 * with the next one, so later presses take theirs from the last answer, while a refused draw
 * leaves the token good.
 */
#include "tools/sandbox/sandbox_test.h"

namespace drevan::sandbox {
namespace {

class GachaTest : public SandboxTest {
protected:
    /// The gacha of that number as the player data offers it.
    Json Gacha(int no) {
        const Json data = Ok("player/getdata");
        for (const Json& gacha : data.at("gachas")) {
            if (gacha.at("no") == no) {
                return gacha;
            }
        }
        // A null Json tells the caller that the gacha is not offered at the moment; the tutorial
        // test relies on it.
        return nullptr;
    }

    // The fields of a button carry its number as a suffix: button 2 reads drawNum2 and
    // gachaDrawId2.
    Json Press(const Json& gacha, int button, const std::string& token) {
        const std::string n = std::to_string(button);
        return {{"mode", button},
                {"drawNum", gacha.at("drawNum" + n)},
                {"category", gacha.at("category")},
                {"gachaNo", gacha.at("no")},
                {"gachaDrawId", gacha.at("gachaDrawId" + n)},
                {"gachaDrawToken", token}};
    }

    std::string Token() { return Ok("player/getdata").at("gachaDrawToken"); }
};

TEST_F(GachaTest, TenDrawsChargeOnceAndTheTokenIsGoodOnce) {
    SignIn("ranked");
    server.Command("give 5 0 300");
    const Json gacha = Gacha(1);
    ASSERT_FALSE(gacha.is_null());
    const std::string token = Token();
    // Counted before the draw, because the answer lists every unit held and not only the ten new
    // ones.
    const std::size_t units = Ok("player/getdata").at("units").size();

    const Json answer = Ok("gacha/gacha", Press(gacha, 2, token));
    EXPECT_EQ(answer.at("gachaItems").size(), 10u);
    EXPECT_EQ(answer.at("units").size(), units + 10);
    // The account starts with 250, is given 300 and pays 300 for the ten: 250 + 300 - 300 = 250.
    EXPECT_EQ(answer.at("jewel"), 250);
    EXPECT_NE(answer.at("gachaDrawToken"), token);
    const int now = answer.at("serverUtcTime");
    // New units come at the end of the list and are stamped with the server time of the same
    // answer.
    EXPECT_EQ(answer.at("units").back().at("getUtcTime"), now);

    // The same press sent again is refused and costs nothing.
    EXPECT_EQ(Code("gacha/gacha", Press(gacha, 2, token)), 604);
    EXPECT_EQ(Ok("player/getdata").at("player").at("jewel"), 250);
}

TEST_F(GachaTest, ARefusedDrawLeavesEverythingAsItWas) {
    SignIn("ranked");
    const Json gacha = Gacha(1);
    const std::string token = Token();
    // 250 stones pay for no ten.
    EXPECT_EQ(Code("gacha/gacha", Press(gacha, 2, token)), 601);
    // The token is still good, and a single draw goes through with it.
    const Json answer = Ok("gacha/gacha", Press(gacha, 1, token));
    EXPECT_EQ(answer.at("gachaItems").size(), 1u);
    // A single draw costs 30: 250 - 30 = 220.
    EXPECT_EQ(answer.at("jewel"), 220);

    Json other = Press(gacha, 1, answer.at("gachaDrawToken"));
    other["gachaDrawId"] = 99;
    EXPECT_EQ(Code("gacha/gacha", other), 5);
    // Built afresh so that the gacha number is the only wrong field. The token can be the same,
    // since the refusal before did not use it up.
    other = Press(gacha, 1, answer.at("gachaDrawToken"));
    other["gachaNo"] = 404;
    EXPECT_EQ(Code("gacha/gacha", other), 600);
}

TEST_F(GachaTest, TicketsPayForAsManyAsTheyCoverAndALimitedButtonRunsOut) {
    SignIn("ranked");
    // Ranked accounts hold 50 of every item: the ticket button draws ten and takes ten.
    const Json tickets = Gacha(3);
    // Here -1 stands in place of a fixed number of draws; the tickets held decide how many are
    // made.
    ASSERT_EQ(tickets.at("drawNum1"), -1);
    Json answer = Ok("gacha/gacha", Press(tickets, 1, Token()));
    EXPECT_EQ(answer.at("gachaItems").size(), 10u);
    for (const Json& item : answer.at("items")) {
        if (item.at("itemId") == 1001) {
            EXPECT_EQ(item.at("amount"), 40);
        }
    }

    server.Command("give 12 0 30");
    const Json event = Gacha(2);
    ASSERT_EQ(event.at("lastDrawLimit1"), 1);
    answer = Ok("gacha/gacha", Press(event, 1, answer.at("gachaDrawToken")));
    EXPECT_EQ(answer.at("purchaseJewel"), 20);
    for (const Json& gacha : answer.at("gachas")) {
        if (gacha.at("no") == 2) {
            EXPECT_EQ(gacha.at("lastDrawLimit1"), 0);
        }
    }
    // The token is fresh, so the refusal comes from the button's limit, which the draw before took
    // from 1 to 0.
    EXPECT_EQ(Code("gacha/gacha", Press(event, 1, answer.at("gachaDrawToken"))), 600);
}

TEST_F(GachaTest, TheTutorialDrawIsFreeEndsTheTutorialAndIsOfferedOnlyThen) {
    SignIn("tutorial-3");
    const Json first = Gacha(9);
    ASSERT_FALSE(first.is_null());
    EXPECT_TRUE(Gacha(1).is_null());
    const Json press = Press(first, 1, Token());
    // Not through the ordinary endpoint.
    EXPECT_EQ(Code("gacha/gacha", press), 600);
    // The refusal above did not use up the token, so the very same press works here.
    const Json answer = Ok("tutorial/updatestep/4", press);
    EXPECT_EQ(answer.at("gachaItems").size(), 10u);
    EXPECT_EQ(answer.at("jewel"), 50);
    EXPECT_EQ(Ok("tutorial").at("step"), 4);
    EXPECT_TRUE(Gacha(9).is_null());
    EXPECT_FALSE(Gacha(1).is_null());
}

} // namespace
} // namespace drevan::sandbox
