#pragma once

#include <cstdint>
#include <random>

namespace drevan::Utility {

/// The 32-bit Mersenne Twister. Its sequence depends only on the seed.
class RandomMT {
public:
    /// Seeded with the system's millisecond tick count.
    RandomMT();
    explicit RandomMT(uint32_t seed) : _generator(seed) {}

    uint32_t Next() { return static_cast<uint32_t>(_generator()); }
    /// In [min, max); `max` must be above `min`.
    int Next(int min, int max);
    /// In [0, 1]: the topmost outputs round up to 1.
    float NextFloat() { return static_cast<float>(Next()) * 0x1p-32f; }

private:
    std::mt19937 _generator;
};

} // namespace drevan::Utility
