/*
 * Covers the path from sheets to binary tables: RawText splits the text into cells, TableConverter
 * turns rows into records and writes them, and the readers take the bytes apart again. Literal
 * bytes are compared next to round trips, so reader and writer cannot drift together unnoticed.
 */
#include "data/convert/bin_data_import.h"
#include "data/convert/dump_array.h"
#include "data/convert/raw_text.h"
#include "data/convert/table_converter.h"
#include "data/master/user_rank_info.h"
#include "units/master/unit_info.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;
using Tokens = RawText::Tokens;

TEST(RawText, ReadsQuotedCells) {
    // Inside quotes a comma, a line break and a doubled quote belong to the cell. Outside them a
    // carriage return stays in the cell, and the final line feed opens one more, empty row.
    EXPECT_EQ(RawText("a,\"b,\n\"\"c\",d\r\n").TokenizeCSV(), (Tokens{{"a", "b,\n\"c", "d\r"}, {}}));
    EXPECT_EQ(RawText("a,b\tc").TokenizeTSV(), (Tokens{{"a,b", "c"}}));
    // A closing quote followed by a carriage return is refused.
    EXPECT_THROW(RawText("\"a\"\r\n").TokenizeCSV(), std::runtime_error);
}

TEST(RawText, WritesWhatItCanReadBack) {
    const RawText sheet = RawText::DetokenizeCSV({{"a", "b c"}, {"a\"b", ""}});
    // Only cells that need quotes get them, here for a space and for a quote. The line feed after
    // the last row is why the sheet reads back with an extra empty row.
    EXPECT_EQ(sheet.text, "a,\"b c\"\n\"a\"\"b\",\n");
    EXPECT_EQ(sheet.TokenizeCSV(), (Tokens{{"a", "b c"}, {"a\"b", ""}, {}}));
}

TEST(BinDataImport, ReadsEveryWidthAndStopsAtTheEnd) {
    // Numbers are little-endian: the first eight bytes are the lowest int64 plus one, and FE FF is
    // -2. GetLenString takes its four bytes and drops the zero padding, while GetString needs a
    // terminating zero, which "ef" lacks.
    BinDataImport data("\x01\0\0\0\0\0\0\x80\xFE\xFF"s + "ab\0\0cd\0ef"s);
    EXPECT_EQ(data.GetLong(), std::numeric_limits<int64_t>::min() + 1);
    EXPECT_EQ(data.GetShort(), -2);
    EXPECT_EQ(data.GetLenString(4), "ab");
    EXPECT_EQ(data.GetString(), "cd");
    EXPECT_FALSE(data.isEnd());
    EXPECT_THROW(data.GetString(), std::out_of_range);
}

TEST(ByteArrayReader, RefusesDamagedCountsButTakesANegativeLengthAsEmpty) {
    // The first length is -1 and the second is 7 with no bytes left to read.
    ByteArrayReader reader("\xFF\xFF\xFF\xFF\x07\0\0\0"s);
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_THROW(reader.ReadString(), std::out_of_range);
    EXPECT_THROW(ByteArrayReader("\xFF\xFF\xFF\x7F").ReadIntArray(), std::out_of_range);
}

TEST(ByteArrayReader, ReadsTextsWrittenWithTheirLength) {
    RecordWriter writer;
    TableConverter::WriteStringToStream(writer, "é");
    TableConverter::WriteStringToStream(writer, "");
    // An empty text is written as a zero length even when the length is switched off, so the two
    // calls give eight zero bytes. "ab" without its length has to be read by a known size.
    TableConverter::WriteStringToStream(writer, "", false);
    TableConverter::WriteStringToStream(writer, "ab", false);
    EXPECT_EQ(writer.bytes, "\2\0\0\0é\0\0\0\0\0\0\0\0ab"s);
    ByteArrayReader reader(writer.bytes);
    // A braced list is evaluated from left to right, so the reads follow the order of the writes.
    EXPECT_THAT((std::array{TableConverter::ReadStringFromStream(reader), TableConverter::ReadStringFromStream(reader),
                            TableConverter::ReadStringFromStream(reader), reader.ReadBytes(2)}),
                ElementsAre("é", "", "", "ab"));
}

TEST(DumpArray, NumbersTheElementsFromOne) {
    std::vector<std::string> lines;
    // The sink refers to the local lines, so the former one is put back before they go out of
    // scope.
    const Log::Sink before = Log::SetSink([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
    DumpArray("drops", std::vector{7, 8}, "drop", "_id");
    DumpArray(std::vector{1.5f, 2.0f}, "rates");
    Log::SetSink(before);
    EXPECT_THAT(lines, ElementsAre("drops[drop1_id:7, drop2_id:8]", "rates: 1.5, 2"));
}

class TableConverterTest : public testing::Test {
protected:
    // Each call overwrites the same file, so a test uses one source at a time. Error messages
    // contain the file's name.
    std::filesystem::path Source(const std::string& text) {
        WriteFileAtomic(folder.path() / "ranks.csv", text);
        return folder.path() / "ranks.csv";
    }

    TemporaryDirectory folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path output = folder.path() / "out.bytes";
};

TEST_F(TableConverterTest, ReadsRowsWhateverTheLineEndsAndEncoding) {
    // Skips the byte order mark and accepts all three line ends. The surplus fifth cell is
    // ignored, and "x" as experience becomes -1.
    const auto ranks = TableConverter::Convert<UserRankInfo>(
        Source("\xEF\xBB\xBFid,experience,stamina,friend_box\r\n3,120,25,30,surplus\r4,x,26,31\n"));
    ASSERT_EQ(ranks.size(), 2);
    EXPECT_THAT((std::array{ranks[0].id, ranks[0].exp, ranks[0].friendBox, ranks[1].exp}), ElementsAre(3, 120, 30, -1));
    // The FF FE mark selects little-endian UTF-16; the last four bytes are a surrogate pair
    // forming one character.
    EXPECT_THAT(TableConverter::ReadTextRecords(Source("\xFF\xFE\x61\0\n\0\x3D\xD8\x14\xDD"s)), ElementsAre("a", "🔔"));
}

TEST_F(TableConverterTest, NamesTheBadRowAndWritesNothing) {
    // The message names the second row under the header and ends with the row's text.
    EXPECT_THAT([&] { TableConverter::loadCSVTable(Source("a,b\n1,2\n3\n")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("ranks.csvの2行→必要要素が足りません。3")));
    EXPECT_THROW(TableConverter::loadCSVTable(Source("a,a\n1,2\n")), std::runtime_error);
    // The missing column throws before the output file is created.
    EXPECT_THROW(TableConverter::Convert<UserRankInfo>(Source("id\n1\n"), output), MissingColumn);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(TableConverterTest, ExportsRecordsInTheirBinaryForm) {
    // The record count comes first, then 258 as 02 01 00 00, then the text's length in bytes: é
    // takes two.
    TableConverter::Export<UnitInfo::AbilityData>({{258, "é"}}, output);
    EXPECT_EQ(ReadFile(output), "\1\0\0\0\2\1\0\0\2\0\0\0é"s);

    using Slot = UnitInfo::PlayerUnitAttachmentData;
    const Slot slot{2, int64_t{1} << 40, 3, 4, 5};
    TableConverter::Export<Slot>({slot}, output);
    // Four bytes of count, then four 4-byte fields and one of 8 bytes. The value 2^40 does not fit
    // in 32 bits, so it needs the wide field.
    EXPECT_EQ(ReadFile(output).size(), 4 + 24);
    EXPECT_EQ(TableConverter::LoadTable<Slot>(ReadFile(output)).at(0).ToString(), slot.ToString());
}

} // namespace
} // namespace drevan
