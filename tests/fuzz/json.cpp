/*
 * Checks JsonDocument against nlohmann's parser on the same text. Both must agree on whether it is
 * JSON; for accepted text the document is converted to an ordered_json tree so that the two dumps
 * can be compared as strings. Any difference aborts.
 */
#include "engine/core/json_document.h"
#include "fuzz/runner/fuzz_target.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

using namespace drevan;

namespace {

using Reference = nlohmann::ordered_json;

Reference AsReference(const JsonDocument::Value& value) {
    using Is = JsonDocument::Is;
    switch (value.is()) {
    case Is::Boolean: return value.boolean();
    case Is::Integer: return value.integer();
    case Is::Unsigned: return value.unsignedInteger();
    case Is::Real: return value.real();
    case Is::Text: return std::string(value.text());
    case Is::Array:
    case Is::Object: {
        Reference node = value.isArray() ? Reference::array() : Reference::object();
        for (const auto child : value.children()) {
            if (value.isArray()) {
                node.push_back(AsReference(child));
            } else {
                // A repeated key overwrites the value but keeps its first place, as in the
                // reference's own parse: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
                node[std::string(child.key())] = AsReference(child);
            }
        }
        return node;
    }
    default: return nullptr;
    }
}

} // namespace

/// Every answer and save is read through the document: it must read what the standard reads, as another reader of it
/// does, and refuse the rest.
FUZZ_TARGET(text) {
    JsonDocument document;
    const bool read = document.Parse(text);
    // The nesting limit is the document's own, so the reference may accept such text and the two
    // can't be compared.
    if (document.refusal().why == JsonDocument::Refusal::Why::TooDeep) {
        return;
    }
    std::optional<std::string> expected;
    try {
        expected = Reference::parse(text).dump();
    } catch (const Reference::exception&) {
    }
    // The dumps also tell apart key order and number kinds, such as 1 from 1.0. The root is walked
    // only after a successful parse.
    if (read != expected.has_value() || (read && AsReference(document.root()).dump() != *expected)) {
        std::abort();
    }
}
