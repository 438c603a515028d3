#pragma once

#include "engine/render/picture_workers.h"

#include <latch>

namespace drevan {

/// Keeps every worker busy, and any work asked for after it waiting, until it goes.
class HeldWorkers {
public:
    HeldWorkers() {
        for (int i = 0; i < kMostWorkers; ++i) {
            PictureWorkers::Run([this] { _release.wait(); });
        }
    }
    ~HeldWorkers() { Release(); }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;

    void Release() {
        if (!_released) {
            _released = true;
            _release.count_down();
            PictureWorkers::Drain();
        }
    }

private:
    static constexpr int kMostWorkers = 3;
    std::latch _release{1};
    bool _released = false;
};

} // namespace drevan
