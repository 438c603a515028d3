#pragma once

#include "engine/layout/parameters.h"

namespace drevan::layout {

/// The value of `$name`. Throws if there is no such parameter.
const Attribute& Lookup(const Variables& variables, std::string_view name, const Place& place);

/// The text for what stands inside `${...}`: arithmetic over numbers and parameters, then an optional `:00` to pad.
std::string Evaluate(std::string_view expression, const Variables& variables, const Place& place);

/// The length of the parameter name that `text` starts with; 0 if there is none.
size_t NameLength(std::string_view text);

} // namespace drevan::layout
