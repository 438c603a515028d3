#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"

#include <optional>
#include <string>

namespace drevan {

struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
    /// On success, a JSON object with the texts "user_id", "access_token" and "expiration_timestamp".
    std::string raw;
};

/// The social-login service, through which an account is backed up and moved.
class SocialLogin : public Service {
public:
    /// The one this platform has.
    static SocialLogin& Get();

    virtual void Start() = 0;
    virtual bool started() const = 0;
    /// Asks for the service's default read permissions. Answers in a later frame.
    virtual void LogIn(Callback<void(const SocialLoginResult&)> answer) = 0;
    virtual void LogOut() = 0;
    virtual bool loggedIn() const = 0;
};

/// Signs in, without asking, as the identity of the setting "social.localUser". That is the same in every data folder,
/// so an account can be moved from one to another.
class LocalSocialLogin final : public SocialLogin {
public:
    void Start() override { _started = true; }
    bool started() const override { return _started; }
    void LogIn(Callback<void(const SocialLoginResult&)> answer) override;
    void LogOut() override;
    bool loggedIn() const override { return _loggedIn; }

    /// What the next login answers instead, so that refusals and other identities can be tried.
    std::optional<SocialLoginResult> nextResult;
    int logOuts = 0;

private:
    bool _started = false;
    bool _loggedIn = false;
};

} // namespace drevan
