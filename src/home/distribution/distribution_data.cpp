/*
 * Reads the distribution's settings document, evens and edits the authoring lists, and shows a
 * distribution's own picture. LoadDocuments swaps in a whole settings object when the load ends,
 * so readers of DistributionAssets see the former settings until then. The list edits keep an
 * index on the same row in each distribution. The texture component finds its image in OnCreate,
 * and its later calls change nothing without one.
 */
#include "home/distribution/distribution_data.h"

#include <algorithm>

#include "assets/archive/asset_bundle_load_manager.h"
#include "data/text/localized_define.h"
#include "engine/ui/raw_image.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

SCHEMA(DistributionDescription, FIELDS(m_TransitMode, m_Id));
SCHEMA(DistributionData, FIELDS(m_InfoDescriptionList));
SCHEMA(DistributionSetting::Contents, FIELDS(m_DistributionDataList));
SCHEMA(DistributionSetting, FIELDS(m_Contents));
SCHEMA(DistributionResourceTexture, FIELDS(m_TextureName), OPTIONAL_FIELDS(m_PixelPerfect));

namespace {

const MasterTablesPart::Registered<DistributionTables> registered;

} // namespace

Routine DistributionTables::LoadDocuments() {
    const std::string distribution = "distributionsetting";
    return AssetBundleLoadManager::LoadObfuscatedText<DistributionData>(
        AssetBundleNames::DistributionABNPrefix + distribution, distribution,
        [this](std::shared_ptr<DistributionData> loaded) {
            // DistributionAssets dereferences this pointer, so a load that yields nothing stores
            // empty settings, not null.
            _distributionAssets = loaded ? loaded : std::make_shared<DistributionData>();
        });
}

void DistributionSetting::RoundDiscription() {
    auto& lists = m_Contents.m_DistributionDataList;
    if (lists.empty()) {
        return;
    }
    // ranges::min needs at least one element, hence the return above. Lists of 3, 5 and 4 entries
    // are all cut to 3, and the entries past that are lost.
    const size_t shortest = std::ranges::min(lists, {}, [](const DistributionData& data) {
                                return data.m_InfoDescriptionList.size();
                            }).m_InfoDescriptionList.size();
    for (DistributionData& data : lists) {
        data.m_InfoDescriptionList.resize(shortest);
    }
}

void DistributionSetting::AddDiscription() {
    // Evened first, so that the new entry gets the same index in each list.
    RoundDiscription();
    for (DistributionData& data : m_Contents.m_DistributionDataList) {
        data.m_InfoDescriptionList.emplace_back();
    }
}

void DistributionSetting::DeleteDistription(int index) {
    RoundDiscription();
    for (DistributionData& data : m_Contents.m_DistributionDataList) {
        auto& list = data.m_InfoDescriptionList;
        // An index out of range deletes nothing, though the lists have been evened by then.
        if (index >= 0 && size_t(index) < list.size()) {
            list.erase(list.begin() + index);
        }
    }
}

void DistributionResourceTexture::OnCreate() {
    if (m_TextureName.empty()) {
        SetEnabled(false);
        return;
    }
    m_RawImage = object().GetComponent<RawImage>();
    LoadTexture();
}

void DistributionResourceTexture::LoadTexture() {
    // Hidden first, so a picture that fails to load leaves the image off.
    SetVisible(false);
    if (auto texture = LocalizedDefine::LoadDistributionCommonTexture(m_TextureName)) {
        SetTexture(std::move(texture));
        SetVisible(true);
    }
}

void DistributionResourceTexture::SetTexture(std::shared_ptr<Texture> texture) {
    if (!m_RawImage) {
        return;
    }
    m_RawImage->SetTexture(std::move(texture));
    if (m_PixelPerfect) {
        m_RawImage->SetNativeSize();
    }
}

void DistributionResourceTexture::SetVisible(bool visible) {
    if (m_RawImage) {
        m_RawImage->SetEnabled(visible);
    }
}

void DistributionResourceTexture::OnDestroy() {
    if (m_RawImage) {
        m_RawImage->SetTexture(nullptr);
    }
}

} // namespace drevan
