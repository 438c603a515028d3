#pragma once

#include <cstdint>
#include <string>

/// What the game reports to the attribution service. Events are dropped while that has not been started.
namespace drevan::TrackingManager {

void SendEvent_TutorialFinished();
void SendEvent_Purchase(const std::string& transactionId, int64_t amountMicro, const std::string& currency);

void SendUserId(const std::string& userId);
void SendSession(const std::string& sessionName, const std::string& value);
void RemoveSession(const std::string& sessionName);

} // namespace drevan::TrackingManager
