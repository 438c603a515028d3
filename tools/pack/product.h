#pragma once

#include <string>
#include <string_view>

#include "pack/destination.h"

namespace drevan::pack {

/// One thing that a converter made.
struct Product {
    enum class Kind { Asset, Piece, DerivedSource };

    Kind kind = Kind::Asset;
    Destination destination;
    /// The extension of an asset, the converter of a piece, or the options of a derived source.
    std::string detail;
    /// The content file it stems from; for a derived source its own made-up path.
    std::string origin;
    std::string bytes;
    std::string digest;
};

/// 128 bits of SHA-256 as 32 lower-case hexadecimal digits, which is also the form of the manifest's hashes.
std::string Digest(std::string_view bytes);

/// Gathers the inputs of some work into one digest.
class Key {
public:
    Key& Add(std::string_view part);
    Key& Add(const Destination& destination);
    std::string digest() const { return Digest(_parts); }

private:
    std::string _parts;
};

} // namespace drevan::pack
