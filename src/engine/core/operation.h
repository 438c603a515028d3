#pragma once

#include "engine/core/callback.h"

#include <string>
#include <vector>

namespace drevan {

/// Work that ends in a later frame: a download, a load, a job. Held by `std::shared_ptr`; a routine can await it.
class Operation {
public:
    virtual ~Operation() = default;

    bool done() const { return _done; }
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    /// 0..1.
    float progress() const { return _progress; }

    /// Calls back when the operation ends, well or badly; at once if it has.
    void Then(Callback<void()> callback);

    // For whoever does the work. Only the first ending counts.
    void SetProgress(float progress) { _progress = progress; }
    void Finish();
    void Fail(std::string error);

private:
    bool _done = false;
    float _progress = 0;
    std::string _error;
    std::vector<Callback<void()>> _callbacks;
};

} // namespace drevan
