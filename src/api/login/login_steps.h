#pragma once

#include "api/login/login.h"

// The single calls of the sequences, each with what is kept of its answer.
namespace drevan::QvApi {

/// Makes a new identity of what the device has stored, and calls "login/startup" wherever the answers point.
void BootAppStartup(StartupReceiver startupResponse, Callback<void(ResponseCode, const std::string& info)> onBootApi);
/// Obtains an access key. The gateway also renews one with it.
void BootAppAuthorize(Callback<void(ResponseCode)> onAuthComp);
void BootAppSignupCreateToken(Callback<void(ResponseCode, const std::string& token)> onGetToken);
void BootAppSignupAsNewUser(const std::string& name, const std::string& signupToken,
                            Callback<void(ResponseCode)> onSignup);

} // namespace drevan::QvApi
