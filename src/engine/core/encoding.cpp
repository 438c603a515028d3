#include "engine/core/encoding.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace drevan {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::optional<char> HexByte(std::string_view digits) {
    unsigned char byte = 0;
    if (digits.size() != 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

size_t Base64Length(size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

#if defined(__x86_64__)
/// Writes the digits of the 8 groups of three bytes from `from` on at `to`, with the processor's vector instructions.
/// It reads the 4 bytes before them and the 4 after them as well, and leaves them be.
__attribute__((target("avx2"))) void Base64EncodeRun(const char* from, char* to) {
    // Each half takes the twelve bytes of its four groups, each group (a, b, c) as b, a, c, b.
    const __m256i spread = _mm256_setr_epi8(5, 4, 6, 5, 8, 7, 9, 8, 11, 10, 12, 11, 14, 13, 15, 14, //
                                            1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m256i groups = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from - 4)), spread);
    // The first and third six bits of each group shifted down into their bytes, the second and fourth up.
    const __m256i downs =
        _mm256_mulhi_epu16(_mm256_and_si256(groups, _mm256_set1_epi32(0x0fc0fc00)), _mm256_set1_epi32(0x04000040));
    const __m256i ups =
        _mm256_mullo_epi16(_mm256_and_si256(groups, _mm256_set1_epi32(0x003f03f0)), _mm256_set1_epi32(0x01000010));
    const __m256i values = _mm256_or_si256(downs, ups);
    // Each value's digit is the value plus an offset of its range: 0-25 "A", 26-51 "a", 52-61 "0", 62 "+", 63 "/".
    const __m256i offsets = _mm256_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0, //
                                             'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
    range =
        _mm256_or_si256(range, _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_set1_epi8(26), values), _mm256_set1_epi8(13)));
    const __m256i digits = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), digits);
}
#endif

/// Writes the digits of `size` bytes from `from` on at `to`, the last group first: each group's four digits land at
/// or past its own three bytes, and past all the bytes still to be read, so that `to` may be `from`, with room.
void Base64Backwards(const char* from, size_t size, char* to) {
    // The two digits of every 12 bits, so that a group of three bytes takes two lookups.
    static constexpr auto kPairs = [] {
        std::array<std::array<char, 2>, 4096> pairs{};
        for (size_t bits = 0; bits < pairs.size(); ++bits) {
            pairs[bits] = {kBase64Digits[bits >> 6], kBase64Digits[bits & 63]};
        }
        return pairs;
    }();
    const auto byte = [&](size_t at) { return std::uint32_t(static_cast<unsigned char>(from[at])); };
    size_t whole = size / 3;
    if (const size_t rest = size % 3; rest != 0) {
        const std::uint32_t group = byte(whole * 3) << 16 | (rest == 2 ? byte(whole * 3 + 1) << 8 : 0);
        char* const digits = to + whole * 4;
        digits[0] = kBase64Digits[group >> 18];
        digits[1] = kBase64Digits[(group >> 12) & 63];
        digits[2] = rest == 2 ? kBase64Digits[(group >> 6) & 63] : '=';
        digits[3] = '=';
    }
    const auto write = [&](size_t at) {
        const std::uint32_t group = byte(at * 3) << 16 | byte(at * 3 + 1) << 8 | byte(at * 3 + 2);
        char* const digits = to + at * 4;
        const auto& high = kPairs[group >> 12];
        const auto& low = kPairs[group & 4095];
        digits[0] = high[0];
        digits[1] = high[1];
        digits[2] = low[0];
        digits[3] = low[1];
    };
#if defined(__x86_64__)
    // Eight groups at a time where the processor can, from the last eight whose 4 bytes on either side are there to be
    // read, down to the first group but two: those ahead of a run are not yet read and lie before its digits.
    if (whole >= 12 && __builtin_cpu_supports("avx2")) {
        size_t run = std::min(whole - 8, (size - 28) / 3);
        while (whole > run + 8) {
            write(--whole);
        }
        for (;; run -= 8) {
            Base64EncodeRun(from + run * 3, to + run * 4);
            whole = run;
            if (run < 10) {
                break;
            }
        }
    }
#endif
    while (whole-- > 0) {
        write(whole);
    }
}

#if defined(__x86_64__)
/// Marks the bytes from `first` to `last`. Compared as signed, the bytes from 128 on are below every digit.
__attribute__((target("avx2"))) inline __m256i Within(__m256i digits, char first, char last) {
    return _mm256_and_si256(_mm256_cmpgt_epi8(digits, _mm256_set1_epi8(char(first - 1))),
                            _mm256_cmpgt_epi8(_mm256_set1_epi8(char(last + 1)), digits));
}

/// Reads the digits 32 at a time into 24 bytes, as far as a run of 32 holds nothing but digits and leaves room to
/// write 32 bytes: the first that holds anything else, white space or padding among them, is left with the rest for
/// the reading one digit at a time. Returns how many digits it read.
__attribute__((target("avx2"))) size_t Base64DecodeRuns(const unsigned char* in, size_t size, char* out) {
    // A digit's value is the digit plus an offset that its upper four bits give: 2 for "+", 3 for "0"-"9", 4 and 5 for
    // "A"-"Z", 6 and 7 for "a"-"z", and "/", 2 as well, one less.
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, //
                                             0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    // The 24 bits of each group of four, in the order written, packed to the front of each half and then of the whole.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, //
                                           2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    size_t at = 0;
    // 48 digits on at least, so that the 32 bytes stored for each 24 fit within the 3 bytes that every 4 digits left
    // make room for.
    for (; at + 48 <= size; at += 32, out += 24) {
        const __m256i digits = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + at));
        const __m256i slash = _mm256_cmpeq_epi8(digits, _mm256_set1_epi8('/'));
        const __m256i valid =
            _mm256_or_si256(_mm256_or_si256(Within(digits, 'A', 'Z'), Within(digits, 'a', 'z')),
                            _mm256_or_si256(Within(digits, '0', '9'),
                                            _mm256_or_si256(slash, _mm256_cmpeq_epi8(digits, _mm256_set1_epi8('+')))));
        if (_mm256_movemask_epi8(valid) != -1) {
            break;
        }
        const __m256i upper = _mm256_and_si256(_mm256_srli_epi16(digits, 4), _mm256_set1_epi8(0x0F));
        const __m256i values = _mm256_add_epi8(digits, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(upper, slash)));
        // Each pair of six bits into twelve, each pair of twelve into the group's 24.
        const __m256i twelves = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(twelves, _mm256_set1_epi32(0x00011000));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, order), halves);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
    }
    return at;
}
#endif

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text(Base64Length(bytes.size()), '\0');
    Base64Backwards(bytes.data(), bytes.size(), text.data());
    return text;
}

std::string Base64EncodeInPlace(std::string bytes) {
    const size_t size = bytes.size();
    bytes.resize(Base64Length(size));
    Base64Backwards(bytes.data(), size, bytes.data());
    return bytes;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // In one pass, since a server's answer runs to hundreds of kilobytes: "=" only at the end, at most two of them,
    // and white space anywhere.
    static constexpr unsigned char kSpace = 64, kPadding = 65, kWrong = 66;
    static constexpr auto kValues = [] {
        std::array<unsigned char, 256> values{};
        values.fill(kWrong);
        for (size_t digit = 0; digit < kBase64Digits.size(); ++digit) {
            values[static_cast<unsigned char>(kBase64Digits[digit])] = static_cast<unsigned char>(digit);
        }
        for (const char space : {' ', '\t', '\r', '\n'}) {
            values[static_cast<unsigned char>(space)] = kSpace;
        }
        values['='] = kPadding;
        return values;
    }();

    // Each digit's value in its place among a group's 24 bits, and anything else a bit above them.
    static constexpr auto kPlaced = [] {
        std::array<std::array<std::uint32_t, 256>, 4> placed{};
        for (size_t byte = 0; byte < 256; ++byte) {
            for (size_t place = 0; place < 4; ++place) {
                placed[place][byte] =
                    kValues[byte] < kSpace ? std::uint32_t(kValues[byte]) << (18 - 6 * place) : std::uint32_t{1} << 24;
            }
        }
        return placed;
    }();

    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    size_t at = 0;
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        at = Base64DecodeRuns(in, text.size(), out);
        out += at / 4 * 3;
    }
#endif
    // Whole groups of four digits, as nearly all of them come, three bytes at once, up to the first that is not.
    for (; at + 4 <= text.size(); at += 4) {
        const std::uint32_t group =
            kPlaced[0][in[at]] | kPlaced[1][in[at + 1]] | kPlaced[2][in[at + 2]] | kPlaced[3][in[at + 3]];
        if (group >> 24 != 0) {
            break;
        }
        out[0] = static_cast<char>(group >> 16);
        out[1] = static_cast<char>(group >> 8);
        out[2] = static_cast<char>(group);
        out += 3;
    }
    std::uint32_t group = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (; at < text.size(); ++at) {
        const unsigned char value = kValues[in[at]];
        if (value < kSpace && padding == 0) {
            group = group << 6 | value;
            if (++digits % 4 == 0) {
                *out++ = static_cast<char>(group >> 16);
                *out++ = static_cast<char>(group >> 8);
                *out++ = static_cast<char>(group);
            }
        } else if (value == kPadding) {
            ++padding;
        } else if (value != kSpace) {
            return std::nullopt;
        }
    }
    if ((digits + padding) % 4 != 0 || padding > 2) {
        return std::nullopt;
    }
    // The last group's bits past its bytes are dropped.
    if (digits % 4 == 2) {
        *out++ = static_cast<char>(group >> 4);
    } else if (digits % 4 == 3) {
        *out++ = static_cast<char>(group >> 10);
        *out++ = static_cast<char>(group >> 2);
    }
    bytes.resize(size_t(out - bytes.data()));
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += {kDigits[byte >> 4], kDigits[byte & 15]};
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto byte = HexByte(text.substr(i, 2));
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%' + ToUpper(ToHex({&c, 1}));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' ? HexByte(text.substr(i + 1, 2)) : std::nullopt;
        decoded += byte.value_or(text[i]);
        if (byte) {
            i += 2;
        }
    }
    return decoded;
}

} // namespace drevan
