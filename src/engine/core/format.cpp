/*
 * Fills the placeholders of a pattern with formatted arguments. `FormatList` scans the pattern and
 * passes what stands between two braces to `FillPlaceholder`, which picks the argument, has
 * `FormatArgument::ToString` format it and pads the result. Integers and finite reals meet in
 * `FormatNumber` as a `DecimalNumber`, so both follow the same rules; hexadecimal, `R` and
 * non-finite values branch off before it.
 */
#include "engine/core/format.h"

#include "engine/core/decimal_number.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"

#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace drevan {
namespace {

constexpr int kWidestField = 1000;

/// A one-letter format and the digit count that may follow it.
struct NamedFormat {
    char letter = 0;
    std::optional<int> digits;
};

// Takes a letter of either case and at most two digits: "f1" gives F and 1. Anything else, such as
// "0.0" or "#,0", gives nothing and is then used as a digit picture.
std::optional<NamedFormat> ParseNamed(std::string_view format) {
    if (format.empty()) {
        return NamedFormat{'G'};
    }
    const char letter = ToUpper(format.substr(0, 1))[0];
    if (letter < 'A' || letter > 'Z' || format.size() > 3 || format.find_first_not_of("0123456789", 1) != format.npos) {
        return std::nullopt;
    }
    return NamedFormat{letter, ParseInt(format.substr(1))};
}

std::string FormatNumber(const DecimalNumber& number, std::string_view format) {
    const auto named = ParseNamed(format);
    if (!named) {
        return number.ToPicture(format);
    }
    // F1 becomes the picture "0.0", and N without digits "#,0.00".
    const std::string decimals = "." + std::string(named->digits.value_or(2), '0');
    switch (named->letter) {
    case 'D': return number.ToPicture(std::string(std::max(named->digits.value_or(1), 1), '0'));
    case 'F': return number.ToPicture("0" + decimals);
    case 'N': return number.ToPicture("#,0" + decimals);
    // G and letters without a case here show the plain number; their digits are ignored.
    default: return number.ToPlain();
    }
}

template <std::floating_point Real>
std::string FormatReal(Real value, std::string_view format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    // Must come before `FormatNumber`, where R would pass as a named format and the value would
    // already be cut to 7 or 15 digits.
    if (EqualsIgnoreCase(format, "R")) {
        return fmt::format("{}", value);
    }
    return FormatNumber(DecimalNumber(value, std::is_same_v<Real, float> ? 7 : 15), format);
}

/// Gives nothing if what stands between the braces is not a placeholder of one of the arguments.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    // The colon is sought first, so that a comma in the format is not taken for a width:
    // "0,-8:#,0" splits into index 0, width -8 and format "#,0".
    const size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseUInt64(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    // The limit on the width keeps a pattern from asking for huge padding.
    if (!index || *index >= arguments.size() || !width || *width < -kWidestField || *width > kWidestField) {
        return std::nullopt;
    }

    const std::string text = arguments[*index].ToString(colon == inside.npos ? "" : inside.substr(colon + 1));
    // Width counts UTF-16 units, not bytes. A text longer than its field is kept whole.
    const std::string blanks(std::max(std::abs(*width) - Utf16Length(text), 0), ' ');
    return *width < 0 ? text + blanks : blanks + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    if (const auto* integer = std::get_if<Integer>(&_value)) {
        if (const auto named = ParseNamed(format); named && named->letter == 'X') {
            // The constructor widened the number to 64 bits, which fills a negative one with
            // leading ones. The mask keeps its own size: a one-byte -1 shifts by 56 and gives ff.
            const uint64_t bits = integer->bits & UINT64_MAX >> (64 - 8 * integer->bytes);
            const std::string digits = fmt::format("{:0{}x}", bits, std::max(named->digits.value_or(1), 1));
            return format[0] == 'X' ? ToUpper(digits) : digits;
        }
        const bool negative = integer->isSigned && static_cast<int64_t>(integer->bits) < 0;
        // Negating as unsigned is defined even for the lowest 64-bit value, whose magnitude does
        // not fit int64_t.
        return FormatNumber(DecimalNumber(negative, negative ? 0 - integer->bits : integer->bits), format);
    }
    if (const auto* number = std::get_if<float>(&_value)) {
        return FormatReal(*number, format);
    }
    if (const auto* number = std::get_if<double>(&_value)) {
        return FormatReal(*number, format);
    }
    if (const auto* time = std::get_if<DateTime>(&_value)) {
        return format.empty() ? time->ToString() : time->ToString(format);
    }
    if (const auto* character = std::get_if<char>(&_value)) {
        return {*character};
    }
    // Texts and truth values end here, and the format has no effect on them.
    return std::string(std::get<std::string_view>(_value));
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (c == '{') {
            // Stops at the nearest brace of either kind, so in "{a{0}" the first brace stays as
            // text and {0} is still filled.
            const size_t close = pattern.find_first_of("{}", i + 1);
            const bool closed = close != pattern.npos && pattern[close] == '}';
            if (const auto filled =
                    closed ? FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments) : std::nullopt) {
                text += *filled;
                i = close;
                continue;
            }
        }
        // Also reached by an opening brace that was not filled: only the brace is copied, and the
        // scan goes on right behind it.
        text += c;
    }
    return text;
}

} // namespace drevan
