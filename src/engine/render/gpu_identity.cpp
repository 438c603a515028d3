#include "engine/render/gpu_identity.h"

#include <atomic>

namespace drevan {

GpuIdentity::GpuIdentity() {
    static std::atomic<uint64_t> lastId = 0;
    _id = std::make_shared<const uint64_t>(++lastId);
}

} // namespace drevan
