#pragma once

#include "api/gateway.h"
#include "api/user_auth_info.h"

// The calls that move an account to another device: by a code, or through the social login.
namespace drevan {

struct Request_inherit_issue {
    std::string userId;
    std::string uuid;
    std::string consumeId;
    std::string playerInfoJson = "{}";
    RECORD(Request_inherit_issue);
};

struct Response_inherit_issue : QvApiResponseBase {
    std::string code;
    RECORD(Response_inherit_issue, QvApiResponseBase);
};

/// What the device that takes an account over tells of itself.
struct TakeOverRequest {
    TakeOverRequest();

    std::string userId;
    std::string storageUuid;
    std::string deviceModel;
    std::string osVersion;
    RECORD(TakeOverRequest);
};

struct Request_inherit_input : TakeOverRequest {
    std::string code;
    RECORD(Request_inherit_input, TakeOverRequest);
};

struct Response_inherit_input : QvApiResponseBase {
    /// A take-over that names no account to take cannot be read: the device keeps the account it has.
    void CheckWhole() const;

    int64_t userId = 0;
    std::string uuid;
    RECORD(Response_inherit_input, QvApiResponseBase);
};

struct Request_facebookinherit_check {
    std::string userId;
    std::string facebookKey;
    RECORD(Request_facebookinherit_check);
};

struct Response_facebookinherit_check : QvApiResponseBase {
    /// A `FacebookManager::InheritStatus`.
    int status = 0;
    RECORD(Response_facebookinherit_check, QvApiResponseBase);
};

/// Linking changes who can take the account over, so it goes with the session's key.
struct Request_facebookinherit_save : Request_facebookinherit_check {
    std::string accessKey;
    RECORD(Request_facebookinherit_save, Request_facebookinherit_check);
};

using Response_facebookinherit_save = QvApiResponseBase;
using Request_facebookinherit_delete = Request_facebookinherit_check;
using Response_facebookinherit_delete = QvApiResponseBase;

struct Request_facebookinherit_load : TakeOverRequest {
    std::string facebookKey;
    RECORD(Request_facebookinherit_load, TakeOverRequest);
};

struct Response_facebookinherit_load : QvApiResponseBase {
    /// As for a take-over by code.
    void CheckWhole() const;

    std::string userId;
    std::string uuid;
    RECORD(Response_facebookinherit_load, QvApiResponseBase);
};

namespace QvApi {

inline constexpr Endpoint<Request_inherit_issue, Response_inherit_issue> Call_inherit_issue{"inherit/getcode"};
inline constexpr Endpoint<Request_inherit_input, Response_inherit_input> Call_inherit_input{"inherit/doInherit"};
inline constexpr Endpoint<Request_facebookinherit_check, Response_facebookinherit_check> Call_facebook_check{
    "/inherit/facebook/getstatus"};
inline constexpr Endpoint<Request_facebookinherit_save, Response_facebookinherit_save> Call_facebook_save{
    "/inherit/facebook/save"};
inline constexpr Endpoint<Request_facebookinherit_load, Response_facebookinherit_load> Call_facebook_load{
    "/inherit/facebook/doinherit"};
inline constexpr Endpoint<Request_facebookinherit_delete, Response_facebookinherit_delete> Call_facebook_delete{
    "/inherit/facebook/delete"};

inline Request_facebookinherit_check Create_facebook_check(std::string facebookid) {
    return {AuthInfo().userId, std::move(facebookid)};
}
inline Request_facebookinherit_save Create_facebook_save(std::string facebookid) {
    return {Create_facebook_check(std::move(facebookid))};
}
inline constexpr auto& Create_facebook_delete = Create_facebook_check;
Request_facebookinherit_load Create_facebook_load(std::string facebookid);

} // namespace QvApi

} // namespace drevan
