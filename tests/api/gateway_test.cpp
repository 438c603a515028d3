/*
 * Drives single calls through the API gateway against the sandbox server and checks what the
 * caller, the player and the server each get to see. Most tests go through CallAfter, which gives
 * the server an order such as "fail player/getdata 206", makes one call, settles, and returns the
 * codes that reached the callback. An empty list therefore means that the callback never ran,
 * while Shown tells which dialog came up. The fixture signs in first, so each test begins with a
 * login done and its calls cleared from the server's log.
 */
#include "api/gateway.h"

#include <gmock/gmock.h>

#include "api/api_test.h"
#include "api/revisions.h"
#include "api/time/time_manager.h"
#include "api/user_auth_info.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http.h"

namespace drevan {
namespace {

using enum ResponseCode;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Transport = ApiAdapter::InternalResultCode;

constexpr QvApi::Endpoint<QvApiRequestBase, QvApiResponseBase> Call_data{"/player/getdata"};

class Gateway : public ApiTest {
protected:
    Gateway() { SignIn(); }

    void Start() {
        Call_data({}, [this](ResponseCode code, auto) { codes.push_back(code); });
    }

    /// What one call reports, after that order to the server.
    std::vector<ResponseCode> CallAfter(const std::string& order) {
        server.Command(order);
        // Only codes and dialogs start afresh; notices and actions add up over several calls in a
        // test.
        codes.clear();
        game.dialogs.clear();
        Start();
        Settle();
        return codes;
    }

    // Anything but exactly one dialog gives a text that matches no expected message, so a missing
    // or doubled dialog fails too.
    std::string Shown() const { return game.dialogs.size() == 1 ? game.dialogs[0].message : "(not one dialog)"; }

    std::vector<ResponseCode> codes;
};

TEST_F(Gateway, ServesOneCallAtATimeButTheNextMayStartFromTheCallback) {
    bool succeeded = false;
    Call_data({}, [&](bool success, auto) {
        succeeded = success;
        // The first call counts as over by the time its callback runs, so this one is accepted.
        Start();
    });
    EXPECT_FALSE(QvApi::IsStable());
    // This call overlaps the first: it is refused with code 99, never reports to codes and never
    // reaches the server, which counts two calls, not three.
    Start();
    EXPECT_THAT(Shown(), HasSubstr("00099"));
    Settle();
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(codes, ElementsAre(SUCCESS));
    server.Command("count player/getdata=0 2");
}

TEST_F(Gateway, AFailureInTransportShowsTheNetworkDialogAndNeverCallsBack) {
    // Status 408 goes with an exchange that never completed; 200 remains where an answer arrived
    // but could not be used.
    const struct {
        const char* order;
        Transport outcome;
        int status;
        const char* logged;
    } cases[] = {
        {"http player/getdata 500", Transport::Error, 500, "HTTP status 500"},
        {"http player/getdata 404", Transport::Error, 404, "HTTP status 404"},
        {"drop player/getdata", Transport::Error, 408, "cut short"},
        {"cut player/getdata", Transport::Error, 408, "cut short"},
        {"garbage player/getdata", Transport::DeserializeError, 200, "a page of"},
        {"reply player/getdata", Transport::DeserializeError, 200, "the answer is empty"},
        {R"(reply player/getdata {"res":"0"})", Transport::ProtocolError_Plain, 200, "plain answer"},
        {R"(patch player/getdata {"serverUtcTime":[1]})", Transport::DeserializeError, 200, "cannot be read"},
        {"stop", Transport::Error, 408, "no connection"},
    };
    std::vector<std::string> logged;
    const Log::Sink outer = Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) {
            logged.emplace_back(message);
        }
    });
    for (const auto& each : cases) {
        SCOPED_TRACE(each.order);
        logged.clear();
        const float started = Clock::unscaledTime();
        EXPECT_THAT(CallAfter(each.order), IsEmpty());
        EXPECT_EQ(Shown(), Localize("ER_CNT_TXT_01"));
        EXPECT_EQ(QvApi::GetlastErrorCode(), each.outcome);
        EXPECT_EQ(ApiAdapter::GetLastHttpStatus(), each.status);
        EXPECT_THAT(logged, Contains(AllOf(HasSubstr("player/getdata: "), HasSubstr(each.logged))));
        // Waiting would not mend any of these, so the dialog comes at once.
        EXPECT_LT(Clock::unscaledTime() - started, 1.0F);
    }
    // The sink refers to a local vector, so the outer one must be back before the test returns.
    Log::SetSink(outer);
    EXPECT_THAT(CallAfter("start"), ElementsAre(SUCCESS));
}

TEST_F(Gateway, GivesUpOnASilentServerAfterThirtySeconds) {
    Http::SetPatience(0.05);
    server.Command("stall player/getdata");
    Start();
    // At 60 frames a second this is 29 seconds, just short of the limit; the next 120 frames carry
    // it to 31.
    engine.StepFrames(29 * 60);
    EXPECT_FALSE(QvApi::IsStable());
    engine.StepFrames(2 * 60);
    EXPECT_TRUE(QvApi::IsStable());
    EXPECT_EQ(Shown(), Localize("ER_CNT_TXT_01"));
}

TEST_F(Gateway, AnAnswerWithoutAUsableCodeIsAFailure) {
    for (const char* order : {"reply player/getdata AAAA", R"(patch player/getdata {"res":"fine"})",
                              R"(patch player/getdata {"res":null})"}) {
        // Unlike a failure in transport, this one does reach the callback, as FAILURE with code 1.
        EXPECT_THAT(CallAfter(order), ElementsAre(FAILURE)) << order;
        EXPECT_THAT(Shown(), HasSubstr("00001"));
    }
}

TEST_F(Gateway, TakesTheClockAndTheNoticeOnlyFromAnswersThatHaveThem) {
    game.notices.clear();
    CallAfter(R"(patch player/getdata {"serverUtcTime":1000,"updateNotice":{"presentBoxCount":3}})");
    CallAfter(R"(patch player/getdata {"serverUtcTime":0,"updateNotice":null})");
    EXPECT_EQ(TimeManager::GetLastApiTime(), 1000);
    CallAfter(R"(patch player/getdata {"res":"700"})");
    ASSERT_EQ(game.notices.size(), 1u);
    EXPECT_EQ(game.notices[0].presentBoxCount, 3);
}

TEST_F(Gateway, TellsOnlyTheMaintenanceOfAFeatureWithTheServersWords) {
    EXPECT_THAT(CallAfter("fail player/getdata 698 Back at six"), ElementsAre(GACHA_MAINTE));
    EXPECT_EQ(Shown(), "Back at six");
    CallAfter("fail player/getdata 206");
    EXPECT_EQ(Shown(), Localize("ER_TXT_088"));
    CallAfter("fail player/getdata 202 Back at six");
    // 202 shows its own text although the server sent words with it, where 698 passed them on.
    EXPECT_EQ(Shown(), Localize("ER_TXT_051"));
    EXPECT_THAT(CallAfter("fail player/getdata 100"), ElementsAre(BASE_ACCOUNT_NOT_FOUND));
    EXPECT_THAT(game.dialogs, IsEmpty());
}

TEST_F(Gateway, ARevisionThatIsNoNumberLeavesTheOneKnown) {
    const ApiAdapter::GameDataVersionInfo known = ApiAdapter::GameDataVersions();
    // Each order spoils one header with a value that is not a whole number; the call still
    // succeeds and both revisions stay as they were.
    for (const char* order : {"header player/getdata masterVersion soon", "header player/getdata assetVersion 2.5",
                              "header player/getdata ASSETVERSION -"}) {
        EXPECT_THAT(CallAfter(order), ElementsAre(SUCCESS)) << order;
        EXPECT_EQ(ApiAdapter::GameDataVersions().masterVersion, known.masterVersion) << order;
        EXPECT_EQ(ApiAdapter::GameDataVersions().assetVersion, known.assetVersion) << order;
    }
    CallAfter("header player/getdata masterVersion 99");
    EXPECT_EQ(ApiAdapter::GameDataVersions().masterVersion, 99);
}

TEST_F(Gateway, RenewsAnExpiredKeySilently) {
    EXPECT_THAT(CallAfter("expire"), ElementsAre(SUCCESS));
    EXPECT_THAT(game.dialogs, IsEmpty());
    // One call from outside makes three to the server: the refusal with 102, a new login/auth, and
    // the same request again.
    EXPECT_EQ(server.Command("log"), "player/getdata=102\nlogin/auth=0\nplayer/getdata=0\n");
}

TEST_F(Gateway, StopsRenewingAKeyThatNeverServes) {
    EXPECT_THAT(CallAfter("fail player/getdata 102 always"), ElementsAre(BASE_ACCESS_KEY_DISABLE));
    // Three renewals are tried before 102 is given to the callback.
    server.Command("count login/auth 3");
    EXPECT_EQ(Shown(), Localize("ER_CNT_TXT_01"));
}

TEST_F(Gateway, AFailedRenewalLeadsToTheTitle) {
    EXPECT_THAT(CallAfter("move"), IsEmpty());
    EXPECT_EQ(game.actions, "title");
}

TEST_F(Gateway, ANewRevisionWaitsForTheEndOfABattleAndOfTheTutorial) {
    for (const char* scene : {"BattleMain", "SceneBg0001", "Result", "Title"}) {
        EnterEmptyScene(scene);
        // The revision changes in the first scene only; "log" just reads the server's log, so the
        // other scenes are tested with that same revision still pending.
        EXPECT_THAT(CallAfter(scene == std::string("BattleMain") ? "revision master" : "log"), ElementsAre(SUCCESS));
    }
    EnterEmptyScene("Home");
    game.tutorialState.isUser = true;
    EXPECT_THAT(CallAfter("log"), ElementsAre(SUCCESS));
    game.tutorialState.isUser = false;
    EXPECT_TRUE(QvApi::CheckUpdateRevision());
    EXPECT_THAT(CallAfter("log"), ElementsAre(UPDATE_REVISION));
    EXPECT_EQ(Shown(), Localize("TI_UPDATE_01"));

    // Starting over with a fresh login takes the new revision in, so the same call succeeds until
    // the next one is announced.
    QvApi::Initialize();
    Run(QvApi::Boot_Login);
    EXPECT_THAT(CallAfter("log"), ElementsAre(SUCCESS));
    EXPECT_THAT(CallAfter("revision asset"), ElementsAre(UPDATE_REVISION));
}

} // namespace
} // namespace drevan
