#pragma once

#include "api/gateway.h"
#include "api/user_auth_info.h"

// The calls that make, name and log in to an account.
namespace drevan {

/// What the calls that open an account tell of the device.
struct DeviceRequest {
    DeviceRequest();

    std::string appKey = QvApi::AuthInfo().appKey;
    std::string deviceType = QvApi::AuthInfo().deviceType;
    std::string deviceModel;
    std::string osVersion;
    RECORD(DeviceRequest);
};

struct Request_login_auth : DeviceRequest {
    std::string uuid = QvApi::AuthInfo().uuid;
    RECORD(Request_login_auth, DeviceRequest);
};

struct Response_login_auth : QvApiResponseBase {
    int64_t userId = 0;
    std::string accessKey;
    RECORD(Response_login_auth, QvApiResponseBase);
};

struct Request_login_signup_namecheck {
    std::string name;
    std::string appKey = QvApi::AuthInfo().appKey;
    RECORD(Request_login_signup_namecheck);
};

struct Response_login_signup_namecheck : QvApiResponseBase {
    /// As the server accepted it.
    std::string name;
    RECORD(Response_login_signup_namecheck, QvApiResponseBase);
};

struct Request_login_signup_createtoken {
    std::string appKey = QvApi::AuthInfo().appKey;
    RECORD(Request_login_signup_createtoken);
};

struct Response_login_signup_createtoken : QvApiResponseBase {
    std::string signUpToken;
    RECORD(Response_login_signup_createtoken, QvApiResponseBase);
};

struct Request_login_signup : DeviceRequest {
    std::string name;
    std::string signUpToken;
    RECORD(Request_login_signup, DeviceRequest);
};

struct Response_login_signup : QvApiResponseBase {
    int64_t userId = 0;
    std::string uuid;
    RECORD(Response_login_signup, QvApiResponseBase);
};

struct Request_player_namechange : QvApiRequestBase {
    std::string name;
    RECORD(Request_player_namechange, QvApiRequestBase);
};

struct Response_player_namechange : QvApiResponseBase {
    /// The name as the server accepted it.
    std::string name;
    RECORD(Response_player_namechange, QvApiResponseBase);
};

namespace QvApi {

inline constexpr Endpoint<Request_login_auth, Response_login_auth> Call_login_auth{"login/auth"};
inline constexpr Endpoint<Request_login_signup_createtoken, Response_login_signup_createtoken>
    Call_login_signup_createtoken{"login/signup/createtoken"};
inline constexpr Endpoint<Request_login_signup, Response_login_signup> Call_login_signup{"login/signup"};

void Call_login_signup_namecheck(const std::string& inputName, CodeCallback<Response_login_signup_namecheck> onComp);
/// Calls back on success, and on a refused name, which has no dialog of its own.
void Call_player_namechange(const std::string& newUserName, CodeCallback<Response_player_namechange> onComp);

} // namespace QvApi

} // namespace drevan
