#pragma once

#include "engine/scene/component.h"

namespace drevan {

class CircleLoading;
class RawImage;
class Texture;
class Tweener;

/// Shows the picture of a web address on a raw image, and fades it in.
class AutoBannerLoader : public Component {
public:
    void LoadBanner(const std::string& bannerURL);

    // The steps of `LoadBanner`, for a load that runs elsewhere.
    void OnPreLoadPortraits(const std::string& assetName);
    void OnPostLoadPortraits(std::shared_ptr<Texture> texture);

    /// Shows the picture and fades it in.
    void SetTexture(std::shared_ptr<Texture> texture);
    void ResetTexture();
    /// Plays the fade-in from its beginning, when there is one.
    void UpdateTweenAlpha();
    /// Shows nothing; with `m_AutoRelease` the picture also leaves the hub's table.
    void Unload();
    /// `Unload`, but only with `m_AutoRelease`. It runs when the component is disabled.
    void AutoRelease();

private:
    COMPONENT(AutoBannerLoader, Component);
    void OnDisable() override;

    Ref<CircleLoading> m_Loading;
    bool m_AutoRelease = false;
    Ref<RawImage> m_Banner;
    Ref<Tweener> m_AlphaTween;
    /// The address that is shown or on its way.
    std::string _assetName;
};

} // namespace drevan
