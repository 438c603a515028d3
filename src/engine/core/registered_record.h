#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/core/type.h"

namespace drevan {

/// A record that a lower layer keeps, stores and loads without knowing it: the place named by `Slot`, a tag that the
/// lower layer declares with `REGISTERED_RECORD_SLOT`, holds the one type that a higher layer registers for it with a
/// constant `Maker<T>` in its own source file. It is read and written as that type's optional, as a
/// `std::shared_ptr<T>` field would be; a run without the registration writes it as empty and reads nothing into it.
template <class Slot>
class RegisteredRecord {
public:
    template <class T>
    struct Maker {
        Maker() {
            static const Registration registration{
                .type = &typeid(T),
                .element = &TypeOf<T>,
                .make = [] { return std::shared_ptr<void>(std::make_shared<T>()); },
            };
            registered = &registration;
        }
    };

    RegisteredRecord() = default;
    RegisteredRecord(std::nullptr_t) {}
    /// `record` must be of the registered type, which the holder of a hub's field names only by declaration.
    template <class T>
    RegisteredRecord(std::shared_ptr<T> record) : _record(std::move(record)) {}

    explicit operator bool() const { return _record != nullptr; }
    void reset() { _record.reset(); }

    /// Null when it is empty or `T` is not the registered type.
    template <class T>
    std::shared_ptr<T> As() const {
        return registered && *registered->type == typeid(T) ? std::static_pointer_cast<T>(_record) : nullptr;
    }

    /// What `TypeOf` answers for the slot.
    static const Type& StoredType() {
        static constexpr Type type{
            .kind = Type::Kind::Optional,
            .element = &ElementType,
            .forEach =
                [](void* holder, Type::Visitor visit) {
                    if (const auto& record = static_cast<RegisteredRecord*>(holder)->_record; record && registered) {
                        visit(nullptr, record.get());
                    }
                },
            .clear = [](void* holder) { static_cast<RegisteredRecord*>(holder)->reset(); },
            .add =
                [](void* holder, size_t, std::string_view, Type::Filler fill) {
                    if (!registered) {
                        return false;
                    }
                    auto& record = static_cast<RegisteredRecord*>(holder)->_record;
                    record = registered->make();
                    fill(record.get());
                    return true;
                },
        };
        return type;
    }

private:
    struct Registration {
        const std::type_info* type;
        const Type& (*element)();
        std::shared_ptr<void> (*make)();
    };

    static const Type& ElementType() {
        static constexpr Type nothing{.kind = Type::Kind::Bool, .size = sizeof(bool)};
        return registered ? registered->element() : nothing;
    }

    static inline const Registration* registered = nullptr;
    std::shared_ptr<void> _record;
};

} // namespace drevan

/// Declares the tag `Slot` of a `RegisteredRecord` and has `TypeOf` describe that record as its registration does.
/// At namespace scope in `drevan`, in the header that keeps the record.
#define REGISTERED_RECORD_SLOT(Slot)                                                                                   \
    struct Slot;                                                                                                       \
    template <>                                                                                                        \
    inline const Type& TypeOf<RegisteredRecord<Slot>>() {                                                              \
        return RegisteredRecord<Slot>::StoredType();                                                                   \
    }
