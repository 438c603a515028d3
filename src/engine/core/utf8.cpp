/*
 * Converts between UTF-8 and code points, and measures and cuts text in UTF-16 units. The
 * functions that walk a text rely on NextCodePoint, which moves the offset by at least one byte,
 * so their loops end on malformed input too. Encoding goes through AppendUtf8, which replaces
 * surrogates and values above 0x10FFFF.
 */
#include "engine/core/utf8.h"

#include <cstdint>

namespace drevan {
namespace {

bool IsScalarValue(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

int Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

} // namespace

char32_t NextCodePoint(std::string_view text, size_t& offset) {
    // The offset passes the lead byte at once and the rest only on success. After a broken
    // sequence, reading resumes at the very next byte, so a valid character there is not lost.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF can only continue a character, and no character starts with 0xF8 or above.
    if (lead < 0xC0 || lead >= 0xF8) {
        return kReplacementCharacter;
    }

    const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (text.size() - offset < following) {
        return kReplacementCharacter;
    }
    // Keeps the lead's payload: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t codePoint = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses forms longer than needed: C0 80 would decode to 0, below the 0x80 that two bytes
    // must reach.
    if (codePoint < kSmallest[following] || !IsScalarValue(codePoint)) {
        return kReplacementCharacter;
    }
    offset += following;
    return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) {
        codePoint = kReplacementCharacter;
    }
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes: 0xE0 | 2 gives E2, then the loop adds 82 and AC.
    text += static_cast<char>(kLeadBits[following] | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (size_t offset = 0; offset < text.size();) {
        codePoints += NextCodePoint(text, offset);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string EncodeUtf8(char32_t codePoint) {
    return EncodeUtf8({&codePoint, 1});
}

bool IsValidUtf8(std::string_view text) {
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        // A genuine U+FFFD in the text takes three bytes; only a decoding failure advances by one.
        if (NextCodePoint(text, offset) == kReplacementCharacter && offset == start + 1) {
            return false;
        }
    }
    return true;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) {
        length += Utf16Units(NextCodePoint(text, offset));
    }
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    // Summed in 64 bits, as `start + length` could overflow an int.
    const int64_t end = length < 0 ? INT64_MAX : int64_t{start} + length;
    std::string part;
    int64_t unit = 0;
    for (size_t offset = 0; offset < text.size() && unit < end;) {
        const char32_t codePoint = NextCodePoint(text, offset);
        // A two-unit character cut by either edge is left out whole: an emoji at unit 0 is missing
        // for start 1 and for length 1.
        if (unit >= start && unit + Utf16Units(codePoint) <= end) {
            AppendUtf8(part, codePoint);
        }
        unit += Utf16Units(codePoint);
    }
    return part;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace drevan
