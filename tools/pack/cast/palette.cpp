/*
 * Resolves colour words into paints: trailing signs are peeled off, then the rest is read as hex
 * digits or looked up by name. Get reports an unknown word through the phrase it came from, and
 * SetAll feeds its results back into the table that lookups use.
 */
#include "pack/cast/palette.h"

#include <charconv>
#include <fmt/format.h>
#include <glm/glm.hpp>

namespace drevan::pack {

// Shade leans to the violet of the dusk and light to the lamps, so that no colour goes grey.
Paint Paint::Darker() const {
    return {color * glm::vec3(0.80f, 0.74f, 0.84f), glows};
}

Paint Paint::Lighter() const {
    return {glm::mix(color, glm::vec3(1.0f, 0.97f, 0.92f), 0.25f), glows};
}

std::string Paint::Hex() const {
    const glm::ivec3 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

std::optional<Paint> Palette::Find(std::string_view name) const {
    // The last sign is peeled first but applied last, so "red-*" darkens red and then makes it
    // glow.
    if (name.ends_with('-') || name.ends_with('+') || name.ends_with('*')) {
        const auto base = Find(name.substr(0, name.size() - 1));
        if (!base) {
            return std::nullopt;
        }
        return name.back() == '-' ? base->Darker() : name.back() == '+' ? base->Lighter() : Paint{base->color, true};
    }
    if (name.starts_with('#') && name.size() == 7) {
        unsigned rgb = 0;
        // All six digits must be consumed: "#ff8000" gives 255, 128, 0 before the division, while
        // "#12345g" stops early and falls through to the name lookup.
        if (std::from_chars(name.data() + 1, name.data() + 7, rgb, 16).ptr == name.data() + 7) {
            return Paint{glm::vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0f};
        }
    }
    const auto found = _paints.find(name);
    return found != _paints.end() ? std::optional(found->second) : std::nullopt;
}

Paint Palette::Get(std::string_view name, const Phrase& where) const {
    const auto paint = Find(name);
    if (!paint) {
        where.Fail(fmt::format("unknown colour '{}'", name));
    }
    return *paint;
}

void Palette::SetAll(const Phrase& phrase) {
    for (const auto& [name, value] : phrase.options) {
        // Stored at once, so a later option may build on an earlier one.
        Set(name, Get(value, phrase));
    }
}

} // namespace drevan::pack
