/*
 * Passes the game's events on to AdjustManager if it exists, and otherwise does nothing. Game code
 * can thus report an event without checking whether attribution is in use.
 */
#include "shell/services/tracking_manager.h"

#include "shell/services/adjust_manager.h"

namespace drevan::TrackingManager {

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

} // namespace drevan::TrackingManager
