/*
 * Runs the boot sequences (start-up, login, sign-up) and the smaller login calls against the
 * sandbox server, beginning in the title scene. Run returns the result a sequence reports, or none
 * when a dialog takes over instead. Orders to the server arrange its coming answers, and its log,
 * the saved ids and the recorded dialogs show what happened. QvApi::Initialize drops the session
 * but not the saved ids, so calling it between two sequences makes the second start from what the
 * device has stored.
 */
#include <gmock/gmock.h>

#include "api/addresses.h"
#include "api/api_test.h"
#include "api/boot_info.h"
#include "api/login/account_calls.h"
#include "api/login/gdpr_manager.h"
#include "api/login/startup_calls.h"
#include "data/save/local_saved_objects.h"
#include "data/save/save_data.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace drevan {
namespace {

using enum BootLoginResultCode;
using testing::ElementsAre;
using testing::IsEmpty;

class Login : public ApiTest {
protected:
    Login() { EnterEmptyScene("Title"); }

    std::optional<Outcome> Startup() {
        return Run([this](QvApi::BootCallback end) { QvApi::Boot_Startup([this](auto) { ++received; }, end); });
    }

    std::optional<Outcome> SignUp() {
        return Run([](QvApi::BootCallback end) { QvApi::Boot_SignupAsNewUser("Wren", end); });
    }

    int received = 0;
};

TEST_F(Login, ANewDeviceSignsUpAndIsKnownAfterwards) {
    EXPECT_EQ(Startup().value().result, Ok);
    EXPECT_TRUE(BootInfo::Get().misc.cleanBoot);
    EXPECT_EQ(QvApi::AuthInfo().userId, "0");
    EXPECT_EQ(BootInfo::Get().assetbundleUrl, server.url() + "assets");
    // The device holds no account yet, so login asks for a sign-up; the server notes the attempt
    // as login/auth=100.
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, Signup_required);

    std::vector<std::string> verdicts;
    for (const char* name : {"", "admin", " Wren "}) {
        QvApi::Request_UserNameValidate(name, [&](bool accepted, const std::string& checked, ResponseCode code) {
            verdicts.push_back(Format("{0} [{1}] {2}", accepted, checked, static_cast<int>(code)));
        });
        Settle();
    }
    // The accepted name comes back trimmed. The empty one is refused with code 1, "admin" with
    // 301.
    EXPECT_THAT(verdicts, ElementsAre("False [] 1", "False [admin] 301", "True [Wren] 0"));

    EXPECT_EQ(SignUp().value().result, Ok);
    server.Command("saw login/startup login/auth=100 login/signup/createtoken login/signup login/auth=0");
    const std::string userId = QvApi::AuthInfo().userId;
    EXPECT_EQ(server.Command("get id"), userId);

    server.Command("log clear");
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, Ok);
    // A login that is already done reports Ok without a single call.
    EXPECT_EQ(server.Command("log"), "");

    // From here the login has to rely on the ids that the sign-up saved.
    QvApi::Initialize();
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, Ok);
    EXPECT_FALSE(BootInfo::Get().misc.cleanBoot);
    EXPECT_EQ(QvApi::AuthInfo().userId, userId);
    EXPECT_THAT(game.dialogs, IsEmpty());
}

TEST_F(Login, ReportsWhyItFailed) {
    const auto account = SignIn();
    const struct {
        const char* order;
        BootLoginResultCode result;
        std::vector<std::string> messages = {};
    } cases[] = {
        {"fail login/startup 200 Back at six", Maintenance, {"Back at six"}},
        {"fail login/startup 103 https://example.org/", Update_app, {"https://example.org/"}},
        {"fail login/startup 103", Update_app},
        {"fail login/startup 5", ProtocolError},
        {"fail login/startup 1", Error},
        {"fail login/auth 100", InheritedUUID},
        {"fail login/auth 105", InheritedUUID},
        {"fail login/auth 102", Error},
        {"fail login/auth 101", AppPause, {"このアカウントは停止または削除されています"}},
        {"fail login/auth 200", Maintenance, {"メンテナンス"}},
        {"fail login/auth 103", Update_app, {"バージョンアップ"}},
        {"fail login/auth 4242", Error, {"予期しないエラー"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.order);
        // Without this the client could still be started up or logged in, and the sequence would
        // skip the call that the order targets.
        QvApi::Initialize();
        server.Command(each.order);
        const Outcome outcome = Run(QvApi::Boot_Login).value();
        EXPECT_EQ(outcome.result, each.result);
        EXPECT_EQ(outcome.messages, each.messages);
        // None of these failures may cost the player the stored account, unlike code 104 in the
        // next test.
        EXPECT_EQ(LocalSavedObjects::RetrieveUuid(), account.uuid);
    }
}

TEST_F(Login, AMismatchedIdErasesTheSaveAndAsksForASignUp) {
    const auto account = SignIn();
    QvApi::Initialize();
    server.Command("fail login/auth 104");
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, Signup_required);
    EXPECT_THAT(game.dialogs.at(0).message, testing::HasSubstr(account.userId));
    EXPECT_EQ(LocalSavedObjects::RetrieveUuid(), "");
}

TEST_F(Login, OnceStartedUpMaintenanceIsTheDialogsBusiness) {
    Startup();
    server.Command("maintenance");
    // Boot_Login never reports here; the dialog's button leads back to the title instead.
    EXPECT_FALSE(Run(QvApi::Boot_Login));
    game.dialogs.at(0).onButton();
    EXPECT_EQ(game.actions, "fade title");
}

TEST_F(Login, FollowsANewBaseAddressButNotForEver) {
    const std::string other = ReplaceAll(server.url(), "127.0.0.1", "localhost");
    const auto pointAt = [&](const std::string& url) {
        // The address goes out without its final slash, and GetBaseUrl is expected to give it back
        // with one.
        server.Command(R"(patch login/startup {"baseUrl":")" + url.substr(0, url.size() - 1) + "\"}");
    };
    pointAt(other);
    // The first answer sends the client to the other address; the second, from there, names the
    // address already in use and ends the search. Two start-up calls are made, but the caller
    // receives one answer.
    pointAt(other);
    EXPECT_EQ(Startup().value().result, Ok);
    EXPECT_EQ(QvApi::GetBaseUrl(), other);
    EXPECT_EQ(received, 1);
    server.Command("count login/startup 2");

    QvApi::Initialize();
    // Neighbouring answers name different addresses, so the client is sent to and fro until it
    // gives up with Error, and received stays at 1.
    for (int i = 0; i < 10; ++i) {
        pointAt(i % 2 ? other : server.url());
    }
    EXPECT_EQ(Startup().value().result, Error);
    EXPECT_EQ(received, 1);
}

TEST_F(Login, ASecondSequenceFailsAndLeavesTheFirstAlone) {
    std::vector<BootLoginResultCode> results;
    const auto note = [&](BootLoginResultCode result, auto) { results.push_back(result); };
    QvApi::Boot_Startup({}, note);
    QvApi::Boot_Startup({}, note);
    Settle();
    QvApi::Boot_SignupAsNewUser("Wren", note);
    QvApi::Boot_SignupAsNewUser("Twin", note);
    Settle();
    // The refused sequence reports first, while the running one goes on to Ok; the name on the
    // server is therefore Wren, not Twin.
    EXPECT_THAT(results, ElementsAre(Error, Ok, Error, Ok));
    server.Command("expect name Wren");
}

TEST_F(Login, InitializeSilencesASequenceAtEveryPoint) {
    // Each round lets the login run one frame longer before it is cut off: 0 frames, then 1, then
    // 2, until a round in which it ends by itself. The limit of 60 stops a login that never ends.
    for (int frames = 0, ended = 0; ended == 0; ++frames) {
        QvApi::Boot_Login([&](auto, auto) { ++ended; });
        engine.StepFrames(frames);
        // Taken before Initialize, so an end reached in time is allowed and only a later callback
        // fails the test.
        const int endedBefore = ended;
        QvApi::Initialize();
        EXPECT_TRUE(QvApi::IsStable());
        engine.StepFrames(20);
        ASSERT_EQ(ended, endedBefore) << frames;
        ASSERT_FALSE(BootInfo::Get().misc.isStartup) << frames;
        ASSERT_LT(frames, 60);
    }
}

TEST_F(Login, ASignUpStopsAtItsFirstFailure) {
    Startup();
    server.Command("fail login/signup/createtoken 201");
    EXPECT_EQ(SignUp().value().result, Maintenance_Registration);
    // The token was refused, so the sign-up call itself was never made.
    server.Command("count login/signup 0");

    // The account that was made stays on the device.
    server.Command("fail login/auth 1");
    EXPECT_EQ(SignUp().value().result, Error);
    QvApi::Initialize();
    EXPECT_EQ(Run(QvApi::Boot_Login).value().result, Ok);
}

TEST_F(Login, ANoticeComesUntilItIsReadUnlessItCannotBeClosed) {
    server.Command("notice Tide The quay is flooded.");
    server.Command("notice blocking Closed Come back later.");
    std::vector<Notification> notices;
    const auto startUp = [&](QvApi::BootCallback end) {
        QvApi::Initialize();
        QvApi::Boot_Startup([&](auto response) { notices = response->notificationList; }, end);
    };
    Run(startUp);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].body, "The quay is flooded.");
    // Both are reported as read, yet the next start-up still brings the blocking one, with no
    // button and a readCount of 1.
    for (const Notification& notice : notices) {
        QvApi::Call_login_readnotification(Request_login_readnotification(notice));
        Settle();
    }
    Run(startUp);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0].button);
    EXPECT_EQ(notices[0].readCount, 1);
}

TEST_F(Login, ReadAgreementsLeaveTheListEvenWithoutACallbackKeyAndAFailureLeavesItWhole) {
    SignIn();
    server.Command("consent 3");
    using GDPR = GDPRManager::GDPR;
    Response_login_startup startup;
    startup.gdprInfo.emplace().gdprAgreementList =
        std::vector<GDPR>{{.category = 1, .agreementNo = 1, .callbackParam = "statistics"},
                          {.category = 2, .agreementNo = 1},
                          {.category = 3, .agreementNo = 1, .callbackParam = "notices"}};
    const auto manager = GDPRManager::Create(startup);
    ASSERT_TRUE(manager);
    // Two of the three agreements are answered: the first has a callback key, the second has none.
    // Category 3 is not among them and must stay in the list.
    const std::vector<GDPRManager::Answer> shown = {{manager->GetGDPR()[0], true}, {manager->GetGDPR()[1], false}};
    std::string ends;
    const auto read = [&] {
        manager->RequestReadGDPRAgreement(shown, [&] { ends += "success "; }, [&] { ends += "error "; });
        Settle();
    };

    server.Command("fail login/readgdpragreement 1");
    read();
    EXPECT_EQ(ends, "error ");
    EXPECT_EQ(manager->GetGDPR().size(), 3u);
    // True means the agreement is still to be read: the failed call has marked nothing.
    EXPECT_TRUE(SaveData::Get().IsUpdateGDPR({1, 1}));

    read();
    EXPECT_EQ(ends, "error success ");
    ASSERT_EQ(manager->GetGDPR().size(), 1u);
    EXPECT_EQ(manager->GetGDPR()[0].category, 3);
    // Only the one with a key is marked as read in the slot; the other is offered again at the next start-up.
    EXPECT_FALSE(SaveData::Get().IsUpdateGDPR({1, 1}));
    EXPECT_TRUE(SaveData::Get().IsUpdateGDPR({2, 1}));
}

TEST_F(Login, TheSmallCallsReachTheirEndpoints) {
    SignIn();
    server.Command("consent 1");
    std::vector<std::string> names;
    for (const char* name : {"admin", "Pim"}) {
        QvApi::Call_player_namechange(name, [&](ResponseCode code, auto response) {
            names.push_back(code == ResponseCode::SUCCESS ? response->name : "refused");
        });
        // The client serves one call at a time, so each has to settle before the next starts.
        Settle();
    }
    // A refused name calls back too, so that the name's page can say so.
    EXPECT_THAT(names, ElementsAre("refused", "Pim"));

    QvApi::Call_is_maintenance({});
    Settle();
    Request_login_read_gdpragreement read;
    read.readGdprAgreementsJson = R"([{"category":1,"agreementNo":1}])";
    QvApi::Call_login_read_gdpragreement(read);
    Settle();
    server.Command("saw login/startup/ismaintenance=0 login/readgdpragreement=0");
}

} // namespace
} // namespace drevan
