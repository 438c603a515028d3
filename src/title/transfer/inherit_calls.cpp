/*
 * Names the fields that the transfer requests and replies carry, and fills in what a caller does
 * not pass: the device's description and its present account ids.
 */
#include "title/transfer/inherit_calls.h"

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

TakeOverRequest::TakeOverRequest() : deviceModel(Device::Model()), osVersion(Device::OperatingSystem()) {}

Request_facebookinherit_load QvApi::Create_facebook_load(std::string facebookid) {
    Request_facebookinherit_load request;
    // These are the ids this device holds now. Those of the account to be taken over come back in
    // the response.
    request.userId = AuthInfo().userId;
    request.storageUuid = AuthInfo().uuid;
    request.facebookKey = std::move(facebookid);
    return request;
}

} // namespace drevan
