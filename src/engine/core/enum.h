#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names are known at run time: `ENUM(Side, None = -1, Player, Enemy);`
/// A value is a number, an earlier name, `a << b`, or several of those joined by `|`.
#define ENUM(Name, ...)                                                                                                \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr ::drevan::EnumSource DescribeEnum(Name) {                                               \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// `ENUM` for use inside a class.
#define NESTED_ENUM(Name, ...)                                                                                         \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] friend constexpr ::drevan::EnumSource DescribeEnum(Name) {                                        \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace drevan {

struct EnumSource {
    const char* name;
    const char* enumerators;
};

/// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int64_t value;
    };

    explicit EnumTable(EnumSource source);

    std::string_view name() const { return _name; }
    std::span<const Entry> entries() const { return _entries; }
    /// The first entry with that value, or null.
    const Entry* Find(int64_t value) const;
    const Entry* Find(std::string_view name, bool ignoreCase = false) const;
    std::vector<int64_t> AscendingValues() const;

private:
    int64_t Evaluate(std::string_view expression) const;

    std::string_view _name;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DescribeEnum(E{}));
    return table;
}

/// The enumerator's name, or the number as text when the value has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const auto* entry = EnumTableOf<E>().Find(static_cast<int64_t>(value));
    return entry ? std::string(entry->name) : std::to_string(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto* entry = EnumTableOf<E>().Find(name, ignoreCase);
    return entry ? std::optional(static_cast<E>(entry->value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumerator(E value) {
    return EnumTableOf<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

/// Every distinct value, ascending.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int64_t value : EnumTableOf<E>().AscendingValues()) {
        values.push_back(static_cast<E>(value));
    }
    return values;
}

} // namespace drevan
