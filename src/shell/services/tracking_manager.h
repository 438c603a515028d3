#pragma once

#include "data/run/tracking_sessions.h"

#include <cstdint>
#include <string>

/// What the game reports to the attribution service. Events are dropped while that has not been started.
namespace drevan::TrackingManager {

void SendEvent_TutorialFinished();
void SendEvent_Purchase(const std::string& transactionId, int64_t amountMicro, const std::string& currency);

} // namespace drevan::TrackingManager
