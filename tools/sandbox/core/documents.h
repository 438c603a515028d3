#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sandbox/core/json.h"

namespace drevan::sandbox {

class Store;

/// The `STORED` records of one owner that a request has touched. References to them last as long as the request.
class Documents {
public:
    Documents(Store& store, std::int64_t owner) : _store(store), _owner(owner) {}

    /// The owner's record of that type; a default one when there is none yet.
    template <class T>
    T& Get() {
        const Form form{
            .read = [](const Json& json) { return std::any(json.get<T>()); },
            .write = [](const std::any& value) { return Json(std::any_cast<const T&>(value)); },
        };
        return std::any_cast<T&>(Open(StoredName(static_cast<const T*>(nullptr)), form));
    }

    /// Writes the records that have changed.
    void Save();

private:
    struct Form {
        std::any (*read)(const Json&);
        Json (*write)(const std::any&);
    };
    struct Document {
        Form form;
        std::string stored;
        std::any value;
    };

    std::any& Open(std::string_view name, Form form);

    Store& _store;
    std::int64_t _owner;
    std::map<std::string_view, Document> _open;
};

} // namespace drevan::sandbox
