#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

class ParsedRecords;
class RecordCache;
class Store;

/// The `STORED` records of one owner that a request has touched. References to them last as long as the request.
class Documents {
public:
    /// A record of a type that `cache` holds is copied from there rather than read and parsed, and one whose stored
    /// text `parsed` holds parsed is copied from there.
    Documents(Store& store, std::int64_t owner, const RecordCache* cache = nullptr, ParsedRecords* parsed = nullptr)
        : _store(store), _owner(owner), _cache(cache), _parsed(parsed) {}

    /// The owner's record of that type; a default one when there is none yet.
    template <class T>
    T& Get() {
        const Form form{
            .read = [](const Json& json) { return std::any(json.get<T>()); },
            .write = [](const std::any& value) { return Json(std::any_cast<const T&>(value)); },
            .same =
                [](const std::any& one, const std::any& other) {
                    return std::any_cast<const T&>(one) == std::any_cast<const T&>(other);
                },
        };
        return std::any_cast<T&>(Open(StoredName(static_cast<const T*>(nullptr)), form));
    }

    /// The owner's record of that type if this request has opened it, changes and all; else none.
    template <class T>
    const T* Find() const {
        const auto found = _open.find(StoredName(static_cast<const T*>(nullptr)));
        return found == _open.end() ? nullptr : &std::any_cast<const T&>(found->second.value);
    }

    /// Writes the records that have changed.
    void Save();
    /// Calls `each(name, value)` for the records that the last `Save` wrote.
    template <class F>
    void ForEachWritten(F each) const {
        for (const std::string_view name : _written) {
            each(name, _open.at(name).value);
        }
    }

private:
    struct Form {
        std::any (*read)(const Json&);
        Json (*write)(const std::any&);
        bool (*same)(const std::any&, const std::any&);
    };
    struct Document {
        Form form;
        /// As it was opened.
        std::any original;
        std::any value;
    };

    std::any& Open(std::string_view name, Form form);
    /// The record as stored, parsed.
    std::any Read(std::string_view name, Form form);

    Store& _store;
    std::int64_t _owner;
    const RecordCache* _cache;
    ParsedRecords* _parsed;
    std::map<std::string_view, Document> _open;
    std::vector<std::string_view> _written;
};

} // namespace drevan::sandbox
