/*
 * Joins an enum's declared names with those that features add into one text for the enum's
 * description. It works in two phases: `Add` takes names until the first `Source` call, which
 * builds the text and closes the list. A number or name may be taken only once across both sets.
 */
#include "ui/pages/mode_names.h"

#include "engine/core/log.h"

#include <algorithm>

namespace drevan {

ModeNames::ModeNames(const char* type, const char* declared)
    : _type(type), _declared(EnumSource{type, declared}), _text(declared) {
    // A list written by a macro ends with a separator.
    _text.erase(_text.find_last_not_of(", ") + 1);
}

void ModeNames::Add(std::string_view name, int value) {
    // Throws, so the first check that fails ends `Add` with nothing stored.
    const auto refuse = [&](std::string_view why) {
        throw Fault(fmt::format("{} {} = {} {}", _type, name, value, why));
    };
    if (_read) {
        refuse("is named after the names were read: declare it as a constant at namespace scope");
    }
    if (const EnumTable::Entry* same = _declared.Find(value)) {
        refuse(fmt::format("takes the number of {} = {}", same->name, same->value));
    }
    if (const EnumTable::Entry* same = _declared.Find(name)) {
        refuse(fmt::format("takes the name of {} = {}", same->name, same->value));
    }
    for (const auto& [otherName, otherValue] : _added) {
        if (otherValue == value || otherName == name) {
            refuse(
                fmt::format("takes the {} of {} = {}", otherValue == value ? "number" : "name", otherName, otherValue));
        }
    }
    _added.emplace_back(name, value);
}

EnumSource ModeNames::Source() {
    if (!_read) {
        _read = true;
        // Sorting by value makes the text independent of the order in which the constants
        // registered.
        std::ranges::sort(_added, {}, &std::pair<std::string, int>::second);
        for (const auto& [name, value] : _added) {
            // After "A, B", an added C of 20 appends ", C = 20"; the separator is left out when
            // the text is still empty.
            _text += fmt::format("{}{} = {}", _text.empty() ? "" : ", ", name, value);
        }
    }
    // The result points into `_text`, so the text must not change once it has been handed out;
    // refusing late names in `Add` ensures that.
    return {_type, _text.c_str()};
}

} // namespace drevan
