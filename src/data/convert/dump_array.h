#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

// For looking at the lists of a record while it is converted.
namespace drevan {

/// Writes "header[prefix1postfix:a, prefix2postfix:b]" to the log.
template <class T>
void DumpArray(std::string_view header, const std::vector<T>& elements, std::string_view prefix,
               std::string_view postfix) {
    std::vector<std::string> items;
    for (const T& element : elements) {
        items.push_back(Format("{0}{1}{2}:{3}", prefix, items.size() + 1, postfix, element));
    }
    Log::Info("{}[{}]", header, Join(items, ", "));
}

/// Writes "name: a, b" to the log.
template <class T>
void DumpArray(const std::vector<T>& values, std::string_view name = {}) {
    std::vector<std::string> items;
    for (const T& value : values) {
        items.push_back(FormatValue(value));
    }
    Log::Info("{}{}{}", name, name.empty() ? "" : ": ", Join(items, ", "));
}

} // namespace drevan
