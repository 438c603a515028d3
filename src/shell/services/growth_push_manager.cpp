/*
 * Starts the push service when the component awakes, then clears the badge, records the launch and
 * sets tags. The static methods forward to the one service object, so they can be called without
 * an instance at hand.
 */
#include "shell/services/growth_push_manager.h"

#include "engine/device/services/push_notifications.h"
#include "engine/storage/settings.h"

namespace drevan {

SCHEMA(GrowthPushManager);

void GrowthPushManager::OnAwake() {
    Scenes::KeepAcrossScenes(object());
    PushNotifications& push = PushNotifications::Get();
    // Starting comes before the other calls on the service, which rely on its configuration. The
    // two identifiers are read from the settings.
    push.Start({.applicationId = Settings::Get("push.applicationId"),
                .credentialId = Settings::Get("push.credentialId"),
                .environment = PushConfig::Environment::Production,
                .collectAdvertisingInfo = true});
    // Asks for the token by which the push system addresses this device.
    push.RequestDeviceToken();
    ClearBadge();
    TrackEvent("Launch");
    SetTag("production", "");
    SetTag("target", "production");
}

void GrowthPushManager::SetTag(const std::string& name, const std::string& val) {
    PushNotifications::Get().SetTag(name, val);
}

void GrowthPushManager::TrackEvent(const std::string& name, const std::string& val) {
    PushNotifications::Get().TrackEvent(name, val);
}

void GrowthPushManager::ClearBadge() {
    PushNotifications::Get().ClearBadge();
}

} // namespace drevan
