#pragma once

#include "engine/scene/single_component.h"

namespace drevan {

/// Starts the push service and sets the tags by which pushes are addressed. It lasts for the run.
class GrowthPushManager : public SingleComponent<GrowthPushManager> {
public:
    static void SetTag(const std::string& name, const std::string& val);
    static void SetPushNotificationOn() { SetTag("PushNotification", "ON"); }
    static void SetPushNotificationOff() { SetTag("PushNotification", "OFF"); }
    static void TrackEvent(const std::string& name, const std::string& val = {});
    static void ClearBadge();

private:
    COMPONENT(GrowthPushManager, SingleComponent<GrowthPushManager>);
    void OnAwake() override;
};

} // namespace drevan
