#pragma once

#include "ui/widgets/faded_rect.h"

namespace drevan {

/// A portrait or emblem with a faded border, drawn one texel to a canvas unit and sized by its object's scale.
/// Without a texture it draws nothing.
class AlphaMaskGraphic final : public FadedRect {
public:
    static constexpr int SIZE_ALPHAMASK = 48;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    std::shared_ptr<Texture> mainTexture() const override { return _texture; }
    /// Takes the material's main texture too.
    void SetMaterial(std::shared_ptr<Material> material);
    void ResetMaterial() { SetMaterial(nullptr); }

    void SetNativeSize() override { SetScale(Vec3(1)); }
    /// It needs a texture.
    void SetSize(float w, float h);
    void SetScale(Vec3 scale) { object().SetLocalScale(scale); }
    float scaleX() const { return object().localScale().x; }
    float scaleY() const { return object().localScale().y; }

    bool GetEnableAlphaMask() const { return _enableMask; }
    bool IsUpdateMesh() const { return bool(_texture); }

    /// The widths of the bands, in texels. Those at the top and bottom keep their height on screen under any scale.
    int alphaMaskX() const { return SIZE_ALPHAMASK; }
    int alphaMaskY() const;
    float GetPosX(int index) const override;
    float GetPosY(int index) const override;
    int GetAlpha(int x, int y) const override { return _enableMask ? FadedRect::GetAlpha(x, y) : 255; }

private:
    COMPONENT(AlphaMaskGraphic, FadedRect);
    void OnCreate() override;

    bool _enableMask = true;
    bool _ignoreRectMaskWithSafeArea = false;
    std::shared_ptr<Texture> _texture;
};

} // namespace drevan
