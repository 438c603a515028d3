#pragma once

#include <cstdint>
#include <memory>

namespace drevan {

/// Lets a back end keep a GPU copy of an object that knows nothing of the GPU: the copy is filed under `id()`
/// and freed once `lifetime()` has expired.
class GpuIdentity {
public:
    /// What a back end files its copy by.
    struct Filed {
        uint64_t id = 0;
        /// Whether a back end holds a copy now. Only a back end changes it: as it makes one, and as it lets one go
        /// while the object lives on.
        bool copied = false;
    };

    GpuIdentity();
    ~GpuIdentity();
    GpuIdentity(const GpuIdentity&) = delete;
    GpuIdentity& operator=(const GpuIdentity&) = delete;

    /// How many identities have gone so far: a back end that counted as many when it last freed the copies of those
    /// gone has none to free.
    static uint64_t goneCount();

    uint64_t id() const { return _filed->id; }
    std::weak_ptr<Filed> lifetime() const { return _filed; }
    bool copied() const { return _filed->copied; }
    void SetCopied(bool copied) const { _filed->copied = copied; }

private:
    std::shared_ptr<Filed> _filed;
};

} // namespace drevan
