#pragma once

#include <deque>
#include <memory>
#include <string>

namespace drevan {

class Notification;
class Response_login_startup;
class UpdateNotice;

/// The update notice and the queue of notifications (shared_objects_notifications.cpp, results/notice_hub_part.cpp). A
/// part of the hub: see `NoticeHub()`.
struct NoticeHubPart {
    std::shared_ptr<drevan::UpdateNotice> updateNotice;
    std::deque<std::shared_ptr<Notification>> notifications;

    void UpdateNotice(std::shared_ptr<drevan::UpdateNotice> notice);
    void ApplyNotification(const Response_login_startup& res);
    /// Null when the queue is empty.
    std::shared_ptr<Notification> PeekNotification() const;
    void DequeueNotification();
    /// The achievements' pop-ups learn of the scene that comes next.
    void OnNextScene(const std::string& sceneName);
};

/// The hub as `NoticeHubPart`: include this header alone where a file needs no more of the hub.
NoticeHubPart& NoticeHub();

} // namespace drevan
