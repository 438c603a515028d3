/*
 * Passes session parameters straight to the attribution service and keeps no copy of them.
 */
#include "data/run/tracking_sessions.h"

#include "engine/device/services/attribution.h"

namespace drevan::TrackingManager {
namespace {

constexpr const char* SESSION_USERID = "app_user_id";

} // namespace

void SendUserId(const std::string& userId) {
    // Removal comes first, so that an earlier account's id is gone before the new one is added
    // under the same name.
    RemoveSession(SESSION_USERID);
    SendSession(SESSION_USERID, userId);
}

void SendSession(const std::string& sessionName, const std::string& value) {
    Attribution::Get().AddSessionParameter(sessionName, value);
}

void RemoveSession(const std::string& sessionName) {
    Attribution::Get().RemoveSessionParameter(sessionName);
}

} // namespace drevan::TrackingManager
