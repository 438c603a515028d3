#pragma once

#include "battle/presentation/effects/ui_vfx_instance.h"

namespace drevan {

class Material;
class RawImage;
class Texture;

/// A band whose texture drifts, at its own pixel size, behind a fixed alpha picture.
class UIVFXModuleScroll final : public UIVFXModule {
public:
    void SetShader(std::string shader);
    void SetMainColor(Color color);
    void SetMainTexture(std::shared_ptr<Texture> texture);
    void SetAlphaTexture(std::shared_ptr<Texture> texture);
    Color mainColor() const { return _mainColor; }

    bool IsDelete() const override { return !rawImage; }
    void Delete() override;

    Ref<RawImage> rawImage;
    Vec2 scrollPosition{0};
    /// In a second.
    Vec2 scrollSpeed{0};
    float mainScale = 1;
    float mainAspect = 1;

private:
    COMPONENT(UIVFXModuleScroll, UIVFXModule);
    void OnBegin() override { MakeMaterial(); }
    void OnFrame() override;
    void MakeMaterial();
    void RefreshMaterial();

    std::string _shader = "UI/Scroll";
    Color _mainColor;
    std::shared_ptr<Texture> _mainTexture;
    std::shared_ptr<Texture> _alphaTexture;
    std::shared_ptr<Material> _material;
};

/// Runs the colour of the band beside it through a gradient, again and again.
class UIVFXModuleScrollColor final : public Component {
private:
    COMPONENT(UIVFXModuleScrollColor, Component);
    void OnBegin() override { moduleScroll = GetComponent<UIVFXModuleScroll>(); }
    void OnFrame() override;

    Ref<UIVFXModuleScroll> moduleScroll;
    ColorGradient gradient;
    float timeOffset = 0;
    float timeLoop = 1;
};

} // namespace drevan
