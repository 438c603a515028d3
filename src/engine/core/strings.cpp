/*
 * Trims, splits, compares and parses text. Trimming works on whole UTF-8 code points, while
 * splitting works on bytes and case changes touch only ASCII letters. The parsers trim first and
 * return an empty optional unless the entire remaining text is a valid value.
 */
#include "engine/core/strings.h"

#include "engine/core/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drevan {
namespace {

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 sequences stay intact whatever the
// locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
    const std::string trimmed = Trim(text);
    // `from_chars` takes no leading plus, so one is skipped: "+5" reads as 5. "+-5" keeps its plus
    // and fails, where skipping it would give -5.
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + plus, end, number, options...);
    // Rejects trailing text such as "12x", values out of range, and the "inf" and "nan" that
    // `from_chars` accepts for floating point.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

namespace {

size_t TrimmedStart(std::string_view text) {
    size_t start = 0;
    // `start` trails `next` by one code point, so it stops at the first byte of the first one that
    // is not white space. Text of nothing but white space gives its full size.
    for (size_t next = 0; next < text.size() && IsWhiteSpace(NextCodePoint(text, next));) {
        start = next;
    }
    return start;
}

size_t TrimmedEnd(std::string_view text) {
    // From the end back, a code point at a time, so that a long text costs no more than its last spaces: each step
    // finds where the last code point begins and reads it from there. Bytes that do not read as one code point
    // ending there are no white space.
    size_t end = text.size();
    while (end > 0) {
        size_t begin = end - 1;
        // Continuation bytes have the form 10xxxxxx. For the bytes E3 80 80 with `end` at 3,
        // `begin` moves from 2 to 0, where the lead byte stops it.
        while (begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80) {
            --begin;
        }
        size_t next = begin;
        if (!IsWhiteSpace(NextCodePoint(text, next)) || next != end) {
            break;
        }
        end = begin;
    }
    return end;
}

} // namespace

std::string_view TrimmedView(std::string_view text) {
    // The result points into the caller's text and must not outlive it.
    text = text.substr(0, TrimmedEnd(text));
    return text.substr(TrimmedStart(text));
}

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(text.substr(TrimmedStart(text)));
}

std::string TrimEnd(std::string_view text) {
    return std::string(text.substr(0, TrimmedEnd(text)));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so the text then comes back as one piece.
    // Neighbouring separators give empty pieces: "a,,b" becomes "a", "" and "b".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word `end` is `npos`; `substr` then clips to the rest of the text, and the
        // next search from `npos` ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacements are not searched again: "aaa" with "aa" replaced by "b" gives "ba". An empty
    // `from` leaves the text as it is.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text, int base) {
    // No base prefix is understood: in base 16, "1F" gives 31, but "0x1F" stops at the x and
    // fails.
    return ParseNumber<int>(text, base);
}

std::optional<int64_t> ParseInt64(std::string_view text, int base) {
    return ParseNumber<int64_t>(text, base);
}

std::optional<uint64_t> ParseUInt64(std::string_view text, int base) {
    return ParseNumber<uint64_t>(text, base);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    // Case and outer white space are ignored, so " TRUE " is accepted, but "1" and "yes" are not.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

} // namespace drevan
