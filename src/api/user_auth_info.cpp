/*
 * Keeps the current identity record, the application's version and whether the player is known in
 * one service that the functions share. A new `UserAuthInfo` copies the version and key as they
 * stand at that moment, so `SetAPP_Ver` must come before the record is made.
 */
#include "api/user_auth_info.h"

#include <optional>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace drevan {
namespace {

struct Identity : Service {
    std::string appVersion;
    std::optional<UserAuthInfo> record;
    bool known = false;
};

} // namespace

UserAuthInfo::UserAuthInfo() : appVersion(QvApi::APP_Ver()), appKey(QvApi::App_Key()) {}

int64_t UserAuthInfo::longUserId() const {
    return ParseInt64(userId).value_or(0);
}

namespace QvApi {

bool HasAuthInfo() {
    return GetService<Identity>().known;
}

// The first call makes the record but leaves `known` false: `HasAuthInfo` answers for
// `SetAuthInfo`, not for the record's existence.
UserAuthInfo& AuthInfo() {
    auto& record = GetService<Identity>().record;
    return record ? *record : record.emplace();
}

void SetAuthInfo(UserAuthInfo identity) {
    AuthInfo() = std::move(identity);
    GetService<Identity>().known = true;
}

const std::string& APP_Ver() {
    return GetService<Identity>().appVersion;
}

void SetAPP_Ver(std::string version) {
    GetService<Identity>().appVersion = std::move(version);
}

std::string App_Key() {
    return Settings::Get("api.appKey");
}

std::string GetDeviceType() {
    return "android";
}

std::string GetSHA256String(std::string_view text) {
    return ToUpper(ToHex(Sha256(text)));
}

} // namespace QvApi

} // namespace drevan
