/*
 * Steps a ring image's fill from a timer while loading; LoadingStart and LoadingEnd switch both
 * the object and the flag that the timer checks.
 */
#include "engine/ui/circle_loading.h"

#include "engine/ui/image.h"

namespace drevan {

SCHEMA(CircleLoading, FIELDS(_circleImage, _circleDotNum, _loopTime), HANDLERS(LoadingStart, LoadingEnd));

void CircleLoading::LoadingStart() {
    object().SetActive(true);
    _loadingFlg = true;
    _time = 0;
}

void CircleLoading::LoadingEnd() {
    _loadingFlg = false;
    object().SetActive(false);
}

void CircleLoading::DemoMode(bool) {
    _circleImage->SetAmount(0.75f);
}

void CircleLoading::Start(const Ref<CircleLoading>& spinner) {
    if (spinner) {
        spinner->LoadingStart();
    }
}

void CircleLoading::End(const Ref<CircleLoading>& spinner) {
    if (spinner) {
        spinner->LoadingEnd();
    }
}

void CircleLoading::OnFixedStep() {
    if (!_circleImage || !_loadingFlg) {
        return;
    }
    _time += Clock::delta();
    const auto dots = static_cast<float>(_circleDotNum);
    // Rounding makes the ring jump by whole dots: with 8 dots in a 1 second loop, 0.3 seconds is
    // 2.4 dots, which rounds to 2 and fills 0.25.
    _circleImage->SetAmount(Round(_time / (_loopTime / dots)) / dots);
    if (_time > _loopTime) {
        _time = 0;
    }
}

} // namespace drevan
