/*
 * Pins how master table cells are read when they are malformed, empty or absent, how modifiers are
 * applied, and how the entangled number types keep their values. A bad cell gives a default
 * instead of an error, while asking a row for a column it does not have throws.
 */
#include "data/masked/entangled.h"
#include "data/master/base_info.h"
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace drevan {
namespace {

using testing::ElementsAre;

TEST(BaseInfo, MalformedCellsGiveTheirDefaults) {
    for (const char* cell : {"TRUE", "1", "-3", "〇"}) {
        EXPECT_TRUE(BaseInfo::GetBool(cell)) << cell;
    }
    for (const char* cell : {"False", "0", "×", "yes", ""}) {
        EXPECT_FALSE(BaseInfo::GetBool(cell)) << cell;
    }
    // The index is the number at the start of the cell, so "12_A" gives 12; without one it is -1.
    for (const auto& [cell, index] : {std::pair{"12_A", 12}, {"7", 7}, {"abc", -1}, {"", -1}}) {
        EXPECT_EQ(BaseInfo::ExtractIndex(cell), index) << cell;
    }
    EXPECT_THAT(BaseInfo::splitIntValues("3::x"), ElementsAre(3, -1, -1));
    // The first value is the largest that fits 32 bits; one more, or a negative number, gives 0.
    EXPECT_THAT(BaseInfo::splitUintValues("4294967295:4294967296:-2"), ElementsAre(4294967295, 0, 0));
    // An empty cell still yields one default here, but no element at all in the string variant
    // below.
    EXPECT_THAT(BaseInfo::splitIntValues(""), ElementsAre(-1));
    EXPECT_THAT(BaseInfo::splitStringValuesAcceptZero(""), ElementsAre());
}

TEST(BaseInfo, RunsOfColumnsSkipStopAtOrKeepAnEmptyCell) {
    // Column numbers start at 1 and a run ends at the first missing one, so the gap at d4 hides
    // d5. The empty d2 is skipped, kept as -1 when the flag is set, or ends the run in the other
    // two loaders.
    const TableRow row{{"d1_v", "5"}, {"d2_v", ""}, {"d3_v", "7"}, {"d5_v", "9"}};
    EXPECT_THAT(BaseInfo::LoadIntArray(row, "d", "_v"), ElementsAre(5, 7));
    EXPECT_THAT(BaseInfo::LoadIntArray(row, "d", "_v", true), ElementsAre(5, -1, 7));
    EXPECT_THAT(BaseInfo::LoadStringArray(row, "d", "_v"), ElementsAre("5"));
    EXPECT_THAT(BaseInfo::LoadExtractIntArray(row, "d", "_v"), ElementsAre(5));
    EXPECT_THROW(row.Int("d4_v"), MissingColumn);
}

TEST(BaseInfo, ModifiersAddOrScale) {
    // With 200 and 150, type 0 leaves 200, type 1 adds to 350, and type 2 scales by 150 percent to
    // 300. The offset is the difference from 200.
    for (const auto& [type, amount, offset] : {std::tuple{0, 200, 0}, {1, 350, 150}, {2, 300, 100}}) {
        EXPECT_EQ(BaseInfo::GetAmount(BaseInfo::CalcType(type), 200, 150, true), amount);
        EXPECT_EQ(BaseInfo::GetOffsetAmount(BaseInfo::CalcType(type), 200, 150, true), offset);
    }
    // With the flag off, the ratio is a plain factor instead of a percentage.
    EXPECT_EQ(BaseInfo::GetAmount(BaseInfo::CalcType::Ratio, 200, 1.5f, false), 300);
}

TEST(Entangled, HidesItsValueYetSurvivesASnapshotExactly) {
    // The extremes would lose digits if the snapshot went through a double.
    for (const int64_t value : {INT64_MIN, int64_t{-1}, INT64_MAX}) {
        EXPECT_EQ(FromJson<EntangledLong>(ToJson(EntangledLong(value))).Value(), value);
    }
    const EntangledInt one(INT32_MIN);
    const EntangledInt other(INT32_MIN);
    // Two objects with the same value are written differently, so snapshots cannot be compared as
    // text.
    EXPECT_NE(ToJson(one), ToJson(other));
    EXPECT_EQ(other.Value(), INT32_MIN);

    // The bounds are given in reverse; clamping still works between 3 and 10.
    const EntangleRangeInt range(10, 3);
    EXPECT_THAT((std::array{range.Clamp(1), range.Clamp(5), range.Clamp(12)}), ElementsAre(3, 5, 10));
}

} // namespace
} // namespace drevan
