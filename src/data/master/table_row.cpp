/*
 * Looks up a cell by column name and converts it with the BaseInfo parsers. The typed getters all
 * go through Text, so a missing column throws, while a cell that does not parse gives the parser's
 * default.
 */
#include "data/master/table_row.h"

#include "data/master/base_info.h"

namespace drevan {

bool TableRow::Has(std::string_view column) const {
    return contains(std::string(column));
}

// The reference is to the row's own cell, so it lasts only as long as that cell does.
const std::string& TableRow::Text(std::string_view column) const {
    const auto cell = find(std::string(column));
    if (cell == end()) {
        throw MissingColumn(column);
    }
    return cell->second;
}

int TableRow::Int(std::string_view column) const {
    return BaseInfo::GetInt(Text(column));
}

int64_t TableRow::Long(std::string_view column) const {
    return BaseInfo::GetLong(Text(column));
}

uint32_t TableRow::UInt(std::string_view column) const {
    return BaseInfo::GetUInt(Text(column));
}

float TableRow::Float(std::string_view column) const {
    return BaseInfo::GetFloat(Text(column));
}

bool TableRow::Bool(std::string_view column) const {
    return BaseInfo::GetBool(Text(column));
}

int TableRow::Index(std::string_view column) const {
    // "7_2" gives 7.
    return BaseInfo::ExtractIndex(Text(column));
}

std::vector<int> TableRow::Ints(std::string_view column) const {
    return BaseInfo::splitIntValues(Text(column));
}

std::vector<std::string> TableRow::Texts(std::string_view column) const {
    return BaseInfo::splitStringValues(Text(column));
}

} // namespace drevan
