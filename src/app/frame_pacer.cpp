#include "app/frame_pacer.h"

#include "engine/core/clock.h"

namespace drevan {

FramePacer::Frame FramePacer::Next(Time now) {
    constexpr std::chrono::nanoseconds kPeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::kFrameRate;
    const int64_t periods = std::max<int64_t>(1, (now - _last) / kPeriod);
    _last += periods * kPeriod;
    return {_last, double(periods) / Clock::kFrameRate};
}

} // namespace drevan
