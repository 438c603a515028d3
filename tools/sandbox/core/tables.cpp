/*
 * Reads JSON files from a folder on demand and keeps them, along with an `id` index for a table
 * once a row of it is sought. One mutex guards both maps: hits share it, and files are parsed
 * outside it. Nothing is erased and map entries stay put, so the references and row pointers
 * handed out stay valid.
 */
#include "sandbox/core/tables.h"

#include <fstream>

#include <fmt/format.h>

namespace drevan::sandbox {

const Json& Tables::Document(const std::string& name) {
    {
        const std::shared_lock lock(_mutex);
        if (const auto found = _documents.find(name); found != _documents.end()) {
            return found->second;
        }
    }
    std::ifstream file(_folder / (name + ".json"));
    Json document = file ? Json::parse(file) : Json();
    // Two threads may have parsed the same file by now. `try_emplace` keeps the first result, so
    // both get the same object; a missing file is kept as null.
    const std::unique_lock lock(_mutex);
    return _documents.try_emplace(name, std::move(document)).first->second;
}

const Json& Tables::Rows(const std::string& table) {
    static const Json none = Json::array();
    const Json& document = Document(table);
    return document.is_null() ? none : document.at("ms");
}

const Json* Tables::Find(const std::string& table, std::int64_t id) {
    const auto lookUp = [&](const std::map<std::int64_t, const Json*>& index) -> const Json* {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    };
    {
        const std::shared_lock lock(_mutex);
        if (const auto index = _indexes.find(table); index != _indexes.end() && !index->second.empty()) {
            return lookUp(index->second);
        }
    }
    // Must come before the lock: `Rows` takes the same mutex, which is not recursive.
    const Json& rows = Rows(table);
    const std::unique_lock lock(_mutex);
    auto& index = _indexes[table];
    // Another thread may have filled the index between the two locks. Of rows with the same id,
    // the first stays.
    if (index.empty()) {
        for (const Json& row : rows) {
            index.emplace(row.at("id").get<std::int64_t>(), &row);
        }
    }
    return lookUp(index);
}

const Json& Tables::Row(const std::string& table, std::int64_t id) {
    const Json* row = Find(table, id);
    if (!row) {
        throw std::out_of_range(fmt::format("{} has no row {}", table, id));
    }
    return *row;
}

} // namespace drevan::sandbox
