#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/asset.h"

namespace drevan {

class Archive;

/// One stored asset, as its decoder gets it.
struct AssetSource {
    std::string name;
    /// The content file it was packed from, for error messages.
    std::string origin;
    /// The decoder may move from these.
    std::string bytes;
    /// The type that was asked for; `Asset` for any.
    std::type_index type;
    /// Valid during the call; `Archive::Resolve` finds the assets that this one names.
    Archive& archive;
};

/// Turns stored bytes into an asset, or throws. Define one as a constant at namespace scope and it registers itself:
///
///     const auto png = AssetDecoder::For<Texture>(".png", DecodePng);
class AssetDecoder {
public:
    using Function = std::function<std::shared_ptr<Asset>(AssetSource&)>;

    /// What a file with that extension is; `Asset` where that depends on the file.
    template <class T>
    static AssetDecoder For(std::string extension, Function decode) {
        return {std::move(extension), typeid(T), std::move(decode), true};
    }

    /// What else such a file can be read as, when it is asked for by name with that type (a picture as a sprite).
    template <class T>
    static AssetDecoder OnRequest(std::string extension, Function decode) {
        return {std::move(extension), typeid(T), std::move(decode), false};
    }

    AssetDecoder(const AssetDecoder&) = delete;
    AssetDecoder& operator=(const AssetDecoder&) = delete;

    /// The decoder of exactly that type, or else the extension's own; null when there is neither.
    static const AssetDecoder* Find(std::string_view extension, std::type_index type);

    /// Whether its files belong among "all assets of that type".
    bool Lists(std::type_index type) const;
    std::shared_ptr<Asset> Decode(AssetSource& source) const { return _decode(source); }

private:
    AssetDecoder(std::string extension, std::type_index type, Function decode, bool natural);

    std::string _extension;
    std::type_index _type;
    Function _decode;
    bool _natural;
};

} // namespace drevan
