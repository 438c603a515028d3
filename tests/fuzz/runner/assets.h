#pragma once

#include "engine/archives/archive.h"
#include "engine/archives/decoder.h"
#include "engine/core/asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace drevan::fuzz {

/// Decodes bytes as an archive would a stored file of that extension, asked for as `type`. An asset it names is looked
/// for in an empty archive, and then among the built-in resources.
inline std::shared_ptr<Asset> DecodeStored(std::string_view extension, std::string_view bytes,
                                           std::type_index type = typeid(Asset)) {
    // The shortest zip file: its end record alone.
    static const auto empty = Archive::FromBytes(std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    const AssetDecoder* decoder = AssetDecoder::Find(extension, type);
    if (!decoder) {
        return nullptr;
    }
    AssetSource source{"fuzzed", std::string("fuzzed") + std::string(extension), std::string(bytes), type, *empty};
    return decoder->Decode(source);
}

} // namespace drevan::fuzz
