/*
 * Plays the part of a login service: `LogIn` settles its result at the call, then an empty job
 * delivers it later.
 */
#include "engine/device/services/social_login.h"

#include "engine/core/clock.h"
#include "engine/core/crypto.h"
#include "engine/core/jobs.h"
#include "engine/storage/settings.h"

#include <nlohmann/json.hpp>

namespace drevan {
namespace {

// 60 days, or 5,184,000 seconds.
constexpr int64_t kTokenSeconds = 60 * 24 * 3600;

SocialLoginResult LocalIdentity() {
    // The user stays the same between logins while the access token is new each time.
    const nlohmann::json identity = {
        {"user_id", Settings::Get("social.localUser")},
        {"access_token", NewGuid()},
        {"expiration_timestamp", std::to_string(static_cast<int64_t>(Clock::unixTime()) + kTokenSeconds)},
    };
    return {.raw = identity.dump()};
}

} // namespace

SocialLogin& SocialLogin::Get() {
    return GetService<LocalSocialLogin>();
}

void LocalSocialLogin::LogIn(Callback<void(const SocialLoginResult&)> answer) {
    // The start is checked first, so a refused login leaves `nextResult` for a later one. The
    // exchange clears it, so it serves one login.
    const SocialLoginResult result = !_started    ? SocialLoginResult{.error = "The login service is not started"}
                                     : nextResult ? *std::exchange(nextResult, std::nullopt)
                                                  : LocalIdentity();
    RunJob([] {})->Then([result, answer] {
        // Set before the answer runs, so the callback already sees the new state.
        GetService<LocalSocialLogin>()._loggedIn = result.error.empty() && !result.cancelled && !result.raw.empty();
        answer(result);
    });
}

void LocalSocialLogin::LogOut() {
    _loggedIn = false;
    ++logOuts;
}

} // namespace drevan
