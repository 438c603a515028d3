#pragma once

#include "assets/archive/asset_bundle_load_manager.h"
#include "engine/core/routine.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace drevan {

class MasterDataHolderBase;

/// A feature's share of the general master tables (`MasterDataHolder`), kept with the feature: it takes its tables out
/// of the general holder's cache as the holder decodes them, and loads its documents after. A feature registers its
/// part with a constant `MasterTablesPart::Registered<T>` in its own source file; every general holder makes one of
/// each registered part, and the feature reaches its own as `MasterData().Part<T>()`.
class MasterTablesPart {
public:
    using Make = std::unique_ptr<MasterTablesPart> (*)();

    template <class T>
    struct Registered {
        Registered() {
            Register(typeid(T), [] { return std::unique_ptr<MasterTablesPart>(std::make_unique<T>()); });
        }
    };

    virtual ~MasterTablesPart() = default;

    /// Throws when a table is damaged, or missing though the part cannot do without it. A part of documents alone has
    /// nothing to decode.
    virtual void DecodeTables(MasterDataHolderBase& cache);
    /// Fetches the part's documents after the tables. A document that is missing leaves an empty one.
    virtual Routine LoadDocuments();

    /// The registered parts, in the order of their registration.
    static const std::vector<std::pair<std::type_index, Make>>& Makers();

    /// Fetches a document of the master data. A missing document leaves an empty one.
    template <class T>
    static Routine LoadDocument(std::string archive, std::string asset, std::shared_ptr<const T>& document) {
        return AssetBundleLoadManager::LoadObfuscatedText<T>(
            std::move(archive), std::move(asset),
            [&document](std::shared_ptr<T> loaded) { document = loaded ? loaded : std::make_shared<T>(); });
    }

private:
    static void Register(std::type_index type, Make make);
};

} // namespace drevan
