#pragma once

#include "api/network_events.h"
#include "engine/scene/single_component.h"

namespace drevan {

class CircleLoading;

/// Shows the spinner, over a veil that takes all taps, while a call is on its way. It lives with the hub.
class ApiRunManager : public SingleComponent<ApiRunManager>, public IQvNetworkEvent {
public:
    /// Shows the indicator at once, but hides it only after two frames, so that it stays on between two calls.
    void SetIndicatorActive(bool active);
    /// Shows or hides it at once.
    void SetIndicatorAvtive(bool active);
    /// The same with a spinner that stands still; only for a manager whose own object carries one.
    void DemoIndicator(bool enable);
    /// Waits for a pending hide, for ten frames at most.
    Routine WaitForIndicatorOff();

    void QvNetworkEvent_Request(const std::string& path) override;
    void QvNetworkEvent_Response(const std::string& path, ResponseCode resCode) override;

private:
    COMPONENT(ApiRunManager, SingleComponent<ApiRunManager>);

    void OnAwake() override;
    Routine HideAfterDelay();

    Ref<SceneObject> _indicatorObj;
    Ref<CircleLoading> _circleLoading;
    /// Frames until a pending hide; negative when none is.
    int _delayCount = -1;
    RoutineHandle _eraser;
};

} // namespace drevan
