#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"
#include "engine/scene/component.h"
#include "ui/pages/transit_mode.h"
#include "units/master/master_tables_part.h"

namespace drevan {

/// The guide that a page's information button opens.
struct DistributionDescription {
    TransitMode m_TransitMode{};
    int m_Id = 0;

    TransitMode GetTransitMode() const { return m_TransitMode; }
    int GetDescriptionId() const { return m_Id; }
    RECORD(DistributionDescription);
};

/// The settings that differ between distributions.
struct DistributionData {
    /// Each page at most once.
    std::vector<DistributionDescription> m_InfoDescriptionList;

    const std::vector<DistributionDescription>& GetInfoDescription() const { return m_InfoDescriptionList; }
    RECORD(DistributionData);
};

/// The distribution's share of the general master tables, its document of settings:
/// `MasterData().Part<DistributionTables>()`.
class DistributionTables : public MasterTablesPart {
public:
    void DecodeTables(MasterDataHolderBase& /*cache*/) override {}
    /// A missing document leaves empty settings.
    Routine LoadDocuments() override;

    const DistributionData& DistributionAssets() const { return *_distributionAssets; }

private:
    std::shared_ptr<const DistributionData> _distributionAssets = std::make_shared<DistributionData>();
};

/// The authoring form of the settings: one list a distribution, kept at equal length.
struct DistributionSetting : Asset {
    struct Contents {
        std::vector<DistributionData> m_DistributionDataList;
        RECORD(Contents);
    };
    Contents m_Contents;

    std::vector<DistributionData>& DistributionDataList() { return m_Contents.m_DistributionDataList; }
    const std::vector<DistributionData>& GetDistributionData() const { return m_Contents.m_DistributionDataList; }
    /// A new empty entry at the end of every list, after evening them.
    void AddDiscription();
    /// Cuts every list down to the shortest.
    void RoundDiscription();
    void DeleteDistription(int index);
    RECORD(DistributionSetting);
};

class RawImage;
class Texture;

/// Fills its image with this distribution's built-in picture of that name, or hides the image when there is none.
class DistributionResourceTexture : public Component {
public:
    void LoadTexture();
    void SetTexture(std::shared_ptr<Texture> texture);
    void SetVisible(bool visible);
    void SetEnable(bool enable) { SetEnabled(enable); }
    bool IsPixelPerfect() const { return m_PixelPerfect; }

private:
    COMPONENT(DistributionResourceTexture, Component);
    void OnCreate() override;
    void OnDestroy() override;

    bool m_PixelPerfect = true;
    std::string m_TextureName;
    Ref<RawImage> m_RawImage;
};

} // namespace drevan
