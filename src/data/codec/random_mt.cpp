/*
 * Seeds the generator from the clock and draws integers from a range.
 */
#include "data/codec/random_mt.h"

#include <chrono>
#include <stdexcept>

namespace drevan::Utility {

RandomMT::RandomMT()
    : RandomMT(
          static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1))) {}

int RandomMT::Next(int min, int max) {
    if (max <= min) {
        throw std::invalid_argument("the random range is empty");
    }
    // Widened before subtracting, as the difference of two ints can overflow an int.
    const int64_t span = int64_t{max} - min;
    return static_cast<int>(min + (Next() >> 1) % span);
}

} // namespace drevan::Utility
