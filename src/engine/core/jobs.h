#pragma once

#include "engine/core/operation.h"

namespace drevan {

/// Runs `work` on a worker thread, where it must touch no object, `Ref` or service: capture values.
/// The operation ends on the main thread, in a later frame (the next one, on a stepped clock); an exception fails it.
std::shared_ptr<Operation> RunJob(Callback<void()> work);

} // namespace drevan
