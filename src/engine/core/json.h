#pragma once

#include "engine/core/schema.h"

#include <stdexcept>

namespace drevan {

/// The text is not JSON, or a value does not suit its field. The message names the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonOptions {
    /// Reading: an unknown key is an error. For our own content; never for a server's answer or a save.
    bool strict = false;
    /// Writing: one member a line.
    bool pretty = false;
};

std::string WriteJson(const Type& type, const void* value, JsonOptions options = {});
void ReadJson(std::string_view text, const Type& type, void* value, JsonOptions options = {});
void ReadJson(std::string_view text, const Schema& schema, void* record, JsonOptions options = {});
/// Copying and reading a document recurse, so a hostile one must not be arbitrarily deep.
bool IsJsonTooDeep(std::string_view text);

/// Members in the schema's order, enumerations as numbers, an empty optional as null.
/// References, assets and events are left out.
template <class T>
std::string ToJson(const T& value, JsonOptions options = {}) {
    return WriteJson(TypeOf<T>(), &value, options);
}

/// Unknown keys are ignored and absent ones keep what `value` holds; null empties an optional, a text or a list.
/// A number may come as text and a text as a number, an enumerator by name, and trailing NULs are skipped.
/// Throws `JsonError`.
template <class T>
void FromJson(std::string_view text, T& value, JsonOptions options = {}) {
    ReadJson(text, TypeOf<T>(), &value, options);
}

template <class T>
T FromJson(std::string_view text, JsonOptions options = {}) {
    T value{};
    FromJson(text, value, options);
    return value;
}

/// None when the text cannot be read.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// A copy of what the schema lists that shares no record with the original.
template <class T>
T DeepCopy(const T& value) {
    T copy{};
    CopyValue(TypeOf<T>(), &copy, &value, [](Tracked* target) { return target; });
    return copy;
}

} // namespace drevan
