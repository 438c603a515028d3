#pragma once

#include "engine/core/ordered_map.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drevan {

/// A record asked for a column that its row does not have.
class MissingColumn : public std::runtime_error {
public:
    explicit MissingColumn(std::string_view column) : runtime_error("no column \"" + std::string(column) + "\"") {}
};

/// One row of a source table: the text of each cell, by column name and in column order.
///
/// The readers throw `MissingColumn`, but never mind a malformed cell: see the parsers of `BaseInfo` for what it gives.
class TableRow : public OrderedMap<std::string, std::string> {
public:
    using OrderedMap::OrderedMap;

    bool Has(std::string_view column) const;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;
    int64_t Long(std::string_view column) const;
    uint32_t UInt(std::string_view column) const;
    float Float(std::string_view column) const;
    bool Bool(std::string_view column) const;

    /// The number of a cell such as "3_Rare".
    int Index(std::string_view column) const;
    template <class E>
    E Enum(std::string_view column) const {
        return static_cast<E>(Index(column));
    }

    /// The items of a cell such as "4:5:6". An empty cell has one, of -1 or "".
    std::vector<int> Ints(std::string_view column) const;
    std::vector<std::string> Texts(std::string_view column) const;
};

} // namespace drevan
