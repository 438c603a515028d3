/*
 * Computes digests of bytes and of lists of inputs, whose parts are joined into one text before
 * hashing.
 */
#include "pack/product.h"

#include <fmt/ranges.h>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"

namespace drevan::pack {

std::string Digest(std::string_view bytes) {
    return ToHex(Sha256(bytes)).substr(0, 32);
}

Key& Key::Add(std::string_view part) {
    // The length keeps neighbours apart: "ab", "c" gives 2:ab1:c, but "a", "bc" gives 1:a2:bc.
    _parts += fmt::format("{}:{}", part.size(), part);
    return *this;
}

Key& Key::Add(const Destination& to) {
    return Add(fmt::format("{} {} {} {}", static_cast<int>(to.kind), to.onDemand, to.main, to.needs))
        .Add(to.archive)
        .Add(to.name);
}

} // namespace drevan::pack
