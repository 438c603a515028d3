/*
 * The local token is made at once from the device's id, so it is there when the request returns.
 */
#include "engine/device/services/push_notifications.h"

#include "engine/device/device.h"

namespace drevan {

PushNotifications& PushNotifications::Get() {
    return GetService<LocalPushNotifications>();
}

void LocalPushNotifications::RequestDeviceToken() {
    _deviceToken = "local-" + Device::Id();
}

} // namespace drevan
