#pragma once

#include "engine/core/schema.h"

// The numbers that decide a battle are never in memory in plain form, where a memory editor could search for them.
// Making a holder draws its mask from the random stream kept for masks, so that it never moves a battle's draws;
// copying, reading and writing draw nothing.
namespace drevan {

/// A masked 32-bit number. One draw.
class EntangledInt {
public:
    EntangledInt() : EntangledInt(0) {}
    explicit EntangledInt(int i) { _Initialize(i); }

    /// Stores the number under a new mask.
    void _Initialize(int i);
    int Value() const { return m_Value ^ m_Mask; }
    void SetValue(int value) { m_Value = value ^ m_Mask; }

    RECORD(EntangledInt);

private:
    int m_Value = 0;
    int m_Mask = 0;
};

/// A masked 64-bit number. Two draws.
class EntangledLong {
public:
    EntangledLong() : EntangledLong(0) {}
    explicit EntangledLong(int64_t i) { _Initialize(i); }

    /// Stores the number under a new mask.
    void _Initialize(int64_t i);
    int64_t Value() const { return m_Value ^ m_Mask; }
    void SetValue(int64_t value) { m_Value = value ^ m_Mask; }

    RECORD(EntangledLong);

private:
    int64_t m_Value = 0;
    int64_t m_Mask = 0;
};

/// A pair of masked bounds.
struct EntangleRangeInt {
    EntangleRangeInt() = default;
    /// In either order.
    EntangleRangeInt(int a, int b) : min(std::min(a, b)), max(std::max(a, b)) {}

    int Clamp(int value) const { return drevan::Clamp(value, min.Value(), max.Value()); }

    EntangledInt min;
    EntangledInt max;
};

} // namespace drevan
