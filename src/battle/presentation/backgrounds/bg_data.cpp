/*
 * Names the bundles that a stage and its sky need: numbers below 1 add nothing, while the shared
 * sky template goes in last even when both are unset.
 */
#include "battle/presentation/backgrounds/bg_data.h"
#include "assets/archive/asset_bundle_names.h"
#include "engine/core/format.h"

namespace drevan {

SCHEMA(BGData, FIELDS(m_MapBgId, m_SkyBoxId));

std::vector<std::string> BGData::GetAssetBundles() const {
    std::vector<std::string> names;
    if (m_SkyBoxId > 0) {
        names.push_back(Format("{0}skybox{1:D2}", AssetBundleNames::SkyboxABNPrefix, m_SkyBoxId));
    }
    if (m_MapBgId > 0) {
        names.push_back(Format("{0}bg{1:D4}", AssetBundleNames::BGABNPrefix, m_MapBgId));
    }
    names.emplace_back(AssetBundleNames::SkyboxTemplateABN);
    return names;
}

} // namespace drevan
