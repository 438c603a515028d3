#pragma once

#include "assets/loaders/card_trimming.h"
#include "engine/scene/component.h"

namespace drevan {

class AlphaMaskGraphic;
class CharaParamBase;
class CircleLoading;
class Material;
class Tweener;
struct MasterUnitResourceInfo;

/// Shows a unit's large portrait, cropped for the place where it stands. In a layout: `<Portrait>`.
class Portrait2DBehavior final : public Component {
public:
    /// The portrait stays hidden until it has arrived, and when it cannot be loaded.
    void LoadPortrait(const MasterUnitResourceInfo& resourceInfo, TrimmingCardType type);
    void LoadPortrait(const CharaParamBase& cp, TrimmingCardType type);
    void SetVisible(bool visible);
    /// Also cancels a load.
    void Unload();

    // For a load that is made elsewhere.
    void OnPreLoadPortraits(std::string assetName);
    void OnPostLoadPortraits(std::shared_ptr<Material> material);
    void UpdateTrimmingData(const DataCardTrimming& trimming);

    /// Drops a portrait's effects where they are not wanted.
    static std::shared_ptr<Material> AdaptMaterial(TrimmingCardType type, std::shared_ptr<Material> material);

private:
    COMPONENT(Portrait2DBehavior, Component);
    void OnDisable() override;

    Ref<CircleLoading> m_Loading;
    /// Whether the portrait is released when the component is disabled.
    bool m_AutoRelease = false;
    Ref<AlphaMaskGraphic> m_Portrait;
    Ref<Tweener> m_AlphaTween;
    std::string m_AssetName;
};

} // namespace drevan
