#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <shared_mutex>
#include <string>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

/// The master tables and documents that the packer leaves as plain JSON. Each is read once, when first asked for, by
/// whichever of the requests that run side by side asks first; what it hands out lasts as long as the server.
class Tables {
public:
    explicit Tables(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The whole file; null when the content has none of that name.
    const Json& Document(const std::string& name);
    /// An array, empty when the content has no such table. A row lacks the fields whose cells were empty.
    const Json& Rows(const std::string& table);
    /// The row with that `id`, or none.
    const Json* Find(const std::string& table, std::int64_t id);
    /// For ids that come from the content: a missing row is the server's fault, and is reported as that.
    const Json& Row(const std::string& table, std::int64_t id);

private:
    std::filesystem::path _folder;
    std::shared_mutex _mutex;
    std::map<std::string, Json> _documents;
    std::map<std::string, std::map<std::int64_t, const Json*>> _indexes;
};

} // namespace drevan::sandbox
