#pragma once

#include "engine/core/type.h"

#include <cstddef>
#include <initializer_list>
#include <span>

// A type lists its members once:
//
//     struct Reward { int id = 0; std::string name; RECORD(Reward); };                     // reward.h
//     SCHEMA(Reward, FIELDS(id, name));                                                    // reward.cpp
//
// A component says `COMPONENT(Name, Base)` in place of `RECORD`, and may also list `HANDLERS`.

/// In the body of a record or data asset: `RECORD(Name);` or `RECORD(Name, Base);`. What follows it is public.
#define RECORD(Name, ...)                                                                                              \
public:                                                                                                                \
    using SchemaSelf = Name;                                                                                           \
    using SchemaBase = ::drevan::detail::BaseOrNone<__VA_ARGS__>::type;                                                \
    static const ::drevan::Schema& StaticSchema()

/// In the source file, followed by any of FIELDS, OPTIONAL_FIELDS, FIELD_AS and HANDLERS.
#define SCHEMA(Name, ...)                                                                                              \
    const ::drevan::Schema& Name::StaticSchema() {                                                                     \
        using Self = Name;                                                                                             \
        static const ::drevan::Schema schema(::drevan::detail::Outline<Self>(#Name), {__VA_ARGS__});                   \
        return schema;                                                                                                 \
    }                                                                                                                  \
    static const ::drevan::Schema::Registration DREVAN_JOIN(schemaRegistration, __COUNTER__)(&Name::StaticSchema)

/// Data members. A layout must bind each `Ref` among them.
#define FIELDS(...)                                                                                                    \
    ::drevan::Schema::Members {                                                                                        \
        .fields = { DREVAN_FOR_EACH(DREVAN_FIELD, __VA_ARGS__) }                                                       \
    }
/// References that a layout may leave unbound.
#define OPTIONAL_FIELDS(...)                                                                                           \
    ::drevan::Schema::Members {                                                                                        \
        .fields = { DREVAN_FOR_EACH(DREVAN_OPTIONAL_FIELD, __VA_ARGS__) }                                              \
    }
/// A member known to data under another name.
#define FIELD_AS(member, name)                                                                                         \
    ::drevan::Schema::Members {                                                                                        \
        .fields = { DREVAN_NAMED_FIELD(member, name, false) }                                                          \
    }
#define OPTIONAL_FIELD_AS(member, name)                                                                                \
    ::drevan::Schema::Members {                                                                                        \
        .fields = { DREVAN_NAMED_FIELD(member, name, true) }                                                           \
    }
/// Member functions of at most one parameter that layouts and animation events may call by name.
#define HANDLERS(...)                                                                                                  \
    ::drevan::Schema::Members {                                                                                        \
        .handlers = { DREVAN_FOR_EACH(DREVAN_HANDLER, __VA_ARGS__) }                                                   \
    }

#define DREVAN_NAMED_FIELD(member, name, optional)                                                                     \
    {name, &::drevan::TypeOf<decltype(Self::member)>(), offsetof(Self, member), optional},
#define DREVAN_FIELD(member) DREVAN_NAMED_FIELD(member, #member, false)
#define DREVAN_OPTIONAL_FIELD(member) DREVAN_NAMED_FIELD(member, #member, true)
#define DREVAN_HANDLER(method) ::drevan::detail::MakeHandler<Self, &Self::method>(#method, &Self::method),

#define DREVAN_JOIN(a, b) DREVAN_JOIN_EXPANDED(a, b)
#define DREVAN_JOIN_EXPANDED(a, b) a##b
#define DREVAN_FOR_EACH(macro, ...) __VA_OPT__(DREVAN_RESCAN(DREVAN_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define DREVAN_FOR_EACH_STEP(macro, first, ...)                                                                        \
    macro(first) __VA_OPT__(DREVAN_FOR_EACH_AGAIN DREVAN_PARENS(macro, __VA_ARGS__))
#define DREVAN_FOR_EACH_AGAIN() DREVAN_FOR_EACH_STEP
#define DREVAN_PARENS ()
#define DREVAN_RESCAN(...) DREVAN_RESCAN2(DREVAN_RESCAN2(DREVAN_RESCAN2(DREVAN_RESCAN2(DREVAN_RESCAN2(__VA_ARGS__)))))
#define DREVAN_RESCAN2(...) DREVAN_RESCAN1(DREVAN_RESCAN1(DREVAN_RESCAN1(DREVAN_RESCAN1(DREVAN_RESCAN1(__VA_ARGS__)))))
#define DREVAN_RESCAN1(...) DREVAN_RESCAN0(DREVAN_RESCAN0(DREVAN_RESCAN0(DREVAN_RESCAN0(__VA_ARGS__))))
#define DREVAN_RESCAN0(...) __VA_ARGS__

namespace drevan {

class Component;
class Routine;

struct Field {
    std::string_view name;
    const Type* type;
    size_t offset;
    bool optional;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// What a handler is called with: text from data, or else the value that an event carries.
struct HandlerArgument {
    std::string_view text;
    const std::type_info* valueType = nullptr;
    const void* value = nullptr;
};

struct Handler {
    std::string_view name;
    void (*invoke)(void* self, const HandlerArgument& argument);
    /// Whether the handler could be given this text; an empty one stands for a default value.
    bool (*accepts)(std::string_view text);
    size_t selfOffset = 0;
};

/// The fields and handlers of one type, those of its bases first.
class Schema {
public:
    /// What follows from the type itself.
    struct Outline {
        std::string_view name;
        const std::type_info* type = nullptr;
        const Schema* base = nullptr;
        size_t baseOffset = 0;
        /// For a component: a new one, which `SceneObject` takes over; and which per-frame hooks it has.
        Component* (*newComponent)() = nullptr;
        unsigned frameHooks = 0;
        /// For a data asset: a new one, and the address that its fields are relative to.
        std::shared_ptr<Asset> (*newAsset)(void*& record) = nullptr;
    };

    struct Members {
        std::initializer_list<Field> fields = {};
        std::initializer_list<Handler> handlers = {};
    };

    struct Registration {
        explicit Registration(const Schema& (*schema)());
    };

    Schema(const Outline& outline, std::initializer_list<Members> members);

    /// The component or data asset of that name, or null.
    static const Schema* Find(std::string_view name);
    static std::vector<const Schema*> All();

    std::string_view name() const { return _outline.name; }
    const Outline& outline() const { return _outline; }
    std::span<const Field> fields() const { return _fields; }
    std::span<const Handler> handlers() const { return _handlers; }
    const Field* FindField(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;

private:
    Outline _outline;
    std::vector<Field> _fields;
    std::vector<Handler> _handlers;
};

/// A tracked object whose schema is known at run time.
class SchemaObject : public Tracked {
public:
    virtual const Schema& schema() const = 0;
    /// The address that the schema's fields are relative to.
    virtual void* schemaData() = 0;

    /// False when the schema lists no such handler. An exception ends only the handler.
    bool CallHandler(std::string_view name, const HandlerArgument& argument = {});
};

namespace detail {

template <class Base = void>
struct BaseOrNone {
    using type = Base;
};

template <class T>
void OutlineComponent(Schema::Outline& outline);

template <class T>
Schema::Outline Outline(std::string_view name) {
    Schema::Outline outline{.name = name, .type = &typeid(T)};
    if constexpr (HasSchema<typename T::SchemaBase>) {
        using Base = T::SchemaBase::SchemaSelf;
        constexpr uintptr_t kAnyAddress = 0x10000;
        outline.base = &Base::StaticSchema();
        outline.baseOffset =
            reinterpret_cast<uintptr_t>(static_cast<Base*>(reinterpret_cast<T*>(kAnyAddress))) - kAnyAddress;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        OutlineComponent<T>(outline);
    } else if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) {
        outline.newAsset = [](void*& record) {
            T* asset = new T();
            record = asset;
            return std::shared_ptr<Asset>(static_cast<Asset*>(asset));
        };
    }
    return outline;
}

[[noreturn]] void ThrowBadArgument(std::string_view text);

template <class Self, auto method, class... Args>
void CallMethod(void* self, Args&&... args) {
    auto& owner = As<Self>(self);
    if constexpr (std::is_same_v<decltype((owner.*method)(args...)), Routine>) {
        owner.StartRoutine((owner.*method)(args...));
    } else {
        (owner.*method)(args...);
    }
}

template <class Self, auto method, class R, class Owner>
Handler MakeHandler(std::string_view name, R (Owner::*)()) {
    return {name, [](void* self, const HandlerArgument&) { CallMethod<Self, method>(self); },
            [](std::string_view text) { return text.empty(); }};
}

template <class Self, auto method, class R, class Owner, class Parameter>
Handler MakeHandler(std::string_view name, R (Owner::*)(Parameter)) {
    using Plain = std::remove_cvref_t<Parameter>;
    using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    static constexpr auto read = [](std::string_view text, Value& value) {
        if constexpr (Describable<Value>) {
            return text.empty() || ParseValue(TypeOf<Value>(), &value, text);
        }
        return text.empty();
    };
    return {name,
            [](void* self, const HandlerArgument& argument) {
                if (argument.text.empty() && argument.valueType && *argument.valueType == typeid(Value)) {
                    return CallMethod<Self, method>(self, As<Value>(const_cast<void*>(argument.value)));
                }
                Value value{};
                if (!read(argument.text, value)) {
                    ThrowBadArgument(argument.text);
                }
                CallMethod<Self, method>(self, value);
            },
            [](std::string_view text) {
                Value value{};
                return read(text, value);
            }};
}

template <class Self, auto method, class R, class Owner, class... Parameters>
Handler MakeHandler(std::string_view name, R (Owner::*)(Parameters...) const) {
    return MakeHandler<Self, method>(name, static_cast<R (Owner::*)(Parameters...)>(nullptr));
}

} // namespace detail

} // namespace drevan
