#pragma once

#include "engine/core/date_time.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace drevan {

/// One value to be formatted: a number, a truth value, a character, a text or a date. It does not own a text.
class FormatArgument {
public:
    template <std::integral Number>
    FormatArgument(Number number)
        : _value(Integer{static_cast<uint64_t>(number), std::is_signed_v<Number>, sizeof(Number)}) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(bool truth) : _value(std::string_view(truth ? "True" : "False")) {}
    FormatArgument(char character) : _value(character) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const DateTime& time) : _value(time) {}
    /// Any other pointer would pass for a truth value.
    FormatArgument(const void*) = delete;

    std::string ToString(std::string_view format) const;

private:
    struct Integer {
        uint64_t bits;
        bool isSigned;
        size_t bytes;
    };

    std::variant<Integer, float, double, char, std::string_view, DateTime> _value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that may come from a table or the server: `{index[,width][:format]}`, with `{{` and `}}` for braces.
/// A placeholder that is malformed or has no argument stays as written; surplus arguments are ignored. It never throws.
///
///     {0}                          integers in full, floats to 7 and doubles to 15 significant digits, True or False
///     {0:D3} {0:X8} {0:x2}         padded decimal (-1 gives -001) and hexadecimal integers
///     {0:F1} {0:N0} {0:R}          fixed decimals; the same with grouping; the shortest text that reads back exactly
///     {0:00} {0:#,0} {0:0.#}       digit pictures, which may hold other text and "%"
///     {0:+#;-#;}                   pictures for positive; negative; zero values
///     {0:yyyy/MM/dd HH:mm}         see DateTime::ToString
///     {0,5} {0,-5}                 right- and left-aligned with blanks
///
/// Numbers are first cut to their significant digits and then rounded half away from zero, so 2.675f to two decimals is
/// 2.68 as a reader expects. Pass an enumerator as its name or its number, whichever is meant.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

/// One value, as `{0:format}` would show it.
inline std::string FormatValue(const FormatArgument& value, std::string_view format = {}) {
    return value.ToString(format);
}

} // namespace drevan
