#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drevan {

/// These remove Unicode white space, the full-width space included.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// `Trim` without a copy: the part of the text between its white space.
std::string_view TrimmedView(std::string_view text);

/// Keeps empty pieces: "a,,b" gives three, and the empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

/// The pieces between any of the ASCII `separators`, without the empty ones.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// Joins any range of strings or string views.
template <class Range = std::vector<std::string>>
std::string Join(const Range& pieces, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& piece : pieces) {
        text.append(before).append(piece);
        before = separator;
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case is changed and ignored for ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Locale-free parsing of the whole text. White space around it and a leading "+" are allowed; anything else, a number
/// that does not fit, or one that is not finite gives nothing.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<int64_t> ParseInt64(std::string_view text, int base = 10);
std::optional<uint64_t> ParseUInt64(std::string_view text, int base = 10);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace drevan
