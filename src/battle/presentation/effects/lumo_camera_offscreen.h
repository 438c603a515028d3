#pragma once

#include "battle/presentation/effects/lumo_camera.h"
#include "engine/render/material.h"

namespace drevan {

/// An effect camera with two sets of layers, of which the later can bend the picture that includes the earlier.
class LumoTwoPassCamera : public LumoCameraBase, public CameraListener {
public:
    std::vector<eDrawLayer> DrawLayersBefore{eDrawLayer::_04};
    std::vector<eDrawLayer> DrawLayersAfter;

protected:
    /// `copy` takes the picture between the passes; without it, the later layers see none.
    void RenderBoth(Painter& painter, const RenderTexture* copy, eDebugInfoType debugInfo) const;

private:
    COMPONENT(LumoTwoPassCamera, LumoCameraBase);
};

/// Has its camera draw into textures of its own, which may be smaller than the screen, and copies the result back.
class LumoCameraEx final : public LumoTwoPassCamera {
public:
    eDebugInfoType DebugInfoType = eDebugInfoType::Disable;
    bool EnableFramebufferFx = false;
    /// The longer side of the textures; below 1, that of the screen.
    int RTMaxResolution = -1;

    void DebugDrawTypePrev() { StepDebugInfo(-1); }
    void DebugDrawTypeNext() { StepDebugInfo(1); }
    glm::ivec2 TextureSizeFor(glm::ivec2 screen) const;

private:
    COMPONENT(LumoCameraEx, LumoTwoPassCamera);
    void OnDisable() override;
    void OnBeforeRender(Camera& camera) override;
    void OnAfterRender(Camera& camera, Painter& painter) override;
    void StepDebugInfo(int step);

    std::shared_ptr<RenderTexture> ColorBufferTex;
    std::shared_ptr<RenderTexture> DepthBufferTex;
    std::shared_ptr<RenderTexture> ColorCopyBufferTex;
    std::shared_ptr<RenderTexture> BackupRT_Color;
    std::shared_ptr<RenderTexture> BackupRT_Depth;
    glm::ivec2 _activeSize{-1};
};

/// Has its camera draw into a texture, effects included, which a child camera then puts on screen.
class LumoCameraRT final : public LumoTwoPassCamera {
public:
    RenderFormat RTFormat = RenderFormat::Argb32;

    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);

private:
    COMPONENT(LumoCameraRT, LumoTwoPassCamera);
    void OnCreate() override;
    void OnAfterRender(Camera&, Painter& painter) override;

    std::shared_ptr<RenderTexture> RenderTargetCopy;
};

/// On the child of a `LumoCameraRT`: keeps that camera's texture at the size of the screen, and shows it.
class LumoCameraRTPost final : public Component, public ImageFilter {
public:
    void Setup(Ref<LumoCameraRT> targetCamera);

private:
    COMPONENT(LumoCameraRTPost, Component);
    void OnLateFrame() override;
    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override;

    Ref<LumoCameraRT> RefTargetCamera;
    std::shared_ptr<RenderTexture> MainRenderTexture;
};

} // namespace drevan
