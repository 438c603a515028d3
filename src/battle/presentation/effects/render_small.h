#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace drevan {

class Camera;
class RawImage;
class ScreenScaler;

/// Has a camera draw into a texture of a chosen height, no taller than the screen, and shows that over the whole
/// canvas. On a narrow screen it widens the field of view, so that as much is seen from side to side.
class RenderSmall final : public Component {
public:
    NESTED_ENUM(AntiAliasing, Sample1 = 1, Sample2, Sample4 = 4, Sample8 = 8);

    // The values on offer to a settings page.
    static constexpr std::array targetHeightList = {256, 320, 480, 512, 640, 768, 1024, 1334};
    static constexpr std::array targetDepthList = {16, 24};
    static constexpr std::array targetFormatList = {RenderFormat::Argb32, RenderFormat::Rgb565, RenderFormat::Argb4444,
                                                    RenderFormat::Argb2101010};

    const std::shared_ptr<RenderTexture>& renderTexture() const { return _renderTexture; }

    Ref<Camera> cameraRender;
    Ref<RawImage> rawImageScreen;
    Ref<ScreenScaler> canvasScaler;
    // A change of these four takes effect in the next frame.
    int targetHeight = 1024;
    int targetDepth = 24;
    RenderFormat targetFormat = RenderFormat::Argb32;
    AntiAliasing antiAliasing = AntiAliasing::Sample1;
    /// Whether the image is sized to the canvas.
    bool isAspectAdjustment = true;

private:
    COMPONENT(RenderSmall, Component);
    using Settings = std::tuple<Vec2, int, int, RenderFormat, AntiAliasing>;

    void OnBegin() override;
    void OnFrame() override;
    Settings settings() const;
    void Build();

    std::shared_ptr<RenderTexture> _renderTexture;
    Settings _builtFor;
    float initialFieldOfView = 0;
};

} // namespace drevan
