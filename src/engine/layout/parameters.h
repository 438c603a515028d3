#pragma once

#include "engine/layout/markup.h"

#include <map>
#include <optional>

namespace drevan::layout {

/// The values that `$name` can stand for.
using Variables = std::map<std::string, Attribute, std::less<>>;

/// One entry of a `params` attribute.
struct Parameter {
    std::string name;
    /// Absent for a required parameter.
    std::optional<std::string> fallback;
};

/// Reads `title icon= label='Two words'`.
std::vector<Parameter> ParseParameters(const Attribute& declaration);

/// A copy of `element` with parameters put in, repeats unrolled and conditions decided. Its values belong to `scope`.
Element Substitute(const Element& element, const Variables& variables, Scope& scope);

/// Whether a condition's value counts as true.
bool IsTruthy(std::string_view value);

} // namespace drevan::layout
