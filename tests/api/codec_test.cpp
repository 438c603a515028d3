/*
 * Pins the text cipher and the checksum to known values, and covers input that is padded, broken
 * or fed in pieces.
 */
#include <gtest/gtest.h>

#include "api/codec/obfuscator.h"
#include "api/codec/traditional_crc.h"

namespace drevan {
namespace {

// The cipher texts come from the openssl command.
TEST(Obfuscator, PadsWithZerosAndAddsNoBlockToAWholeOne) {
    EXPECT_EQ(Obfuscator::Encrypt(""), "");
    EXPECT_EQ(Obfuscator::Encrypt("android"), "v0MhmI+aWtqiVAZ4vsNsQg==");
    EXPECT_EQ(Obfuscator::Encrypt("0123456789abcdef"), "clkmT7xAxhJ+dWCQd7yHgA==");
    // Seventeen bytes pad to 32, and base64 turns 32 bytes into 44 characters.
    EXPECT_EQ(Obfuscator::Encrypt("0123456789abcdefg").size(), 44u);
}

TEST(Obfuscator, DecryptsThroughStrayCharacters) {
    const std::string cipher = Obfuscator::Encrypt("android");
    // The zeros that fill 7 bytes up to 16 are not stripped on decryption.
    const std::string padded = "android" + std::string(9, '\0');
    EXPECT_EQ(Obfuscator::Decrypt(" \n" + cipher + "\r\n"), padded);
    EXPECT_EQ(Obfuscator::Decrypt("\"" + cipher.substr(0, 5) + "-" + cipher.substr(5) + "\""), padded);
    EXPECT_EQ(Obfuscator::Decrypt("not * base64"), "");
    // The shape is valid here, but 28 characters with one = carry 20 bytes, which is no whole
    // number of 16-byte blocks.
    EXPECT_THROW(Obfuscator::Decrypt(std::string(27, 'A') + "="), std::invalid_argument);
}

TEST(Obfuscator, KnowsTheShapeOfBase64) {
    for (const char* text : {"", " AB+/ ", "A==="}) {
        EXPECT_TRUE(Obfuscator::IsBase64String(text)) << text;
    }
    for (const char* text : {"ABC", "====", "A=BC", "AB-C"}) {
        EXPECT_FALSE(Obfuscator::IsBase64String(text)) << text;
    }
}

TEST(TraditionalCRC, RunsOverPiecesAsOverTheWhole) {
    CRC32::TraditionalCRC crc;
    crc.Update("1234");
    crc.Update({});
    crc.UpdateByte('5');
    crc.Update("6789");
    EXPECT_EQ(crc.value(), 0xCBF43926u);
    // Compute gives the same bits as a signed number: 0xCBF43926 less 2^32.
    EXPECT_EQ(CRC32::TraditionalCRC::Compute("123456789"), -873187034);
}

} // namespace
} // namespace drevan
