#include "engine/render/gpu_identity.h"

#include <atomic>

namespace drevan {

GpuIdentity::GpuIdentity() {
    static std::atomic<uint64_t> lastId = 0;
    _filed = std::make_shared<Filed>(Filed{.id = ++lastId});
}

} // namespace drevan
