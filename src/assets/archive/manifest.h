#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/archives/content_hash.h"
#include "engine/core/schema.h"

namespace drevan {

/// The asset server's table of contents, as it travels.
struct AssetBundleManifestEx {
    static constexpr int COMMON_LANG_KEY = -1;

    /// The archives of one language, or of all.
    struct ABName {
        int m_LangIndex = 0;
        std::vector<std::string> m_ABNames;
        RECORD(ABName);
    };

    /// One archive.
    struct ABData {
        std::string m_ABName;
        uint32_t m_CRC = 0;
        std::vector<std::string> m_Dependency;
        int64_t m_Size = 0;
        std::string m_Hash;

        ContentHash GetHash() const { return ContentHash::Parse(m_Hash); }
        bool IsValidHash() const { return GetHash().valid(); }
        /// The name under which the cache list knows it.
        std::string ComputeHashName() const;
        RECORD(ABData);
    };

    std::vector<ABName> m_ABNameList;
    std::vector<ABName> m_OnDemandABNameList;
    std::vector<ABData> m_ABData;

    /// Throws when the container or its JSON cannot be read.
    static AssetBundleManifestEx Import(std::string_view container);
    /// In order, duplicates kept.
    static std::vector<std::string> GetAssetBundles(const std::vector<ABName>& abNames, int language);
    std::map<std::string, ABData> GetAllAssetDatas() const;
    RECORD(AssetBundleManifestEx);
};

using ABData = AssetBundleManifestEx::ABData;

/// The manifest as seen by a player of one language.
class AssetBundleManifestExManager {
public:
    static std::shared_ptr<AssetBundleManifestExManager> Create(const AssetBundleManifestEx& manifest, int language);

    /// Those of the batch download, then those fetched on demand.
    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetBatchDLAssetBundles() const { return _batchNames; }
    /// Null for an unknown name.
    const ABData* GetData(const std::string& assetBundleName) const;
    std::vector<std::string> GetAllDependencies(const std::string& assetBundleName) const;

private:
    std::vector<std::string> _batchNames;
    std::vector<std::string> _onDemandNames;
    std::map<std::string, ABData> _assetDatas;
};

} // namespace drevan
