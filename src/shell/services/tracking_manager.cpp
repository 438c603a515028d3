#include "shell/services/tracking_manager.h"

#include "shell/services/adjust_manager.h"

namespace drevan::TrackingManager {
namespace {

constexpr const char* SESSION_USERID = "app_user_id";

} // namespace

void SendEvent_TutorialFinished() {
    if (AdjustManager::IsExist()) {
        AdjustManager::TutorialEvent();
    }
}

void SendEvent_Purchase(const std::string& transactionId, int64_t amountMicro, const std::string& currency) {
    if (AdjustManager::IsExist()) {
        AdjustManager::PurchaseEvent(transactionId, amountMicro, currency);
    }
}

void SendUserId(const std::string& userId) {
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
