#include "assets/archive/manifest.h"
#include "data/codec/obfuscated_text.h"
#include "fuzz/runner/fuzz_target.h"

#include <stdexcept>

/// The asset server's table of contents, as JSON: read as the download reads it, and looked up in both languages.
FUZZ_TARGET(json) {
    using namespace drevan;
    AssetBundleManifestEx manifest;
    try {
        manifest = AssetBundleManifestEx::Import(ObfuscatedText::Encode(json, 1));
    } catch (const std::runtime_error&) {
        return;
    }
    for (const int language : {0, 1}) {
        const auto lookup = AssetBundleManifestExManager::Create(manifest, language);
        for (const std::string& name : lookup->GetAllAssetBundles()) {
            if (const ABData* data = lookup->GetData(name)) {
                data->IsValidHash();
                data->ComputeHashName();
            }
            lookup->GetAllDependencies(name);
        }
    }
}
