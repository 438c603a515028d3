#pragma once

#include "pack/cast/facets.h"

namespace drevan::pack {

/// The facets of a `stack`, `tube`, `ball`, `box` or `plate` statement, before it is placed or repeated.
Facets BuildPrimitive(const Statement& statement, const Palette& palette);

} // namespace drevan::pack
