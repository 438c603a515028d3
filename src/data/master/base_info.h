#pragma once

#include "data/master/table_row.h"
#include "engine/core/schema.h"

namespace drevan {

class ByteArrayReader;
class RecordWriter;

/// Base of every master record. The game fills one from JSON, through its schema; the table converter fills one from a
/// row of a source table and can write it in a binary form.
struct BaseInfo {
    /// Whether a modifier is added or multiplied.
    NESTED_ENUM(CalcType, Fixed = 1, Ratio);

    BaseInfo() = default;
    BaseInfo(const BaseInfo&) = default;
    BaseInfo& operator=(const BaseInfo&) = default;
    virtual ~BaseInfo() = default;

    virtual void LoadRecord(const TableRow& row) {}
    virtual void WriteToStream(RecordWriter& writer) const {}
    virtual void ReadFromByteArray(ByteArrayReader& reader) {}

    /// A copy to change at will. `T` is the record's own type.
    template <class T>
    std::shared_ptr<T> Clone() const {
        return std::make_shared<T>(dynamic_cast<const T&>(*this));
    }

    // Cells. One that does not parse gives -1 as a signed whole number, and otherwise 0 or false.

    static int GetInt(std::string_view s);
    static int64_t GetLong(std::string_view s);
    static uint32_t GetUInt(std::string_view s);
    static float GetFloat(std::string_view s);
    /// True for "true" in any case, a number other than 0, and "〇".
    static bool GetBool(std::string_view s);
    /// The number before the first delimiter.
    static int ExtractIndex(std::string_view s, char delimiter = '_');
    static uint32_t ExtractUintIndex(std::string_view s, char delimiter = '_');

    // Lists in one cell. Empty items are kept, so an empty cell has one.

    static std::vector<int> splitIntValues(std::string_view value, char delimiter = ':');
    static std::vector<int64_t> splitLongValues(std::string_view value, char delimiter = ':');
    static std::vector<uint32_t> splitUintValues(std::string_view value, char delimiter = ':');
    static std::vector<float> splitFloatValues(std::string_view value, char delimiter = ':');
    static std::vector<std::string> splitStringValues(std::string_view value, char delimiter = ':');
    /// An empty cell has no items.
    static std::vector<std::string> splitStringValuesAcceptZero(std::string_view value, char delimiter = ':');

    // Runs of columns named prefix + 1, 2, ... + postfix. Unless empty cells are allowed, the first of them ends the
    // run; `LoadIntArray` skips them instead.

    static std::vector<int> LoadIntArray(const TableRow& row, std::string_view prefix, std::string_view postfix = {},
                                         bool allowEmptyRecord = false);
    static std::vector<int> LoadExtractIntArray(const TableRow& row, std::string_view prefix,
                                                std::string_view postfix = {}, bool allowEmptyRecord = false);
    static std::vector<uint32_t> LoadExtractUIntArray(const TableRow& row, std::string_view prefix,
                                                      std::string_view postfix = {}, bool allowEmptyRecord = false);
    static std::vector<float> LoadFloatArray(const TableRow& row, std::string_view prefix,
                                             std::string_view postfix = {}, bool allowEmptyRecord = false);
    static std::vector<std::string> LoadStringArray(const TableRow& row, std::string_view prefix,
                                                    std::string_view postfix = {}, bool allowEmptyRecord = false);
    /// Each cell through `extract` with the delimiter.
    template <class T>
    static std::vector<T> LoadExtractArray(const TableRow& row, std::string_view prefix, std::string_view postfix,
                                           bool allowEmptyRecord, T (*extract)(std::string_view, char),
                                           char delimiter = '_') {
        std::vector<T> values;
        for (const std::string& cell : LoadStringArray(row, prefix, postfix, allowEmptyRecord)) {
            values.push_back(extract(cell, delimiter));
        }
        return values;
    }

    // Modifiers. An unknown type changes nothing.

    /// The value with the modifier applied.
    static float GetAmount(CalcType calcType, float srcValue, float amount, bool isPercent);
    /// What the modifier adds to the value.
    static float GetOffsetAmount(CalcType calcType, float srcValue, float amount, bool isPercent);
};

} // namespace drevan
