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
    /// A sprite that is transparent in places says which squares of a grid this many a side can show anything, so
    /// that a large particle is drawn over those alone.
    static constexpr int kCoverCells = 16;
    /// How far from a pixel with any opacity its square reaches: as far as a bilinear read of the page's reduced
    /// copies spreads it, down to the one of a quarter of its size (a read of one a power of two smaller reaches one
    /// and a half of its texels).
    static constexpr int kCoverReach = 6;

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
