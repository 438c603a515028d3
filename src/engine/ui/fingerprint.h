#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace drevan {

/// A hash of the values that something was built from. Comparing it tells when to build again, however the values came
/// to change: a setter, a plain member, a layout or an animation.
class Fingerprint {
public:
    /// Takes strings, optionals and plain values without padding (numbers, vectors, colours, pointers).
    template <class... Values>
    Fingerprint& Add(const Values&... values) {
        (AddOne(values), ...);
        return *this;
    }

    bool operator==(const Fingerprint&) const = default;

private:
    void AddBytes(std::string_view bytes) {
        _hash = (_hash ^ std::hash<std::string_view>()(bytes)) * 0x100000001B3 + 1;
    }
    void AddOne(const std::string& text) { AddBytes(text); }

    template <class T>
    void AddOne(const std::optional<T>& value) {
        value ? AddOne(*value) : AddBytes({});
    }

    template <class T>
    void AddOne(const T& value) {
        static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
        AddBytes({reinterpret_cast<const char*>(&value), sizeof(T)});
    }

    uint64_t _hash = 0;
};

} // namespace drevan
