#pragma once

#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "engine/core/type.h"

namespace drevan {

/// Parsing, stepping and flag arithmetic for an enumeration declared with `ENUM`.
template <NamedEnum T>
struct Enum {
    /// Ascending when read as unsigned, so negative values come last.
    static std::vector<T> GetValues() {
        std::vector<T> values = EnumValues<T>();
        std::ranges::stable_partition(values, [](T value) { return int(value) >= 0; });
        return values;
    }

    static std::vector<std::string> GetNames() {
        std::vector<std::string> names;
        for (const T value : GetValues()) {
            names.push_back(EnumName(value));
        }
        return names;
    }

    static int Count() { return int(GetValues().size()); }
    static bool IsDefined(T value) { return IsEnumerator(value); }
    static int IndexOf(T value) { return CollectionsExtensions::IndexOf(GetValues(), value); }

    /// Reads a name or a number.
    static std::optional<T> TryParse(std::string_view text) {
        int number = 0;
        return ParseValue(TypeOf<int>(), &number, text) ? T(number) : ParseEnum<T>(text);
    }

    static T SafeParse(std::string_view text, T failsafe) { return TryParse(text).value_or(failsafe); }

    static T Parse(std::string_view text) {
        if (const auto value = TryParse(text)) {
            return *value;
        }
        throw Fault(fmt::format("\"{}\" is no {}", text, EnumTableOf<T>().name()));
    }

    /// Steps through the values, round and round; an instance keeps the values it was made with.
    struct Iterator {
        std::vector<T> values = GetValues();

        T Next(T value) const { return Get(value, values, 1); }
        T Preview(T value) const { return Get(value, values, -1); }

        /// A value outside `values` counts as standing just before the first.
        static T Get(T value, const std::vector<T>& values, int delta) {
            const int count = int(values.size());
            return values.at(((delta + CollectionsExtensions::IndexOf(values, value)) % count + count) % count);
        }
        static T GetNext(T value) { return Get(value, GetValues(), 1); }
        static T GetPreview(T value) { return Get(value, GetValues(), -1); }
    };

    struct Flags {
        /// Whether they share any bit.
        static constexpr bool HasFlag(T flags, T check) { return (int(flags) & int(check)) != 0; }
        static constexpr T AddFlag(T flags, T addFlags) { return T(int(flags) | int(addFlags)); }
        static constexpr T RemoveFlag(T flags, T removeFlags) { return T(int(flags) & ~int(removeFlags)); }
    };
};

} // namespace drevan
