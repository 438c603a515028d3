#include "sandbox/core/tables.h"

#include <fstream>

#include <fmt/format.h>

namespace drevan::sandbox {

const Json& Tables::Document(const std::string& name) {
    auto found = _documents.find(name);
    if (found == _documents.end()) {
        std::ifstream file(_folder / (name + ".json"));
        found = _documents.emplace(name, file ? Json::parse(file) : Json()).first;
    }
    return found->second;
}

const Json& Tables::Rows(const std::string& table) {
    static const Json none = Json::array();
    const Json& document = Document(table);
    return document.is_null() ? none : document.at("ms");
}

const Json* Tables::Find(const std::string& table, std::int64_t id) {
    auto& index = _indexes[table];
    if (index.empty()) {
        for (const Json& row : Rows(table)) {
            index.emplace(row.at("id").get<std::int64_t>(), &row);
        }
    }
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

const Json& Tables::Row(const std::string& table, std::int64_t id) {
    const Json* row = Find(table, id);
    if (!row) {
        throw std::out_of_range(fmt::format("{} has no row {}", table, id));
    }
    return *row;
}

} // namespace drevan::sandbox
