/*
 * Turns the downloaded manifest into lookups for one language. Import decodes the container and
 * reads its JSON; Create then picks the archive names that fit the language and indexes the
 * archive records by name. The lookup holds copies, so the manifest need not outlive it.
 */
#include "assets/archive/manifest.h"

#include "data/codec/obfuscated_text.h"
#include "data/text/texts.h"
#include "engine/core/json.h"

namespace drevan {

SCHEMA(AssetBundleManifestEx::ABName, FIELDS(m_LangIndex, m_ABNames));
SCHEMA(AssetBundleManifestEx::ABData, FIELDS(m_ABName, m_CRC, m_Dependency, m_Size, m_Hash));
SCHEMA(AssetBundleManifestEx, FIELDS(m_ABNameList, m_OnDemandABNameList, m_ABData));

std::string ABData::ComputeHashName() const {
    return LocalHash::ComputeHash(m_ABName);
}

AssetBundleManifestEx AssetBundleManifestEx::Import(std::string_view container) {
    return FromJson<AssetBundleManifestEx>(ObfuscatedText::Decode(container));
}

std::vector<std::string> AssetBundleManifestEx::GetAssetBundles(const std::vector<ABName>& abNames, int language) {
    std::vector<std::string> names;
    for (const ABName& group : abNames) {
        // With language 2, groups marked -1, 0 and 2 contribute the first and the last, in the
        // manifest's order.
        if (group.m_LangIndex == COMMON_LANG_KEY || group.m_LangIndex == language) {
            names.insert(names.end(), group.m_ABNames.begin(), group.m_ABNames.end());
        }
    }
    return names;
}

std::map<std::string, ABData> AssetBundleManifestEx::GetAllAssetDatas() const {
    std::map<std::string, ABData> byName;
    for (const ABData& data : m_ABData) {
        // If two records share a name, emplace keeps the first.
        byName.emplace(data.m_ABName, data);
    }
    return byName;
}

std::shared_ptr<AssetBundleManifestExManager>
AssetBundleManifestExManager::Create(const AssetBundleManifestEx& manifest, int language) {
    const auto lookup = std::make_shared<AssetBundleManifestExManager>();
    lookup->_batchNames = AssetBundleManifestEx::GetAssetBundles(manifest.m_ABNameList, language);
    lookup->_onDemandNames = AssetBundleManifestEx::GetAssetBundles(manifest.m_OnDemandABNameList, language);
    // The records are not filtered by language, so GetData also finds archives that are in neither
    // name list.
    lookup->_assetDatas = manifest.GetAllAssetDatas();
    return lookup;
}

std::vector<std::string> AssetBundleManifestExManager::GetAllAssetBundles() const {
    std::vector<std::string> names = _batchNames;
    names.insert(names.end(), _onDemandNames.begin(), _onDemandNames.end());
    return names;
}

const ABData* AssetBundleManifestExManager::GetData(const std::string& assetBundleName) const {
    const auto found = _assetDatas.find(assetBundleName);
    // The pointer leads into this object's map and is good only as long as the object lives.
    return found == _assetDatas.end() ? nullptr : &found->second;
}

std::vector<std::string> AssetBundleManifestExManager::GetAllDependencies(const std::string& assetBundleName) const {
    const ABData* data = GetData(assetBundleName);
    // Only the names listed in the record itself are given; their own dependencies are not
    // followed. An unknown archive looks the same as one without dependencies.
    return data ? data->m_Dependency : std::vector<std::string>();
}

} // namespace drevan
