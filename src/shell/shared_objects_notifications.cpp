#include "api/login/startup_calls.h"
#include "shell/shared_objects.h"

namespace drevan {

void SharedObjects::ApplyNotification(const Response_login_startup& res) {
    notifications.clear();
    for (const Notification& notice : res.notificationList) {
        notifications.push_back(std::make_shared<Notification>(notice));
    }
}

std::shared_ptr<Notification> SharedObjects::PeekNotification() const {
    return notifications.empty() ? nullptr : notifications.front();
}

void SharedObjects::DequeueNotification() {
    if (notifications.empty()) {
        throw Fault("no notice is queued");
    }
    notifications.pop_front();
}

} // namespace drevan
