/*
 * Each login answer replaces the whole queue with its own copies; callers look at the front notice
 * and drop it in a separate step.
 */
#include "api/login/startup_calls.h"
#include "engine/core/log.h"
#include "shell/shared_objects_notices.h"

namespace drevan {

void NoticeHubPart::ApplyNotification(const Response_login_startup& res) {
    notifications.clear();
    for (const Notification& notice : res.notificationList) {
        notifications.push_back(std::make_shared<Notification>(notice));
    }
}

std::shared_ptr<Notification> NoticeHubPart::PeekNotification() const {
    return notifications.empty() ? nullptr : notifications.front();
}

void NoticeHubPart::DequeueNotification() {
    // PeekNotification answers null for an empty queue, but here it is an error.
    if (notifications.empty()) {
        throw Fault("no notice is queued");
    }
    notifications.pop_front();
}

} // namespace drevan
