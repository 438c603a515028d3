/*
 * Compares two ints by a kind held in data, and gives the sort order for thresholds of that kind.
 */
#include "shell/comp_type.h"

#include "engine/core/log.h"

namespace drevan::Vosk::CompType {
namespace {

[[noreturn]] void ThrowUnknown(Type type) {
    throw Fault("the comparison " + EnumName(type) + " is not implemented");
}

} // namespace

bool ExecuteCompare(Type type, int l, int r) {
    switch (type) {
    case Type::Equals: return l == r;
    case Type::NotEquals: return l != r;
    case Type::GreaterThan: return l > r;
    case Type::GreaterThanEquals: return l >= r;
    case Type::LessThan: return l < r;
    case Type::LessThanEquals: return l <= r;
    // Testing `r` first avoids a remainder by 0, and the 64-bit `l` keeps the lowest int % -1 from
    // overflowing.
    case Type::Surplus: return r != 0 && int64_t(l) % r == 0;
    default: ThrowUnknown(type);
    }
}

SortComparison GetSortComparison(Type type) {
    switch (type) {
    case Type::Equals:
    case Type::NotEquals:
    case Type::LessThan:
    // Ascending: with `LessThan`, the value 5 against 3, 7, 10 first meets 7, the tightest.
    case Type::LessThanEquals: return [](int a, int b) { return a < b; };
    case Type::GreaterThan:
    case Type::GreaterThanEquals:
    case Type::Surplus: return [](int a, int b) { return a > b; };
    default: ThrowUnknown(type);
    }
}

} // namespace drevan::Vosk::CompType
