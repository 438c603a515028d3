#pragma once

#include "engine/core/callback.h"

namespace drevan {

/// Calls back when it goes out of scope: in a routine, also when the routine is stopped or throws.
class ScopeExit {
public:
    explicit ScopeExit(Callback<void()> callback) : _callback(std::move(callback)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _callback(); }

private:
    Callback<void()> _callback;
};

} // namespace drevan
