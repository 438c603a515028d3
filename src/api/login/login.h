#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/response_code.h"
#include "engine/core/callback.h"

namespace drevan {

struct Response_login_startup;

/// How a start-up, login or sign-up ended.
enum class BootLoginResultCode {
    Ok,
    Signup_required,
    Update_app,
    Maintenance,
    Maintenance_Registration,
    ProtocolError,
    /// The account is stopped.
    AppPause,
    Error,
    /// The account has moved to another device.
    InheritedUUID,
};

namespace QvApi {

/// `messages` holds a text for the caller's dialog, or nothing.
///
/// It is not called when the gateway has opened a dialog that leads back to the title: after a failure in transport,
/// and for maintenance or a new version once started up. Sequences belong to no scene, so `Bind` it.
using BootCallback = Callback<void(BootLoginResultCode result, const std::vector<std::string>& messages)>;
using StartupReceiver = Callback<void(std::shared_ptr<Response_login_startup> response)>;

/// Begins afresh, as the title does: logged out, and with every call and sequence of the past forgotten.
void Initialize();

/// Learns where the server, the archives and the pages are.
void Boot_Startup(StartupReceiver startupResponse, BootCallback onBootStartup);
/// Starts up and logs in as far as that is still to do. When it is all done, this is the quick login check that goes
/// before a call that changes something on the server.
void Boot_Login(BootCallback onBootCheck);

/// `name` comes back as the server accepted it, or as given.
void Request_UserNameValidate(const std::string& name,
                              Callback<void(bool accepted, const std::string& name, ResponseCode code)> onCheck);
/// Makes an account, stores its ids and logs in to it.
void Boot_SignupAsNewUser(const std::string& name, BootCallback onSignup);

/// Whether the title's login screen is up.
bool NowOnLoginSequence();

} // namespace QvApi

} // namespace drevan
