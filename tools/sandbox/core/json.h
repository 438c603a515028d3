#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace drevan::sandbox {

/// Whether a JSON value, if it is a number, can be read as a `T` without a cast that is undefined or wraps.
template <class T, class BasicJson>
bool FitsNumber(const BasicJson& json) {
    if constexpr (std::is_integral_v<T>) {
        // Unsigned first: the library's signed view of a number takes in the unsigned ones too.
        if (const auto* whole = json.template get_ptr<const typename BasicJson::number_unsigned_t*>()) {
            return std::in_range<T>(*whole);
        }
        if (const auto* integer = json.template get_ptr<const typename BasicJson::number_integer_t*>()) {
            return std::in_range<T>(*integer);
        }
    }
    if (const auto* number = json.template get_ptr<const typename BasicJson::number_float_t*>()) {
        if (!std::isfinite(*number)) {
            return false;
        }
        if constexpr (std::is_floating_point_v<T>) {
            return std::abs(*number) <= std::numeric_limits<T>::max();
        } else {
            // A fraction is cut towards zero, so what lies less than one past either end still fits.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            return *number > (std::is_signed_v<T> ? -limit - 1 : -1.0) && *number < limit;
        }
    }
    return true;
}

/// Converts as the library does, but a number that does not fit what it is read as throws an `out_of_range`, so
/// that a call holding one is refused as malformed.
template <class T, class = void>
struct CheckedSerializer : nlohmann::adl_serializer<T> {};

template <class T>
struct CheckedSerializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    template <class BasicJson>
    static void from_json(const BasicJson& json, T& value) {
        if (!FitsNumber<T>(json)) {
            throw nlohmann::detail::out_of_range::create(406, "the number is out of range", &json);
        }
        nlohmann::adl_serializer<T>::from_json(json, value);
    }
    template <class BasicJson>
    static void to_json(BasicJson& json, T value) {
        nlohmann::adl_serializer<T>::to_json(json, value);
    }
};

/// Every number that the sandbox reads, from a client, a table or its database, is read through `CheckedSerializer`.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  std::allocator, CheckedSerializer>;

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
    [[maybe_unused]] inline void to_json(::drevan::sandbox::Json& nlohmann_json_j, const Type& nlohmann_json_t) {      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    [[maybe_unused]] inline void from_json(const ::drevan::sandbox::Json& nlohmann_json_j, Type& nlohmann_json_t) {    \
        const Type nlohmann_json_default_obj{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }                                                                                                                  \
    [[maybe_unused]] constexpr std::string_view StoredName(const Type*) {                                              \
        return #Type;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& out, const std::optional<T>& value) {
        out = value ? BasicJson(*value) : BasicJson();
    }
    template <class BasicJson>
    static void from_json(const BasicJson& in, std::optional<T>& value) {
        value = in.is_null() ? std::nullopt : std::optional(in.template get<T>());
    }
};
