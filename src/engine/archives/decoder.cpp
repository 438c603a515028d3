/*
 * Keeps a list of pointers to the decoders, filled by their constructors, and searches it by
 * extension and type. The list is a static inside a function, so it exists before the first
 * decoder registers, whatever order the files are initialised in.
 */
#include "engine/archives/decoder.h"

namespace drevan {
namespace {

std::vector<const AssetDecoder*>& Decoders() {
    static std::vector<const AssetDecoder*> decoders;
    return decoders;
}

} // namespace

AssetDecoder::AssetDecoder(std::string extension, std::type_index type, Function decode, bool natural)
    : _extension(std::move(extension)), _type(type), _decode(std::move(decode)), _natural(natural) {
    Decoders().push_back(this);
}

const AssetDecoder* AssetDecoder::Find(std::string_view extension, std::type_index type) {
    const AssetDecoder* natural = nullptr;
    for (const AssetDecoder* decoder : Decoders()) {
        if (decoder->_extension != extension) {
            continue;
        }
        if (decoder->_type == type) {
            return decoder;
        }
        // Only a fallback: the search goes on, as an exact type may still follow.
        natural = decoder->_natural ? decoder : natural;
    }
    return natural;
}

bool AssetDecoder::Lists(std::type_index type) const {
    return _natural && (_type == type || type == typeid(Asset) || _type == typeid(Asset));
}

} // namespace drevan
