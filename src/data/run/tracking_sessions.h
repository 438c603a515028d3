#pragma once

#include <string>

/// The parameters that the attribution service sends with every event of the session. The events themselves are in
/// "shell/services/tracking_manager.h".
namespace drevan::TrackingManager {

void SendUserId(const std::string& userId);
void SendSession(const std::string& sessionName, const std::string& value);
void RemoveSession(const std::string& sessionName);

} // namespace drevan::TrackingManager
