#include <gtest/gtest.h>

#include "data/codec/deflate.h"
#include "data/codec/obfuscated_text.h"
#include "data/codec/random_mt.h"
#include "data/codec/string_table_format.h"

namespace drevan {
namespace {

using namespace std::string_literals;

TEST(RandomMT, GivesThePublishedSequence) {
    Utility::RandomMT random(5489);
    EXPECT_EQ(random.Next(), 3499211612u);
    // A range halves the raw output and takes the remainder by its width: 581869302 / 2 =
    // 290934651, which leaves 51 of 100, so the result is 41. The upper bound is exclusive.
    EXPECT_EQ(random.Next(-10, 90), -10 + (581869302 >> 1) % 100);
    EXPECT_FLOAT_EQ(random.NextFloat(), 3890346734.0f / 4294967296.0f);
    EXPECT_EQ(random.Next(7, 8), 7);
}

TEST(Deflate, PacksToTheExactBytes) {
    // The first byte is the marker, the lowest value absent from the input. A repeat is written as
    // marker, distance, length: 300 times 'a' is one literal, then copies of 255 and 44. The
    // repeated "abc" stays literal, as a copy would also take three bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\0"s},
        {std::string(300, 'a'), "\0a\0\1\xFF\0\1\x2C"s},
        {"abcXabcY", "\0abcXabcY"s},
        {"abcdXabcdYabcd", "\0abcdX\0\5\4Y\0\5\4"s},
        {"\0\1\3"s, "\2\0\1\3"s},
    };
    for (const auto& [bytes, packed] : cases) {
        EXPECT_EQ(Deflate::Encode(bytes), packed);
        EXPECT_EQ(Deflate::Decode(packed), bytes);
    }
    // A copy of length zero is accepted and adds nothing.
    EXPECT_EQ(Deflate::Decode("\0a\0\1\0b"s), "ab");
}

TEST(Deflate, EscapesTheMarkerWhenEveryByteOccurs) {
    std::string bytes;
    for (int i = 0; i < 512; ++i) {
        bytes += static_cast<char>(i);
    }
    const std::string packed = Deflate::Encode(bytes);
    EXPECT_EQ(packed.substr(0, 4), "\0\0\0\1"s);
    // One byte for the marker, 512 for the input and one more for each of the two zeros, which are
    // escaped by doubling. A distance has one byte, so it ends at 255.
    EXPECT_EQ(packed.size(), 515u) << "a repeat 256 bytes back is out of reach";
    EXPECT_EQ(Deflate::Decode(packed), bytes);
}

TEST(Deflate, RefusesDamagedStreams) {
    // In turn: no marker, no distance, no length, and a distance of 2 when only one byte has been
    // written.
    for (const std::string& packed : {""s, "\0a\0"s, "\0a\0\1"s, "\0a\0\2\4"s}) {
        EXPECT_THROW(Deflate::Decode(packed), std::out_of_range);
    }
}

TEST(ObfuscatedText, ScramblesWithTheSeedsSequence) {
    // 5489 is 0x1571, and its first two outputs end in 0x5C and 0xF6.
    EXPECT_EQ(ObfuscatedText::Encode("A", 5489), "\x71\x15\0\0\x5C\xB7"s);
    EXPECT_EQ(ObfuscatedText::DecodeToString("HBBFAAAAFMLHP"), "A");

    const std::string text = R"({"ms":[{"name":"灯台"},{"name":"灯台"}]})";
    EXPECT_EQ(ObfuscatedText::Decode(ObfuscatedText::Encode(text)), text);
    EXPECT_EQ(ObfuscatedText::DecodeToString(ObfuscatedText::EncodeToString(text)), text);
    // Three bytes are too few for the seed; four hold a seed but no deflate marker after it.
    EXPECT_THROW(ObfuscatedText::Decode("abc"), std::out_of_range);
    EXPECT_THROW(ObfuscatedText::Decode("abcd"), std::out_of_range);
}

TEST(StringTableFormat, WritesLengthsInBase128) {
    const StringTableFormat::Table table = {{"K", std::string(200, 'x')}};
    const std::string bytes = StringTableFormat::Write(table);
    // The count takes four bytes. A length is written seven bits at a time, lowest first, with the
    // high bit set while more follow: 200 = 72 + 128, so C8 01.
    EXPECT_EQ(bytes, "\1\0\0\0\1K\xC8\1"s + std::string(200, 'x'));
    EXPECT_EQ(StringTableFormat::Read(bytes + "trailing"), table);
    // A negative count reads as an empty table.
    EXPECT_TRUE(StringTableFormat::Read("\xFF\xFF\xFF\xFF").empty());
}

TEST(StringTableFormat, RefusesDamagedFiles) {
    // In turn: a count cut short, a second entry that is missing, the same key twice, and a length
    // that runs past five bytes.
    for (const std::string& bytes :
         {"\1\0"s, "\2\0\0\0\1K\1x"s, "\2\0\0\0\1K\1x\1K\1y"s, "\1\0\0\0\x80\x80\x80\x80\x80\0\0"s}) {
        EXPECT_THROW(StringTableFormat::Read(bytes), std::runtime_error);
    }
}

} // namespace
} // namespace drevan
