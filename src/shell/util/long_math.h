#pragma once

#include <algorithm>
#include <cstdint>

namespace drevan {

namespace MathLong {

/// `max` wins when the bounds cross.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return std::min(std::max(value, min), max);
}

} // namespace MathLong

namespace LongExtensions {

/// `min` wins when the bounds cross.
constexpr int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return std::max(std::min(value, max), min);
}

/// A total that cannot grow any further stays where it was; a subtraction wraps.
constexpr int64_t Add(int64_t value, int64_t addValue) {
    const auto sum = int64_t(uint64_t(value) + uint64_t(addValue));
    return addValue > 0 && sum < value ? value : sum;
}

} // namespace LongExtensions

} // namespace drevan
