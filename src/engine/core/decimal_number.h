#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drevan {

/// A number as decimal digits, which is how the formatter rounds and prints it.
class DecimalNumber {
public:
    DecimalNumber(bool negative, uint64_t magnitude);
    /// `value` must be finite.
    DecimalNumber(double value, int significantDigits);

    /// Every digit and no more; with an exponent only where zeros would swamp the digits.
    std::string ToPlain() const;

    /// By a picture such as "#,0", "0.0#" or "+#;-#;". A section that is present but empty prints nothing.
    std::string ToPicture(std::string_view picture) const;

private:
    struct Section;

    bool IsZero() const { return _digits.empty(); }
    void DropTrailingZeros();
    /// Half away from zero.
    void RoundTo(int decimals);
    /// The digit that counts 10 to that power.
    char DigitAt(int power) const;
    std::string Print(const Section& section) const;

    bool _negative = false;
    /// The value is 0.digits times 10 to the power of `_point`. No zeros at either end.
    std::string _digits;
    int _point = 0;
};

} // namespace drevan
