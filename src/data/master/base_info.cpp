/*
 * Turns the text cells of a source table into numbers, flags and lists, and applies modifiers to
 * values. The list functions cut a cell at its delimiter or gather a run of numbered columns, then
 * pass each piece to a single-cell parser, so a bad piece takes that parser's default and does not
 * stop the load. The functions share no state.
 */
#include "data/master/base_info.h"

#include "engine/core/strings.h"

#include <fmt/core.h>

namespace drevan {
namespace {

template <class Parse>
auto ParseEach(const std::vector<std::string>& cells, Parse parse) {
    std::vector<decltype(parse(""))> values;
    for (const std::string& cell : cells) {
        values.push_back(parse(cell));
    }
    return values;
}

} // namespace

int BaseInfo::GetInt(std::string_view s) {
    return ParseInt(s).value_or(-1);
}

int64_t BaseInfo::GetLong(std::string_view s) {
    return ParseInt64(s).value_or(-1);
}

uint32_t BaseInfo::GetUInt(std::string_view s) {
    const int64_t value = GetLong(s);
    // Text that does not parse arrives here as -1 and, like 4294967296, is out of range, so both
    // give 0.
    return std::in_range<uint32_t>(value) ? uint32_t(value) : 0;
}

float BaseInfo::GetFloat(std::string_view s) {
    return ParseFloat(s).value_or(0);
}

bool BaseInfo::GetBool(std::string_view s) {
    // What ParseBool returns wins; the number and the sign count only when it gives nothing.
    return ParseBool(s).value_or(ParseInt(s).value_or(0) != 0 || s == "〇");
}

int BaseInfo::ExtractIndex(std::string_view s, char delimiter) {
    // "12_5" gives 12. Without a delimiter, find returns npos and substr takes the whole text.
    return GetInt(s.substr(0, s.find(delimiter)));
}

uint32_t BaseInfo::ExtractUintIndex(std::string_view s, char delimiter) {
    return GetUInt(s.substr(0, s.find(delimiter)));
}

std::vector<int> BaseInfo::splitIntValues(std::string_view value, char delimiter) {
    return ParseEach(Split(value, delimiter), GetInt);
}

std::vector<int64_t> BaseInfo::splitLongValues(std::string_view value, char delimiter) {
    return ParseEach(Split(value, delimiter), GetLong);
}

std::vector<uint32_t> BaseInfo::splitUintValues(std::string_view value, char delimiter) {
    return ParseEach(Split(value, delimiter), GetUInt);
}

std::vector<float> BaseInfo::splitFloatValues(std::string_view value, char delimiter) {
    return ParseEach(Split(value, delimiter), GetFloat);
}

std::vector<std::string> BaseInfo::splitStringValues(std::string_view value, char delimiter) {
    return Split(value, delimiter);
}

std::vector<std::string> BaseInfo::splitStringValuesAcceptZero(std::string_view value, char delimiter) {
    return value.empty() ? std::vector<std::string>() : Split(value, delimiter);
}

std::vector<std::string> BaseInfo::LoadStringArray(const TableRow& row, std::string_view prefix,
                                                   std::string_view postfix, bool allowEmptyRecord) {
    std::vector<std::string> cells;
    for (int number = 1;; ++number) {
        const auto cell = row.find(fmt::format("{}{}{}", prefix, number, postfix));
        // A missing column ends the run even when empty cells are allowed, as nothing else would
        // then stop the loop. With columns 1, 2 and 4, column 4 is not read.
        if (cell == row.end() || (cell->second.empty() && !allowEmptyRecord)) {
            return cells;
        }
        cells.push_back(cell->second);
    }
}

std::vector<int> BaseInfo::LoadIntArray(const TableRow& row, std::string_view prefix, std::string_view postfix,
                                        bool allowEmptyRecord) {
    // Empty cells are let through first and erased afterwards, so a gap does not end the run: 5,
    // empty, 7 gives 5 and 7, where LoadFloatArray would stop after 5.
    std::vector<std::string> cells = LoadStringArray(row, prefix, postfix, true);
    if (!allowEmptyRecord) {
        std::erase(cells, "");
    }
    return ParseEach(cells, GetInt);
}

std::vector<int> BaseInfo::LoadExtractIntArray(const TableRow& row, std::string_view prefix, std::string_view postfix,
                                               bool allowEmptyRecord) {
    return LoadExtractArray(row, prefix, postfix, allowEmptyRecord, ExtractIndex);
}

std::vector<uint32_t> BaseInfo::LoadExtractUIntArray(const TableRow& row, std::string_view prefix,
                                                     std::string_view postfix, bool allowEmptyRecord) {
    return LoadExtractArray(row, prefix, postfix, allowEmptyRecord, ExtractUintIndex);
}

std::vector<float> BaseInfo::LoadFloatArray(const TableRow& row, std::string_view prefix, std::string_view postfix,
                                            bool allowEmptyRecord) {
    return ParseEach(LoadStringArray(row, prefix, postfix, allowEmptyRecord), GetFloat);
}

float BaseInfo::GetAmount(CalcType calcType, float srcValue, float amount, bool isPercent) {
    switch (calcType) {
    case CalcType::Fixed: return srcValue + amount;
    // The result is the share itself, not the source plus the share: 15 percent of 200 gives 30,
    // and so does a plain factor of 0.15.
    case CalcType::Ratio: return isPercent ? amount / 100 * srcValue : srcValue * amount;
    }
    return srcValue;
}

float BaseInfo::GetOffsetAmount(CalcType calcType, float srcValue, float amount, bool isPercent) {
    // A ratio's offset is the result less the source: 150 percent of 200 is 300, so the offset is
    // 100. For an unknown type GetAmount returns the source, which leaves 0.
    return calcType == CalcType::Fixed ? amount : GetAmount(calcType, srcValue, amount, isPercent) - srcValue;
}

} // namespace drevan
