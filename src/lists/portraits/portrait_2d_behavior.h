#pragma once

#include "assets/loaders/card_trimming.h"
#include "engine/scene/component.h"

namespace drevan {

class AlphaMaskGraphic;
class CharaParamBase;
class CircleLoading;
class MasterUnitResourceInfo;
class Material;
class Tweener;

/// Loads a unit's large picture, crops it for the place where it is shown, and fades it in. Its layout is
/// "lists/portrait".
class Portrait2DBehavior : public Component {
public:
    /// Drops the one before, also if that is still loading. One that fails stays hidden.
    void LoadPortrait(const MasterUnitResourceInfo& resourceInfo, TrimmingCardType type);
    void LoadPortrait(const CharaParamBase& cp, TrimmingCardType type);
    void SetVisible(bool visible);
    void Unload();

    // The two halves of a load that somebody else makes.
    void OnPreLoadPortraits(std::string assetName);
    void OnPostLoadPortraits(std::shared_ptr<Material> material);

    void UpdateTrimmingData(const DataCardTrimming& trimming);
    /// The material without its effect, unless the place, the scene and the graphics level allow it.
    static std::shared_ptr<Material> AdaptMaterial(TrimmingCardType type, std::shared_ptr<Material> material);

private:
    COMPONENT(Portrait2DBehavior, Component);
    void OnDisable() override;

    Ref<CircleLoading> m_Loading;
    /// Releases the portrait when disabled.
    bool m_AutoRelease = false;
    Ref<AlphaMaskGraphic> m_Portrait;
    Ref<Tweener> m_AlphaTween;
    std::string m_AssetName;
};

} // namespace drevan
