/*
 * Keeps one request's own copies of an owner's records. `Get` reaches `Open`, which takes a record
 * from the cache, the parsed texts or the store, and `Save` writes back those that differ from how
 * they were opened.
 */
#include "sandbox/core/documents.h"

#include "sandbox/core/host.h"
#include "sandbox/core/store.h"

namespace drevan::sandbox {

std::any& Documents::Open(std::string_view name, Form form) {
    auto found = _open.find(name);
    if (found == _open.end()) {
        const RecordCache::Records* cached = _cache ? _cache->Find(name) : nullptr;
        const auto record = cached ? cached->find(_owner) : RecordCache::Records::const_iterator();
        // An owner missing from a loaded type falls through to `Read`.
        std::any original = cached && record != cached->end() ? record->second : Read(name, form);
        std::any value = original;
        found = _open.emplace(name, Document{form, std::move(original), std::move(value)}).first;
    }
    return found->second.value;
}

std::any Documents::Read(std::string_view name, Form form) {
    // Nothing stored reads as an empty object, from which `STORED` gives each member its default.
    const std::string text = _store.Read(_owner, name).value_or("{}");
    if (_parsed) {
        if (std::optional<std::any> kept = _parsed->Find(name, _owner, text)) {
            return std::move(*kept);
        }
    }
    std::any value = form.read(Json::parse(text));
    if (_parsed) {
        _parsed->Keep(name, _owner, text, value);
    }
    return value;
}

void Documents::Save() {
    _written.clear();
    for (const auto& [name, document] : _open) {
        // Compared by value, so a record changed and then changed back is not written.
        if (!document.form.same(document.value, document.original)) {
            _store.Write(_owner, name, document.form.write(document.value).dump());
            _written.push_back(name);
        }
    }
}

} // namespace drevan::sandbox
