/*
 * Turns the text fields of a call into checked values. The typed readers go through `String`,
 * which refuses a missing field, and then refuse text that does not convert, so a route gets a
 * converted value or a `Refusal` is thrown.
 */
#include "sandbox/core/call.h"

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace drevan::sandbox {

const std::string& Call::String(const std::string& field) const {
    const auto found = _fields.find(field);
    Require(found != _fields.end(), Malformed, field + " is missing");
    return found->second;
}

int Call::Int(const std::string& field, int min, int max) const {
    const std::int64_t value = Long(field);
    // Checked before the cast: 3000000000 parses as 64 bits but exceeds the default `max` of
    // 2147483647, so it is refused rather than narrowed.
    Require(value >= min && value <= max, Malformed, field + " is out of range");
    return static_cast<int>(value);
}

std::int64_t Call::Long(const std::string& field) const {
    const auto value = ParseInt64(String(field));
    Require(value.has_value(), Malformed, field + " is not an integer");
    return *value;
}

float Call::Float(const std::string& field) const {
    const auto value = ParseFloat(String(field));
    Require(value.has_value(), Malformed, field + " is not a number");
    return *value;
}

const std::string& Call::JsonText(const std::string& field) const {
    const std::string& text = String(field);
    Require(!IsJsonTooDeep(text), Malformed, field + " is nested too deeply");
    return text;
}

Account& Call::account() const {
    // Not a `Refusal`, since the route is at fault here and not the caller's fields.
    if (!_account) {
        throw std::logic_error("this route is not one for signed-in players");
    }
    return *_account;
}

} // namespace drevan::sandbox
