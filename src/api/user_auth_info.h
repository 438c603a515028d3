#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// Who the player is, and which battle they are in. Every start-up call begins with a new one.
struct UserAuthInfo {
    UserAuthInfo();

    /// 0 when `userId` is not a number.
    int64_t longUserId() const;
    void SetLongUserId(int64_t id) { userId = std::to_string(id); }

    /// In decimal; "0" on a device that has never logged in.
    std::string userId;
    /// The install id that the server issued at sign-up. It alone logs in: never log or show it.
    std::string uuid;
    std::string country;
    std::string accessKey;
    std::string appVersion;
    /// The device key of the save slot.
    std::string consumeKey;
    std::string advertisingID;
    std::string appKey;
    std::string deviceType;
    std::string userName;
    /// The data-transfer code last issued.
    std::string inheritanceCode;
    std::vector<std::string> assetBundleUrls;
    std::string questToken;
    std::string questHash;
};

namespace QvApi {

/// False until the first start-up; `AuthInfo` is a blank record until then.
bool HasAuthInfo();
UserAuthInfo& AuthInfo();
void SetAuthInfo(UserAuthInfo identity);

/// The application's version, known from `Initialize` on.
const std::string& APP_Ver();
void SetAPP_Ver(std::string version);
std::string App_Key();
std::string GetDeviceType();

/// 64 upper-case hexadecimal digits, as the result proofs of battles need.
std::string GetSHA256String(std::string_view text);

} // namespace QvApi

} // namespace drevan
