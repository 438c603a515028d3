/*
 * Gives the map code whole-number cell coordinates with vector arithmetic, an ordering and a hash,
 * so that cells can serve as keys in ordered and hashed containers.
 */
#pragma once

#include "engine/core/math.h"

#include <functional>
#include <string>
#include <string_view>

namespace drevan {

/// A cell of the map, or a step between cells.
struct IVector2 {
    static const IVector2 zero, one, right, up;

    constexpr IVector2() = default;
    constexpr IVector2(int x, int y) : x(x), y(y) {}
    /// Towards zero.
    explicit IVector2(Vec2 vector) : x(ToInt(vector.x)), y(ToInt(vector.y)) {}
    explicit operator Vec2() const { return {float(x), float(y)}; }

    // Compares x first and then y, as the members are declared; reordering them would change how
    // cells sort.
    auto operator<=>(const IVector2&) const = default;
    IVector2 operator-() const { return {-x, -y}; }
    IVector2 operator+(IVector2 other) const { return {x + other.x, y + other.y}; }
    IVector2 operator-(IVector2 other) const { return {x - other.x, y - other.y}; }
    IVector2 operator*(IVector2 other) const { return {x * other.x, y * other.y}; }
    IVector2 operator*(int factor) const { return {x * factor, y * factor}; }
    friend IVector2 operator*(int factor, IVector2 vector) { return vector * factor; }
    // Rounds each component towards zero, so -1 / 2 is 0 and not -1.
    IVector2 operator/(int divisor) const { return {x / divisor, y / divisor}; }

    float magnitude() const { return std::sqrt(float(x * x + y * y)); }
    int axisDistance() const { return std::abs(x) + std::abs(y); }
    /// As the float vector reads: "(3.0, -1.0)".
    std::string ToString() const { return ToString("F1"); }
    /// Each component in a number format of the string table's, such as "F2" or "00".
    std::string ToString(std::string_view format) const;

    int x = 0;
    int y = 0;
};

// Defined out here because the type is still incomplete inside its own body.
inline constexpr IVector2 IVector2::zero{0, 0}, IVector2::one{1, 1}, IVector2::right{1, 0}, IVector2::up{0, 1};

} // namespace drevan

template <>
struct std::hash<drevan::IVector2> {
    // Packs x into the high half and y into the low. The step through uint32_t keeps a negative y
    // from spreading its sign bits over x.
    size_t operator()(drevan::IVector2 cell) const noexcept {
        return std::hash<uint64_t>()(uint64_t(uint32_t(cell.x)) << 32 | uint32_t(cell.y));
    }
};
