/*
 * Watches, frame by frame, when the veil of the API indicator is active. The tests either make
 * real calls to the sandbox server or send the request and response events by hand, and then look
 * at the veil object.
 */
#include "api/api_run_manager.h"
#include "api/api_test.h"
#include "api/gateway.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"

namespace drevan {
namespace {

class Indicator : public ApiTest {
protected:
    /// Makes a call and tells, frame by frame until it is over, whether the veil is up.
    std::string VeilDuringCall() {
        QvApi::ApiGateway<QvApiResponseBase>("player/getdata", QvApiRequestBase(), {});
        std::string frames;
        // V marks a veil that is up during the call, v one still up after it, and a dot one that
        // is down. Counting four quiet steps leaves three marks after the call: "vv." when the
        // veil lingers for two frames.
        for (int after = 0; after < 4; after += QvApi::IsStable()) {
            frames += !veil->active() ? '.' : QvApi::IsStable() ? 'v' : 'V';
            engine.Step();
        }
        // The leading Vs are dropped, so the length of the call does not matter; a gap during it
        // would still show as a dot.
        return frames.substr(frames.find_first_not_of('V'));
    }

    Ref<SceneObject> root = Resources::Load<ObjectTemplate>("api/indicator")->Instantiate();
    Ref<SceneObject> veil = root->FindInTree("veil");
};

TEST_F(Indicator, StaysUpThroughARenewalAndForTwoFramesMore) {
    EXPECT_FALSE(veil->active());
    SignIn();
    server.Command("expire");
    EXPECT_EQ(VeilDuringCall(), "vv.");
}

TEST_F(Indicator, ComesDownHoweverACallEnds) {
    SignIn();
    server.Command("drop player/getdata");
    EXPECT_EQ(VeilDuringCall(), "vv.");
    server.Command("expire");
    server.Command("fail login/auth 102");
    EXPECT_EQ(VeilDuringCall(), "vv.");

    QvApi::ApiGateway<QvApiResponseBase>("player/getdata", QvApiRequestBase(), {});
    QvApi::Initialize();
    Settle();
    EXPECT_FALSE(veil->active());
}

TEST_F(Indicator, ANewCallCancelsThePendingHideAndTheWaitForItIsBounded) {
    QvApi::QvNotify_ResponseEvent("first", ResponseCode::SUCCESS);
    QvApi::QvNotify_ResponseEvent("again", ResponseCode::SUCCESS);
    QvApi::QvNotify_RequestEvent("second");
    const RoutineHandle wait = StartFreeRoutine(ApiRunManager::Instance().WaitForIndicatorOff());
    // "second" is never answered, so the veil stays up while the wait gives up within 11 frames.
    engine.StepFrames(11);
    EXPECT_TRUE(veil->active());
    EXPECT_FALSE(wait.running());
}

TEST_F(Indicator, HearsNothingWhileInactiveOrOnceDestroyed) {
    root->SetActive(false);
    QvApi::QvNotify_RequestEvent("unheard");
    EXPECT_FALSE(veil->active());
    root->SetActive(true);
    QvApi::QvNotify_RequestEvent("heard");
    EXPECT_TRUE(veil->active());
    DestroyNow(root);
    // Nothing is compared here; the event must simply not reach the destroyed object.
    QvApi::QvNotify_RequestEvent("too late");
}

} // namespace
} // namespace drevan
