/*
 * Decodes the text and encodes it again for uniform spelling; anything but 16 bytes leaves the
 * default hash.
 */
#include "engine/archives/content_hash.h"

#include "engine/core/encoding.h"

namespace drevan {

ContentHash ContentHash::Parse(std::string_view text) {
    ContentHash hash;
    if (const auto bytes = FromHex(text); bytes && bytes->size() == 16) {
        hash._text = ToHex(*bytes);
    }
    return hash;
}

} // namespace drevan
