#pragma once

#include "pack/cast/palette.h"

namespace drevan::pack {

/// How one member of the cast looks, in pictures and as a model alike.
struct CastMember {
    /// How a weapon is carried.
    enum class Carry { None, Held, Pair, Worn };

    /// `prefix` and the id in four digits.
    std::string Named(std::string_view prefix) const;

    Phrase source;
    int id = 0;
    Palette palette;
    /// Names in the shape kit and the drawing kit, in drawing order within a layer.
    std::vector<std::string> looks;
    std::vector<std::string> moods;
    Carry carry = Carry::None;
    std::string weapon;
    /// Its number among the tutorial's guides, or 0.
    int guide = 0;
    /// A piece of a larger enemy, which has an icon and nothing else.
    bool isBodyPart = false;
    /// Its portrait and models are fetched when a screen first needs them, not in the first download.
    bool onDemand = false;
};

/// Reads the `unit` blocks. A `kind` block holds statements that units take with `like`.
std::vector<CastMember> ReadRoster(const std::vector<Block>& blocks);

} // namespace drevan::pack
