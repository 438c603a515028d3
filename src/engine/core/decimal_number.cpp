/*
 * Rounds and prints numbers as a string of decimal digits, so that rounding acts on decimal places
 * and not on binary fractions. The constructors reduce an integer or a double to digits and the
 * position of the point, and ToPlain prints those directly. ToPicture picks a section of the
 * picture, scales and rounds a copy of the number by it, and has Print weave the digits into the
 * section's literal text. Zero is recognised by an empty digit string, so trailing zeros must be
 * gone before IsZero is asked.
 */
#include "engine/core/decimal_number.h"

#include "engine/core/strings.h"

#include <cmath>
#include <fmt/format.h>

namespace drevan {

/// One of a picture's ";"-separated sections, taken apart.
struct DecimalNumber::Section {
    explicit Section(std::string_view picture);

    int wholePlaces() const { return static_cast<int>(beforeWhole.size()); }
    int decimalPlaces() const { return static_cast<int>(beforeDecimal.size()); }

    /// For each digit place, the text that stands before it.
    std::vector<std::string> beforeWhole;
    std::vector<std::string> beforeDecimal;
    std::string beforePoint;
    std::string tail;
    int leastWhole = 0;
    int leastDecimals = 0;
    bool grouped = false;
    /// The power of ten that percent signs multiply by.
    int scale = 0;
};

// Literal text gathers in `tail` until a digit place or the point claims it; what remains at the
// end follows the last place.
DecimalNumber::Section::Section(std::string_view picture) {
    bool pastPoint = false;
    bool comma = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if ((c == '0' || c == '#') && pastPoint) {
            beforeDecimal.push_back(std::exchange(tail, {}));
            if (c == '0') {
                // Decimals are obligatory up to the last 0: "0.0#" needs one, "0.#0" two.
                leastDecimals = decimalPlaces();
            }
        } else if (c == '0' || c == '#') {
            beforeWhole.push_back(std::exchange(tail, {}));
            // A comma counts only once another whole place follows it, so "0," does not group.
            grouped |= comma;
            if (c == '0' || leastWhole > 0) {
                // Whole places are obligatory from the first 0 on: "#,0" needs one digit, "0##"
                // three.
                ++leastWhole;
            }
        } else if (c == '.' && !pastPoint) {
            beforePoint = std::exchange(tail, {});
            pastPoint = true;
        } else if (c == ',' && !pastPoint && wholePlaces() > 0) {
            comma = true;
        } else if (c == '\\') {
            tail += picture.substr(++i, 1);
        } else if (c == '\'' || c == '"') {
            const size_t close = std::min(picture.find(c, i + 1), picture.size());
            tail += picture.substr(i + 1, close - i - 1);
            i = close;
        } else {
            // A bare percent sign both scales and prints; a quoted or escaped one only prints.
            scale += c == '%' ? 2 : 0;
            tail += c;
        }
    }
}

// `_point` is computed from `_digits`, so `_digits` must stay declared before it. 1200 ends up as
// "12" with the point at 4.
DecimalNumber::DecimalNumber(bool negative, uint64_t magnitude)
    : _negative(negative), _digits(std::to_string(magnitude)), _point(static_cast<int>(_digits.size())) {
    DropTrailingZeros();
}

DecimalNumber::DecimalNumber(double value, int significantDigits) : _negative(value < 0) {
    const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
    // 123.5 at four digits is formatted as "1.235e+02", giving "1235" and a point of 2 + 1 = 3.
    _digits = ReplaceAll(parts[0], ".", "");
    _point = ParseInt(parts[1]).value() + 1;
    DropTrailingZeros();
}

void DecimalNumber::DropTrailingZeros() {
    // With nothing but zeros the search gives npos, and npos + 1 is 0, so the whole string goes.
    // Resetting the sign keeps a value rounded to zero from printing as "-0".
    _digits.erase(_digits.find_last_not_of('0') + 1);
    if (IsZero()) {
        _negative = false;
        _point = 0;
    }
}

void DecimalNumber::RoundTo(int decimals) {
    const int kept = _point + decimals;
    if (kept >= std::ssize(_digits)) {
        return;
    }
    const bool up = DigitAt(-decimals - 1) >= '5';
    _digits.erase(std::max(kept, 0));
    if (up) {
        // Nines that carry become zeros, which are not stored. 9.96 to one decimal keeps "99",
        // empties it, and becomes "1" with the point moved from 1 to 2, which is 10.
        _digits.erase(_digits.find_last_not_of('9') + 1);
        if (_digits.empty()) {
            _digits = "1";
            ++_point;
        } else {
            ++_digits.back();
        }
    }
    DropTrailingZeros();
}

char DecimalNumber::DigitAt(int power) const {
    const int index = _point - 1 - power;
    return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0';
}

std::string DecimalNumber::ToPlain() const {
    const int count = static_cast<int>(_digits.size());
    if (_point > 20 || _point < -6) {
        DecimalNumber mantissa = *this;
        // With the point at 1 the copy lies within the plain range, so the call below recurses
        // just once. It also supplies the minus sign.
        mantissa._point = 1;
        return fmt::format("{}E{:+03}", mantissa.ToPlain(), _point - 1);
    }
    std::string text = _negative ? "-" : "";
    for (int power = std::max(_point, 1) - 1; power >= std::min(_point - count, 0); --power) {
        if (power == -1) {
            text += '.';
        }
        text += DigitAt(power);
    }
    return text;
}

std::string DecimalNumber::ToPicture(std::string_view picture) const {
    const auto sections = Split(picture, ';');
    // A negative section of its own replaces the minus sign; if it is missing or empty, the first
    // section is used with "-" in front.
    const bool ownNegative = _negative && sections.size() > 1 && !sections[1].empty();
    const Section section(sections[ownNegative ? 1 : 0]);

    DecimalNumber rounded = *this;
    rounded._point += section.scale;
    rounded.RoundTo(section.decimalPlaces());
    // RoundTo returns early for zero and leaves the scaled point in place. Without this reset,
    // zero under "0%" would print as "00%".
    rounded.DropTrailingZeros();
    if (rounded.IsZero()) {
        // Chosen after rounding: -0.4 under "0;(0)" rounds to zero and so prints by the first
        // section, as "0".
        return rounded.Print(Section(sections[sections.size() > 2 ? 2 : 0]));
    }
    return (_negative && !ownNegative ? "-" : "") + rounded.Print(section);
}

std::string DecimalNumber::Print(const Section& section) const {
    const int places = section.wholePlaces();
    // A section without digit places prints its literal text alone.
    const int wholeDigits = places + section.decimalPlaces() > 0 ? std::max(_point, section.leastWhole) : 0;

    // Digits beyond the picture's places all stand at its first place.
    std::string text = places > 0 ? section.beforeWhole[0] : section.beforePoint;
    for (int power = std::max(wholeDigits, places) - 1; power >= 0; --power) {
        if (power < places - 1) {
            text += section.beforeWhole[places - 1 - power];
        }
        // A place with no digit to show still contributes the text before it, added above.
        if (power >= wholeDigits) {
            continue;
        }
        text += DigitAt(power);
        if (section.grouped && power > 0 && power % 3 == 0) {
            text += ',';
        }
    }
    if (places > 0) {
        text += section.beforePoint;
    }

    // Negative when whole zeros were dropped, as 2 - 4 for 1200. At zero or below the point is
    // left out, so 3 under "0.##" prints "3".
    const int decimals = std::max(static_cast<int>(_digits.size()) - _point, section.leastDecimals);
    if (decimals > 0) {
        text += '.';
    }
    for (int i = 0; i < section.decimalPlaces(); ++i) {
        text += section.beforeDecimal[i];
        if (i < decimals) {
            text += DigitAt(-1 - i);
        }
    }
    return text + section.tail;
}

} // namespace drevan
