/*
 * Lists the fields of the account transfer records, checks the answers that hand over an account
 * and fills in what the requests tell of the device and session. Both take-over answers share one
 * check, but each tests its own user id, a number in one and text in the other.
 */
#include "home/transfer/inherit_calls.h"

#include "engine/core/json.h"
#include "engine/device/device.h"

namespace drevan {

SCHEMA(Request_inherit_issue, FIELDS(userId, uuid, consumeId, playerInfoJson));
SCHEMA(Response_inherit_issue, FIELDS(code));
SCHEMA(TakeOverRequest, FIELDS(userId, storageUuid, deviceModel, osVersion));
SCHEMA(Request_inherit_input, FIELDS(code));
SCHEMA(Response_inherit_input, FIELDS(userId, uuid));
SCHEMA(Request_facebookinherit_check, FIELDS(userId, facebookKey));
SCHEMA(Response_facebookinherit_check, FIELDS(status));
SCHEMA(Request_facebookinherit_save, FIELDS(accessKey));
SCHEMA(Request_facebookinherit_load, FIELDS(facebookKey));
SCHEMA(Response_facebookinherit_load, FIELDS(userId, uuid));

namespace {

// With `res` "0", a missing user or an empty `uuid` throws; with any other `res` both may be
// missing.
void CheckTakenAccount(const QvApiResponseBase& response, bool hasUser, const std::string& uuid) {
    // An error's answer names no account.
    if (response.res == "0" && (!hasUser || uuid.empty())) {
        throw JsonError("the take-over names no account");
    }
}

} // namespace

void Response_inherit_input::CheckWhole() const {
    CheckTakenAccount(*this, userId > 0, uuid);
}

void Response_facebookinherit_load::CheckWhole() const {
    CheckTakenAccount(*this, !userId.empty() && userId != "0", uuid);
}

// Both take-over requests inherit this, so only the ids and the code or key are left to set.
TakeOverRequest::TakeOverRequest() : deviceModel(Device::Model()), osVersion(Device::OperatingSystem()) {}

// The ids are those this device holds now; `facebookKey` stands for the account to take.
Request_facebookinherit_load QvApi::Create_facebook_load(std::string facebookid) {
    Request_facebookinherit_load request;
    request.userId = AuthInfo().userId;
    request.storageUuid = AuthInfo().uuid;
    request.facebookKey = std::move(facebookid);
    return request;
}

} // namespace drevan
