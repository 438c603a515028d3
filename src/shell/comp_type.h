#pragma once

#include "engine/core/enum.h"

/// Comparisons of two numbers whose kind is data. A kind out of range throws.
namespace drevan::Vosk::CompType {

ENUM(Type, Equals, NotEquals, GreaterThan, GreaterThanEquals, LessThan, LessThanEquals, Surplus, _Max);

/// `Surplus`: whether `l` is a multiple of an `r` that is not 0.
bool ExecuteCompare(Type type, int l, int r);

/// "Comes before" for thresholds, such that the first one that a value meets is the tightest.
using SortComparison = bool (*)(int a, int b);
SortComparison GetSortComparison(Type type);

} // namespace drevan::Vosk::CompType
