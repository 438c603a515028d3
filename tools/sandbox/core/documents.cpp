#include "sandbox/core/documents.h"

#include "sandbox/core/store.h"

namespace drevan::sandbox {

std::any& Documents::Open(std::string_view name, Form form) {
    auto found = _open.find(name);
    if (found == _open.end()) {
        std::string stored = _store.Read(_owner, name).value_or("{}");
        std::any value = form.read(Json::parse(stored));
        found = _open.emplace(name, Document{form, std::move(stored), std::move(value)}).first;
    }
    return found->second.value;
}

void Documents::Save() {
    for (const auto& [name, document] : _open) {
        const std::string json = document.form.write(document.value).dump();
        if (json != document.stored) {
            _store.Write(_owner, name, json);
        }
    }
}

} // namespace drevan::sandbox
