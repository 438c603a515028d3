#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drevan {

/// Names a state or a parameter of an animator, by text or by the number that the text hashes to.
struct NameHash {
    int value = 0;

    constexpr NameHash(int hash) : value(hash) {}
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}
    constexpr NameHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
        }
        value = static_cast<int>(hash);
    }
};

} // namespace drevan
