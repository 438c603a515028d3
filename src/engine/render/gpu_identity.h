#pragma once

#include <cstdint>
#include <memory>

namespace drevan {

/// Lets a back end keep a GPU copy of an object that knows nothing of the GPU: the copy is filed under `id()`
/// and freed once `lifetime()` has expired.
class GpuIdentity {
public:
    GpuIdentity();
    GpuIdentity(const GpuIdentity&) = delete;
    GpuIdentity& operator=(const GpuIdentity&) = delete;

    uint64_t id() const { return *_id; }
    std::weak_ptr<const void> lifetime() const { return _id; }

private:
    std::shared_ptr<const uint64_t> _id;
};

} // namespace drevan
