/*
 * Ties the account records to their serialized fields and makes the two name calls that take a
 * plain string instead of a request record.
 */
#include "api/login/account_calls.h"

#include "engine/device/device.h"

namespace drevan {

SCHEMA(DeviceRequest, FIELDS(appKey, deviceType, deviceModel, osVersion));
SCHEMA(Request_login_auth, FIELDS(uuid));
SCHEMA(Response_login_auth, FIELDS(userId, accessKey));
SCHEMA(Request_login_signup_namecheck, FIELDS(name, appKey));
SCHEMA(Response_login_signup_namecheck, FIELDS(name));
SCHEMA(Response_player_namechange, FIELDS(name));
SCHEMA(Request_login_signup_createtoken, FIELDS(appKey));
SCHEMA(Response_login_signup_createtoken, FIELDS(signUpToken));
SCHEMA(Request_login_signup, FIELDS(name, signUpToken));
SCHEMA(Response_login_signup, FIELDS(userId, uuid));
SCHEMA(Request_player_namechange, FIELDS(name));

// Only the device's own facts are set here. `appKey` and `deviceType` are read from `AuthInfo()`
// by their default initializers, as they stand when the request is constructed.
DeviceRequest::DeviceRequest() : deviceModel(Device::Model()), osVersion(Device::OperatingSystem()) {}

void QvApi::Call_login_signup_namecheck(const std::string& inputName,
                                        CodeCallback<Response_login_signup_namecheck> onComp) {
    ApiGateway("login/signup/namecheck", Request_login_signup_namecheck{.name = inputName}, std::move(onComp));
}

void QvApi::Call_player_namechange(const std::string& newUserName, CodeCallback<Response_player_namechange> onComp) {
    Request_player_namechange request;
    request.name = newUserName;
    ApiGateway<Response_player_namechange>("player/namechange", request, [onComp](ResponseCode code, auto response) {
        // For other codes the gateway has already shown whatever dialog there is. The callback
        // then stays silent, so callers must not count on being called.
        if (code == ResponseCode::SUCCESS || code == ResponseCode::USER_NAMENGWORD) {
            onComp(code, response);
        }
    });
}

} // namespace drevan
