/*
 * Shows a loading indicator while network calls run, driven by the request and response events
 * that it registers for on waking. A request stops any pending hide and shows the indicator at
 * once, while a response starts a routine that hides it after a delay.
 */
#include "api/api_run_manager.h"

#include "engine/scene/objects.h"
#include "engine/ui/circle_loading.h"

namespace drevan {
namespace {

constexpr int kHideDelay = 2;
constexpr int kLongestWait = 10;

Routine WaitWhilePending(Callback<bool()> isPending) {
    for (int frame = 0; frame < kLongestWait && isPending(); ++frame) {
        co_await NextFrame();
    }
}

} // namespace

SCHEMA(ApiRunManager, FIELDS(_indicatorObj, _circleLoading));

void ApiRunManager::OnAwake() {
    QvApi::QvNotify_AddQvNetworkEventReceiver(object());
    SetIndicatorAvtive(false);
}

void ApiRunManager::QvNetworkEvent_Request(const std::string&) {
    SetIndicatorActive(true);
    if (_circleLoading) {
        _circleLoading->LoadingStart();
    }
}

void ApiRunManager::QvNetworkEvent_Response(const std::string&, ResponseCode) {
    SetIndicatorActive(false);
}

void ApiRunManager::SetIndicatorActive(bool active) {
    _eraser.Stop();
    if (active) {
        SetIndicatorAvtive(true);
    } else {
        _eraser = StartRoutine(HideAfterDelay());
    }
}

Routine ApiRunManager::HideAfterDelay() {
    // The count goes 2, 1, 0 with a frame waited after each of the first two tests, and the
    // failing test leaves it at -1, which WaitForIndicatorOff takes as hidden.
    for (_delayCount = kHideDelay; _delayCount-- > 0;) {
        co_await NextFrame();
    }
    SetIndicatorAvtive(false);
}

void ApiRunManager::SetIndicatorAvtive(bool active) {
    SafeActive(_indicatorObj, active);
}

void ApiRunManager::DemoIndicator(bool enable) {
    if (const auto spinner = GetComponent<CircleLoading>()) {
        SetIndicatorAvtive(enable);
        spinner->DemoMode(enable);
    }
}

Routine ApiRunManager::WaitForIndicatorOff() {
    return WaitWhilePending(Bind([this] { return _delayCount >= 0; }));
}

} // namespace drevan
