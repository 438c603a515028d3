#pragma once

#include "engine/scene/component.h"

namespace drevan {

struct SocialLoginResult;

/// Logs the player in to the social-login service, and keeps the last success. It is `Hub().facebookManager`.
class FacebookManager : public Component {
public:
    /// Which game account the social account is linked to.
    enum class InheritStatus { None = 1, Same, Defferent };

    static void Initialize();
    static bool IsInitialized();
    static bool IsLoggedIn();

    /// Exactly one of the callbacks runs, in a later frame.
    void LoginOperation(Callback<void()> onsuccess, Callback<void()> onfailed, Callback<void()> oncancel);
    void Login();
    static void Logout();
    static void LogoutOperation() { Logout(); }

    const std::string& userId() const { return _userId; }
    const std::string& accessToken() const { return _accessToken; }
    const std::string& expirationTime() const { return _expirationTime; }

private:
    COMPONENT(FacebookManager, Component);
    void HandleResult(const SocialLoginResult& result);

    std::string _userId;
    std::string _accessToken;
    std::string _expirationTime;
    Callback<void()> onLoginSuccessCallback;
    Callback<void()> onLoginFailedCallback;
    Callback<void()> onLoginCancelCallback;
};

} // namespace drevan
