/*
 * Runs a social login and turns its result into one of three callbacks. LoginOperation stores the
 * callbacks and calls Login, which hands HandleResult to the service; a success is copied into the
 * members before the caller hears of it. The static methods ask the service itself, so they need
 * no component.
 */
#include "shell/services/facebook_manager.h"

#include "engine/core/json.h"
#include "engine/device/services/social_login.h"

namespace drevan {

/// The raw result of a successful login.
struct SocialSession {
    // The schema below uses these member names as the keys of the raw result, so renaming one
    // changes what is read.
    std::string user_id;
    std::string access_token;
    std::string expiration_timestamp;
    RECORD(SocialSession);
};

SCHEMA(SocialSession, FIELDS(user_id, access_token, expiration_timestamp));
SCHEMA(FacebookManager);

void FacebookManager::Initialize() {
    SocialLogin::Get().Start();
}

bool FacebookManager::IsInitialized() {
    return SocialLogin::Get().started();
}

bool FacebookManager::IsLoggedIn() {
    return SocialLogin::Get().loggedIn();
}

void FacebookManager::LoginOperation(Callback<void()> onsuccess, Callback<void()> onfailed, Callback<void()> oncancel) {
    // A new call replaces the callbacks of the one before. Login called directly uses those stored
    // last.
    onLoginSuccessCallback = std::move(onsuccess);
    onLoginFailedCallback = std::move(onfailed);
    onLoginCancelCallback = std::move(oncancel);
    Login();
}

void FacebookManager::Login() {
    // An open session is ended first, so the login starts afresh.
    if (IsLoggedIn()) {
        Logout();
    }
    SocialLogin::Get().LogIn(Bind(&FacebookManager::HandleResult));
}

void FacebookManager::Logout() {
    SocialLogin::Get().LogOut();
}

void FacebookManager::HandleResult(const SocialLoginResult& result) {
    // An error outranks a cancellation: a result with both goes on to the failure branch.
    if (result.error.empty() && result.cancelled) {
        onLoginCancelCallback();
        return;
    }
    const auto session = TryFromJson<SocialSession>(result.raw);
    // A login counts as failed on an error, on a raw result that does not parse, or without a user
    // id. The values of the last success then stay in place.
    if (!result.error.empty() || !session || session->user_id.empty()) {
        onLoginFailedCallback();
        return;
    }
    // These are set before the callback, so that it can already read them through the getters.
    _userId = session->user_id;
    _accessToken = session->access_token;
    _expirationTime = session->expiration_timestamp;
    onLoginSuccessCallback();
}

} // namespace drevan
