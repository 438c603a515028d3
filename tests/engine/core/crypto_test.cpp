/*
 * Holds the ciphers, digests and text encodings to fixed results, and runs encoders and decoders
 * against each other. Malformed hex or Base64 is answered with std::nullopt, while the ciphers
 * throw std::invalid_argument for wrong sizes. For long Base64 texts the expected result comes
 * from two slow codecs defined here, PlainBase64Decode and PlainBase64Encode, which go digit by
 * digit and group by group. They share no code with the engine's functions, so a mistake in
 * handling long runs shows as a difference.
 */
#include "engine/core/crypto.h"

#include "engine/core/encoding.h"

#include <gmock/gmock.h>

namespace drevan {

TEST(Crypto, AesMatchesThePublishedVector) {
    const auto key = *FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = *FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const auto cipher = EncryptCbc(plain, key, iv);
    EXPECT_EQ(ToHex(cipher), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    EXPECT_EQ(DecryptCbc(cipher, key, iv), plain);
}

TEST(Crypto, WideRijndaelMatchesThePublishedVector) {
    const std::string zeros(32, '\0');
    // Text, key and IV are 32 bytes each, and the 64 hex digits expected are one block: a text
    // that already fills its block gets no extra block of padding.
    EXPECT_EQ(ToHex(EncryptCbc(zeros, zeros, zeros)),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

TEST(Crypto, FillsWithZerosAndRefusesWrongSizes) {
    for (const size_t block : {16, 32}) {
        const std::string key(block, 'k'), iv(block, 'v'), plain(block + 1, 'p');
        EXPECT_EQ(EncryptCbc("", key, iv), "");
        // The padding is not removed again. With 16-byte blocks the 17 bytes grow to 32, so the
        // text comes back with 15 zeros after it, and a caller has to know the true length.
        EXPECT_EQ(DecryptCbc(EncryptCbc(plain, key, iv), key, iv), plain + std::string(block - 1, '\0'));
        // One byte more than a block cannot be a ciphertext, which is a whole number of blocks.
        EXPECT_THROW(DecryptCbc(plain, key, iv), std::invalid_argument);
        EXPECT_THROW(EncryptCbc(plain, "short", iv), std::invalid_argument);
    }
}

TEST(Crypto, HashesMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    // The second argument is the checksum so far. Going from the inside out, "12345", nothing and
    // "6789" must add up to the checksum of "123456789", and the empty piece must change nothing.
    EXPECT_EQ(Crc32("6789", Crc32({}, Crc32("12345"))), 0xCBF43926);
}

TEST(Crypto, GuidsAreWellFormedAndDiffer) {
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random GUID.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Encoding, Base64IsStrictAboutAllButWhiteSpace) {
    // The explicit length keeps the final zero byte of the last case, which would otherwise end
    // the string early. That case also reaches the digits "+" and "/".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xFB\xFF\xFE\0", 4}, "+//+AA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64EncodeInPlace(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode(" Zm\r\n8= "), "fo");
    // In turn: padding left out, too much padding, padding alone, two texts joined, a digit of the
    // URL alphabet, and the same faults after whole groups have been read.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm-8", "Zm9vZm9vZg==Zm9v", "Zm9vZm9v-Zm9v"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
    // A long text, whole groups and groups broken by line ends and spaces alike.
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        // 37 is odd, so the first 256 steps give every byte value once.
        bytes += static_cast<char>(i * 37 % 256);
    }
    std::string broken = Base64Encode(bytes);
    for (size_t at = 75; at < broken.size(); at += 77) {
        // The step of 77 is odd, so the breaks alternate: a space at 75, a line end at 152, a
        // space at 229.
        broken.insert(at, at % 2 == 0 ? "\r\n" : " ");
    }
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    EXPECT_EQ(Base64Decode(broken), bytes);
    // Encoded in its own bytes, with the room reserved as an answer has it, or grown, and each last group's length.
    for (const size_t size : {bytes.size(), bytes.size() - 1, bytes.size() - 2}) {
        // 1000, 999 and 998 bytes leave 1, 0 and 2 bytes after the last whole group, so the texts
        // end in "==", in no padding and in "=".
        const std::string_view some(bytes.data(), size);
        std::string roomy;
        roomy.reserve(size * 2);
        roomy = some;
        EXPECT_EQ(Base64EncodeInPlace(std::move(roomy)), Base64Encode(some)) << size;
        EXPECT_EQ(Base64Decode(Base64EncodeInPlace(std::string(some))), some) << size;
    }
}

/// Base64 read one digit at a time, as plainly as it can be: digits, "=" only at the end, white space anywhere.
std::optional<std::string> PlainBase64Decode(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bits;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        // Once padding has been counted, the next digit fails the test below, so "=" can stand
        // only at the end.
        if (c == '=') {
            ++padding;
        } else if (const size_t value = kDigits.find(c); value != std::string_view::npos && padding == 0) {
            ++digits;
            for (int bit = 5; bit >= 0; --bit) {
                bits += (value >> bit & 1) != 0 ? '1' : '0';
            }
        } else {
            return std::nullopt;
        }
    }
    // "Z===" has one digit and three pads, a multiple of four, and is refused only by the limit of
    // two pads.
    if ((digits + padding) % 4 != 0 || padding > 2) {
        return std::nullopt;
    }
    std::string bytes;
    // Bits short of a byte are dropped unchecked: "Zg==" gives 12 bits, of which 8 make "f" and 4
    // are left over.
    for (size_t at = 0; at + 8 <= bits.size(); at += 8) {
        bytes += static_cast<char>(std::stoi(bits.substr(at, 8), nullptr, 2));
    }
    return bytes;
}

std::string PlainBase64Encode(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) {
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
        }
        for (size_t i = 0; i < 4; ++i) {
            // count bytes fill count + 1 digits. For "f" that is two, "Zg", and "=" takes the
            // other two places.
            text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

TEST(Encoding, Base64WritesLongTextsAsItWritesEachGroup) {
    // Long runs of bytes are written many at once, in their own bytes as well.
    std::string bytes;
    for (int i = 0; i < 400; ++i) {
        bytes += static_cast<char>(i * 151 % 256);
    }
    // Tries each length up to 120, then steps of 41, which is no multiple of 3, so long texts end
    // in differing padding too.
    for (size_t size = 0; size <= bytes.size(); size += size < 120 ? 1 : 41) {
        const std::string_view some(bytes.data(), size);
        EXPECT_EQ(Base64Encode(some), PlainBase64Encode(some)) << size;
        EXPECT_EQ(Base64EncodeInPlace(std::string(some)), PlainBase64Encode(some)) << size;
    }
}

TEST(Encoding, Base64ReadsLongTextsAsItReadsEachDigit) {
    // Long runs of digits are read many at once: every byte put in any place of one, near its ends and past them,
    // reads as it does on its own.
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes += static_cast<char>(i * 151 % 256);
    }
    for (const size_t size : {0, 1, 23, 24, 35, 36, 47, 48, 60, 72, 95, 96, 150, 300}) {
        const std::string text = Base64Encode(bytes.substr(0, size));
        EXPECT_EQ(Base64Decode(text), bytes.substr(0, size)) << size;
        // Only the 150 bytes go on to the changed texts. They make 200 digits without padding.
        if (size != 150) {
            continue;
        }
        for (size_t at = 0; at < text.size(); at += at < 70 ? 1 : 37) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string changed = text;
                changed[at] = static_cast<char>(byte);
                // ASSERT ends the test at the first difference, where EXPECT could report
                // thousands.
                ASSERT_EQ(Base64Decode(changed), PlainBase64Decode(changed)) << at << " " << byte;
            }
        }
    }
}

TEST(Encoding, HexAndUrls) {
    EXPECT_EQ(FromHex("abc"), std::nullopt);
    EXPECT_EQ(FromHex("0g"), std::nullopt);
    EXPECT_EQ(UrlEncode("a+b /=é~"), "a%2Bb%20%2F%3D%C3%A9~");
    // "+" stays a plus and is not read as a space. Broken escapes such as "%zz" are kept as
    // written.
    EXPECT_EQ(UrlDecode("a+%c3%A9%zz%4%"), "a+é%zz%4%");
}

} // namespace drevan
