#pragma once

#include <array>
#include <string>
#include <vector>

#include "pack/converter.h"

namespace drevan::pack {

/// A drawn picture that waits for its place in an atlas.
struct AtlasSprite {
    /// The largest width and height, in pixels.
    static constexpr int MaxSize = 2040;

    std::string ToPiece() const;

    std::vector<std::string> names;
    int line = 0;
    /// Pixels for each canvas unit.
    float density = 1;
    /// Left, top, right and bottom, in pixels.
    std::array<float, 4> border{};
    std::string png;
};

/// Lays the sprites out on pages, and emits the pages and one asset for each name.
void MergeAtlas(const Destination& atlas, const std::vector<Piece>& pieces, Output& output);

} // namespace drevan::pack
