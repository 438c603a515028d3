#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace drevan::sandbox {

using Json = nlohmann::json;

} // namespace drevan::sandbox

namespace drevan::stored {

/// Compares two members of a record. Defined apart from the records so that the comparison of one record never
/// considers converting a `Json` member into another record.
template <class T>
bool Same(const T& one, const T& other) {
    return one == other;
}

} // namespace drevan::stored

#define DREVAN_STORED_SAME(member) ::drevan::stored::Same(one.member, other.member)&&

/// Lets a record be kept in the database and converted to and from `Json`, under its members' names. A member that
/// stored data lacks keeps its default. The type's name is its key in the database, so it must be unique. Two records
/// are equal when all those members are, which is how a request finds what it changed.
#define STORED(Type, ...)                                                                                              \
    [[maybe_unused]] inline bool operator==(const Type& one, const Type& other) {                                      \
        return NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DREVAN_STORED_SAME, __VA_ARGS__)) true;                        \
    }                                                                                                                  \
    [[maybe_unused]] inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    [[maybe_unused]] inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {             \
        const Type nlohmann_json_default_obj{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }                                                                                                                  \
    [[maybe_unused]] constexpr std::string_view StoredName(const Type*) {                                              \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }
    static void from_json(const json& in, std::optional<T>& value) {
        value = in.is_null() ? std::nullopt : std::optional(in.get<T>());
    }
};
