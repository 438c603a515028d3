/*
 * Numbers identities from 1 and counts those gone, both atomically.
 */
#include "engine/render/gpu_identity.h"

#include <atomic>

namespace drevan {
namespace {

std::atomic<uint64_t> gone = 0;

} // namespace

GpuIdentity::GpuIdentity() {
    static std::atomic<uint64_t> lastId = 0;
    _filed = std::make_shared<Filed>(Filed{.id = ++lastId});
}

GpuIdentity::~GpuIdentity() {
    // Expires the lifetime before the count tells of it.
    _filed.reset();
    ++gone;
}

uint64_t GpuIdentity::goneCount() {
    return gone;
}

} // namespace drevan
