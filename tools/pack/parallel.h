#pragma once

#include <cstddef>
#include <functional>

namespace drevan::pack {

/// Calls `work` for 0 to `count` - 1 on all cores. When any throw, the rest still run, and one exception tells of all,
/// a line each.
void InParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace drevan::pack
