#pragma once

#include "engine/core/asset.h"
#include "engine/core/enum.h"
#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace drevan {

class EventBase;
class Schema;

/// How to read and write a value through a `void*`, so that JSON, layouts and copying are each compiled once.
struct Type {
    enum class Kind {
        Bool,
        Integer,
        Real,
        Text,      ///< std::string
        Enum,      ///< stored as an integer
        Record,    ///< a type with a schema; also vectors, colours and rectangles
        List,      ///< std::vector, std::array
        Map,       ///< keyed by text, integer or enumeration
        Optional,  ///< std::optional, or a smart pointer to a record
        Reference, ///< Ref<T>
        Asset,     ///< std::shared_ptr to an asset
        Event,     ///< Event<...>; the value is an `EventBase`
    };
    using Visitor = FunctionRef<void(const void* key, void* element)>;
    using Filler = FunctionRef<void(void* element)>;

    Kind kind;
    /// In bytes, for values that can be copied as bytes; otherwise 0.
    size_t size = 0;
    bool isSigned = false;

    /// Enum; null for one declared without names.
    const EnumTable& (*names)() = nullptr;

    /// Record.
    const Schema& (*schema)() = nullptr;
    /// Record; reads a one-line form such as "1 2 3" or "#ffb53d". Null where there is none.
    bool (*parse)(std::string_view text, void* value) = nullptr;

    // List, Map and Optional. An optional is a container of at most one element.
    const Type& (*element)() = nullptr;
    const Type& (*key)() = nullptr;
    /// The key is null except in a map.
    void (*forEach)(void* container, Visitor visit) = nullptr;
    void (*clear)(void* container) = nullptr;
    /// Makes element `index` of a list (they are added in order), element `key` of a map or an optional's value,
    /// and has it filled. False when the key is unreadable or a fixed array has no such element.
    bool (*add)(void* container, size_t index, std::string_view key, Filler fill) = nullptr;
    /// A growing list: makes room for that many elements ahead of their adding, so that they are not moved as it
    /// grows. Null for the others.
    void (*reserve)(void* container, size_t count) = nullptr;

    // Reference and Asset. A setter answers false, and leaves the field empty, for a target of another type.
    const std::type_info* target = nullptr;
    Tracked* (*getReference)(const void* field) = nullptr;
    bool (*setReference)(void* field, Tracked* target) = nullptr;
    std::shared_ptr<Asset> (*getAsset)(const void* field) = nullptr;
    bool (*setAsset)(void* field, const std::shared_ptr<Asset>& asset) = nullptr;
};

// Bool, Integer, Enum and Real values as numbers.
int64_t ReadInteger(const Type& type, const void* value);
/// False, with nothing written, when the number does not fit.
bool WriteInteger(const Type& type, void* value, int64_t number);
double ReadReal(const Type& type, const void* value);
void WriteReal(const Type& type, void* value, double number);

/// Reads a boolean, number, text, enumerator (name or number; names joined by "|") or a record's one-line form.
bool ParseValue(const Type& type, void* value, std::string_view text);
/// The text of a boolean, number or string; an enumeration gives its number.
std::string ValueText(const Type& type, const void* value);

/// A deep copy of what the schemas list. Each reference goes through `remap`; assets stay shared.
void CopyValue(const Type& type, void* to, const void* from, FunctionRef<Tracked*(Tracked*)> remap);

template <class T>
const Type& TypeOf();

namespace detail {

template <class T>
struct Tag {};

const Type& BuiltInType(Tag<Vec2>);
const Type& BuiltInType(Tag<Vec3>);
const Type& BuiltInType(Tag<Vec4>);
const Type& BuiltInType(Tag<Quat>);
const Type& BuiltInType(Tag<Color>);
const Type& BuiltInType(Tag<Rect>);

template <class T>
concept HasSchema = requires { T::StaticSchema(); };

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
    requires std::is_arithmetic_v<T>
constexpr Type Describe(Tag<T>) {
    using enum Type::Kind;
    const auto kind = std::is_same_v<T, bool> ? Bool : std::is_integral_v<T> ? Integer : Real;
    return {.kind = kind, .size = sizeof(T), .isSigned = std::is_signed_v<T>};
}

template <class T>
    requires std::is_enum_v<T>
constexpr Type Describe(Tag<T>) {
    Type type{.kind = Type::Kind::Enum, .size = sizeof(T), .isSigned = std::is_signed_v<std::underlying_type_t<T>>};
    if constexpr (NamedEnum<T>) {
        type.names = &EnumTableOf<T>;
    }
    return type;
}

constexpr Type Describe(Tag<std::string>) {
    return {.kind = Type::Kind::Text};
}

template <HasSchema T>
constexpr Type Describe(Tag<T>) {
    static_assert(std::is_same_v<typename T::SchemaSelf, T>, "this record inherits its schema: give it its own");
    Type type{.kind = Type::Kind::Record, .schema = &T::StaticSchema};
    if constexpr (requires(T value) { T::ParseShortForm("", value); }) {
        type.parse = [](std::string_view text, void* value) { return T::ParseShortForm(text, As<T>(value)); };
    }
    return type;
}

template <std::derived_from<EventBase> T>
constexpr Type Describe(Tag<T>) {
    return {.kind = Type::Kind::Event};
}

template <class E>
constexpr Type Describe(Tag<std::vector<E>>) {
    using List = std::vector<E>;
    // The bits of a vector<bool> have no address, so they travel through a temporary.
    return {.kind = Type::Kind::List,
            .element = &TypeOf<E>,
            .forEach =
                [](void* list, Type::Visitor visit) {
                    for (std::conditional_t<std::is_same_v<E, bool>, bool, E&> element : As<List>(list)) {
                        visit(nullptr, &element);
                    }
                },
            .clear = [](void* list) { As<List>(list).clear(); },
            .add =
                [](void* list, size_t, std::string_view, Type::Filler fill) {
                    if constexpr (std::is_same_v<E, bool>) {
                        bool element = false;
                        fill(&element);
                        As<List>(list).push_back(element);
                    } else {
                        fill(&As<List>(list).emplace_back());
                    }
                    return true;
                },
            .reserve = [](void* list, size_t count) { As<List>(list).reserve(count); }};
}

template <class E, size_t N>
constexpr Type Describe(Tag<std::array<E, N>>) {
    using List = std::array<E, N>;
    return {.kind = Type::Kind::List,
            .element = &TypeOf<E>,
            .forEach =
                [](void* list, Type::Visitor visit) {
                    for (E& element : As<List>(list)) {
                        visit(nullptr, &element);
                    }
                },
            .clear = [](void* list) { As<List>(list) = List(); },
            .add =
                [](void* list, size_t index, std::string_view, Type::Filler fill) {
                    if (index < N) {
                        fill(&As<List>(list)[index]);
                    }
                    return index < N;
                }};
}

template <MapLike Map>
constexpr Type Describe(Tag<Map>) {
    using Key = Map::key_type;
    return {.kind = Type::Kind::Map,
            .element = &TypeOf<typename Map::mapped_type>,
            .key = &TypeOf<Key>,
            .forEach =
                [](void* map, Type::Visitor visit) {
                    for (auto& [key, element] : As<Map>(map)) {
                        visit(&key, &element);
                    }
                },
            .clear = [](void* map) { As<Map>(map).clear(); },
            .add =
                [](void* map, size_t, std::string_view keyText, Type::Filler fill) {
                    Key key{};
                    const bool readable = ParseValue(TypeOf<Key>(), &key, keyText);
                    if (readable) {
                        fill(&As<Map>(map)[key]);
                    }
                    return readable;
                }};
}

template <class Holder, class E>
constexpr Type DescribeOptional() {
    return {.kind = Type::Kind::Optional,
            .element = &TypeOf<E>,
            .forEach =
                [](void* holder, Type::Visitor visit) {
                    if (As<Holder>(holder)) {
                        visit(nullptr, &*As<Holder>(holder));
                    }
                },
            .clear = [](void* holder) { As<Holder>(holder).reset(); },
            .add =
                [](void* holder, size_t, std::string_view, Type::Filler fill) {
                    if constexpr (std::is_same_v<Holder, std::optional<E>>) {
                        // Clang takes a nested record with default values for one that has no default constructor.
                        As<Holder>(holder).emplace(E());
                    } else {
                        As<Holder>(holder).reset(new E());
                    }
                    fill(&*As<Holder>(holder));
                    return true;
                }};
}

template <class E>
constexpr Type Describe(Tag<std::optional<E>>) {
    return DescribeOptional<std::optional<E>, E>();
}

template <class E>
constexpr Type Describe(Tag<std::unique_ptr<E>>) {
    return DescribeOptional<std::unique_ptr<E>, E>();
}

template <class E>
constexpr Type Describe(Tag<std::shared_ptr<E>>) {
    using Mutable = std::remove_const_t<E>;
    using Holder = std::shared_ptr<Mutable>;
    if constexpr (std::is_base_of_v<Asset, E>) {
        return {
            .kind = Type::Kind::Asset,
            .target = &typeid(E),
            .getAsset = [](const void* field) -> std::shared_ptr<Asset> { return *static_cast<const Holder*>(field); },
            .setAsset =
                [](void* field, const std::shared_ptr<Asset>& asset) {
                    As<Holder>(field) = std::dynamic_pointer_cast<Mutable>(asset);
                    return As<Holder>(field) || !asset;
                }};
    } else {
        return DescribeOptional<Holder, Mutable>();
    }
}

template <class T>
constexpr Type Describe(Tag<Ref<T>>) {
    return {.kind = Type::Kind::Reference,
            .target = &typeid(T),
            .getReference = [](const void* field) { return static_cast<const Ref<T>*>(field)->life().target(); },
            .setReference =
                [](void* field, Tracked* target) {
                    As<Ref<T>>(field) = Ref<T>::Cast(target);
                    return As<Ref<T>>(field) || !target;
                }};
}

} // namespace detail

/// Whether `T` can be a field of a schema.
template <class T>
concept Describable =
    requires { detail::BuiltInType(detail::Tag<T>{}); } || requires { detail::Describe(detail::Tag<T>{}); };

template <class T>
const Type& TypeOf() {
    static_assert(Describable<T>, "a field's type needs RECORD and SCHEMA, or must be one that type.h describes");
    if constexpr (requires { detail::BuiltInType(detail::Tag<T>{}); }) {
        return detail::BuiltInType(detail::Tag<T>{});
    } else {
        static constexpr Type type = detail::Describe(detail::Tag<T>{});
        return type;
    }
}

} // namespace drevan
