/*
 * Runs start-up, login and sign-up as chains of asynchronous calls and reports how they ended
 * through the caller's callback. Each call from `login_steps.h` has its code judged by
 * `JudgeStartup` or `ProcessResult`; `Then` ends the chain with the failure or queues the
 * following step through `After`. The service behind `State` holds the queued steps, the running
 * flags and the findings of earlier calls, so these outlast a single chain. `Initialize` wipes
 * them and has to come before the first sequence.
 */
#include "api/login/login.h"

#include "api/boot_info.h"
#include "api/login/account_calls.h"
#include "api/login/login_steps.h"
#include "api/revisions.h"
#include "api/time/time_manager.h"
#include "data/run/version_info.h"
#include "data/save/save_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace drevan::QvApi {
namespace {

using enum ResponseCode;
using Result = BootLoginResultCode;

// Despite the name it also carries the good endings: `complete` passes `Ok` or `Signup_required`
// in the same type, so that `Ending` serves both ways.
struct Failure {
    Result result;
    std::vector<std::string> messages = {};
};

/// How one call of a sequence ends: well, or with the failure of the whole sequence.
using Next = Callback<void(std::optional<Failure> failure)>;

struct Sequences : Service {
    /// Steps of sequences that wait for their frame.
    std::vector<RoutineHandle> waiting;
    bool loginRunning = false;
    bool signupRunning = false;
    bool startupCalled = false;
    /// The server had no account for this device at the last authorisation.
    bool needSignup = false;
};

Sequences& State() {
    return GetService<Sequences>();
}

Routine RunAfter(Wait wait, Callback<void()> step) {
    co_await wait;
    step();
}

// Runs `step` once `wait` is over and keeps the handle, so that `Initialize` can stop it before
// then. Handles of finished steps are dropped on each call, which keeps the list from growing.
void After(Wait wait, Callback<void()> step) {
    const RoutineHandle handle = StartFreeRoutine(RunAfter(std::move(wait), std::move(step)));
    std::erase_if(State().waiting, [](const RoutineHandle& other) { return !other.running(); });
    State().waiting.push_back(handle);
}

/// A failure ends the sequence at once; after a success it goes on in the next frame.
Next Then(Callback<void()> step, Callback<void(const Failure&)> fail) {
    return [=](std::optional<Failure> failure) { failure ? fail(*failure) : After(NextFrame(), step); };
}

template <class Info>
std::vector<std::string> MessageIn(const std::string& info, std::string Info::* member) {
    const auto record = TryFromJson<Info>(info);
    return record ? std::vector{*record.*member} : std::vector<std::string>();
}

std::optional<Failure> JudgeStartup(ResponseCode code, const std::string& info) {
    switch (code) {
    case SUCCESS: return std::nullopt;
    case PROTOCOL_ERROR: return Failure{Result::ProtocolError};
    case BASE_INVALID_VERSION: return Failure{Result::Update_app, MessageIn(info, &ErrorInfo_store::store)};
    case MAINTE_ALL: return Failure{Result::Maintenance, MessageIn(info, &ErrorInfo_maintenance::message)};
    default: return Failure{Result::Error};
    }
}

/// Judges the code of an authorisation or of a step of the sign-up.
std::optional<Failure> ProcessResult(ResponseCode code) {
    switch (code) {
    case SUCCESS: return std::nullopt;
    // With a uuid at hand, an unknown account counts as one that moved to another device. With
    // none, the chain goes on as after a success, and `Boot_Login` ends with `Signup_required`.
    case BASE_ACCOUNT_NOT_FOUND:
        if (!AuthInfo().uuid.empty()) {
            return Failure{Result::InheritedUUID};
        }
        [[fallthrough]];
    case BASE_USER_ID_UUID_MISMATCH: State().needSignup = true; return std::nullopt;
    case BASE_INHERITED_UUID: return Failure{Result::InheritedUUID};
    case FAILURE: return Failure{Result::Error};
    case BASE_ACCOUNT_STOP: return Failure{Result::AppPause, {"このアカウントは停止または削除されています"}};
    case BASE_INVALID_VERSION: return Failure{Result::Update_app, {"バージョンアップ"}};
    case MAINTE_ALL: return Failure{Result::Maintenance, {"メンテナンス"}};
    case MAINTE_SIGNUP: return Failure{Result::Maintenance_Registration, {"新規登録一時停止中"}};
    default: return Failure{Result::Error, {"予期しないエラー"}};
    }
}

void LoginStartupPhase(const StartupReceiver& startupResponse, const Next& next) {
    // One success lasts until `Initialize`, so a later sequence makes no second call and its
    // receiver hears nothing.
    if (State().startupCalled) {
        return next(std::nullopt);
    }
    BootAppStartup(startupResponse, [next](ResponseCode code, const std::string& info) {
        State().startupCalled |= code == SUCCESS;
        next(JudgeStartup(code, info));
    });
}

void LoginAuthPhase(const Next& next) {
    // Lowered before the call, so that the verdict of an earlier login does not outlive the
    // sign-up that followed it.
    State().needSignup = false;
    BootAppAuthorize([next](ResponseCode code) { next(ProcessResult(code)); });
}

/// Ends a sequence, whose flag is lowered first so that the callback may start another.
Callback<void(const Failure&)> Ending(bool Sequences::* running, const BootCallback& callback) {
    return [=](const Failure& outcome) {
        State().*running = false;
        callback(outcome.result, outcome.messages);
    };
}

} // namespace

void Initialize() {
    Sequences& sequences = State();
    for (const RoutineHandle& step : std::exchange(sequences.waiting, {})) {
        step.Stop();
    }
    // A sequence that the gateway ended with a dialog never called back, so its running flag stays
    // up until this line.
    sequences.loginRunning = sequences.signupRunning = sequences.startupCalled = sequences.needSignup = false;
    BootInfo::Get().Reset();
    const auto version = VersionInfo::Load();
    // Goes before the start-up call, whose request reads the version when it is built.
    SetAPP_Ver(version ? version->Version : "");
    ResetUpdateRevision();
    ResetGateway();
    SaveData::Get().CheckVersion();
}

void Boot_Startup(StartupReceiver startupResponse, BootCallback onBootStartup) {
    After(EndOfFrame(), [=] {
        // The flag is taken at the end of the frame, not at the call: of two start-ups asked for
        // in one frame, the second gets `Error`. It is answered directly and not through `end`,
        // which would lower the flag of the first.
        if (std::exchange(State().loginRunning, true)) {
            return onBootStartup(Result::Error, {});
        }
        const auto end = Ending(&Sequences::loginRunning, onBootStartup);
        const auto complete = [end] {
            BootInfo::Get().misc.isStartup = true;
            end({Result::Ok});
        };
        LoginStartupPhase(startupResponse, Then(complete, end));
    });
}

void Boot_Login(BootCallback onBootCheck) {
    const auto end = Ending(&Sequences::loginRunning, onBootCheck);
    const auto complete = [end] {
        BootInfo::Get().misc.isStartup = true;
        BootInfo::Get().bootTime = TimeManager::GetNowAppTime();
        end({State().needSignup ? Result::Signup_required : Result::Ok});
    };
    // A player already logged in skips the call but still passes through `next`, so `complete`
    // runs a frame later in both cases.
    const auto authorize = [next = Then(complete, end)] {
        BootInfo::Get().misc.isLoggedIn ? next(std::nullopt) : LoginAuthPhase(next);
    };
    After(EndOfFrame(), [=] {
        State().loginRunning = true;
        BootInfo::Get().misc.isStartup ? authorize() : LoginStartupPhase({}, Then(authorize, end));
    });
}

void Request_UserNameValidate(const std::string& name, Callback<void(bool, const std::string&, ResponseCode)> onCheck) {
    if (name.empty()) {
        return onCheck(false, name, FAILURE);
    }
    Call_login_signup_namecheck(name, [=](ResponseCode code, auto response) {
        if (code != SUCCESS) {
            return onCheck(false, name, code);
        }
        AuthInfo().userName = response->name;
        onCheck(true, response->name, SUCCESS);
    });
}

void Boot_SignupAsNewUser(const std::string& name, BootCallback onSignup) {
    if (std::exchange(State().signupRunning, true)) {
        return onSignup(Result::Error, {});
    }
    const auto end = Ending(&Sequences::signupRunning, onSignup);
    const auto complete = [end] {
        // A server that does not know the account it has just made has not signed the player up.
        end({BootInfo::Get().misc.isLoggedIn ? Result::Ok : Result::Error});
    };
    // The chain is built from its end backwards: after the sign-up comes `LoginAuthPhase`, then
    // `complete`. The authorisation has to wait for the sign-up, which puts the new uuid and user
    // id into `AuthInfo`.
    const Next authorize = Then([=] { LoginAuthPhase(Then(complete, end)); }, end);
    BootAppSignupCreateToken([=](ResponseCode tokenCode, const std::string& token) {
        // Copies `name` and `token`, because the step runs in a later frame, when the caller's
        // strings may be gone.
        const auto signUp = [=] {
            BootAppSignupAsNewUser(name, token, [=](ResponseCode code) { authorize(ProcessResult(code)); });
        };
        Then(signUp, end)(ProcessResult(tokenCode));
    });
}

bool NowOnLoginSequence() {
    // Goes by the screen in the scene, not by the running flags.
    return bool(Scenes::FindObject("TitleLoginScreen"));
}

} // namespace drevan::QvApi
