#pragma once

#include "battle/presentation/effects/lumo_camera.h"
#include "engine/render/material.h"

#include <functional>

namespace drevan {

/// An effect camera with two sets of layers, of which the later can bend the picture that includes the earlier.
class LumoTwoPassCamera : public LumoCameraBase, public CameraListener {
public:
    std::vector<eDrawLayer> DrawLayersBefore{eDrawLayer::_04};
    std::vector<eDrawLayer> DrawLayersAfter;
    /// What copies the picture.
    std::shared_ptr<Material> ColorCopyMaterial = std::make_shared<Material>("Hidden/Copy");

protected:
    /// `copy` copies the picture between the passes and answers the copy, or none; it is asked only when a later
    /// layer bends the picture. The debug information shows with the last pass drawn.
    void RenderBoth(Painter& painter, LumoSystem::Options options, const std::function<const Texture*()>& copy) const;

private:
    COMPONENT(LumoTwoPassCamera, LumoCameraBase);
};

/// Has its camera draw into textures of its own, which may be smaller than the screen, and copies the result back.
class LumoCameraEx final : public LumoTwoPassCamera {
public:
    eDebugInfoType DebugInfoType = eDebugInfoType::Disable;
    /// Registers as billboard camera while enabled.
    bool RequireBillboardCamera = false;
    /// Draws the effects upside down; the copy that the later layers read is then upside down too.
    bool ReverseH = false;
    /// Keeps a copy of the picture for the later layers.
    bool EnableFramebufferFx = false;
    /// Gives the effects the depth of the picture; implied by `EnableProjectionMap`.
    bool EnableDepthbufferFx = false;
    /// Lays flat particles onto the scene.
    bool EnableProjectionMap = false;
    /// Copies the depth into a texture that the effects can read.
    bool EnableDepthBufferCopy = false;
    /// What copies the picture upside down, for `ReverseH`.
    std::shared_ptr<Material> ReverseColorCopyMaterial = std::make_shared<Material>("Hidden/CopyFlipped");
    std::shared_ptr<Material> DepthCopyMaterial = std::make_shared<Material>("Hidden/CopyDepth");
    /// The longer side of the textures; below 1, that of the screen.
    int RTMaxResolution = -1;

    void DebugDrawTypePrev() { StepDebugInfo(-1); }
    void DebugDrawTypeNext() { StepDebugInfo(1); }
    glm::ivec2 TextureSizeFor(glm::ivec2 screen) const;

private:
    COMPONENT(LumoCameraEx, LumoTwoPassCamera);
    bool RequiresBillboard() const override { return RequireBillboardCamera; }
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender(Camera& camera) override;
    void OnAfterRender(Camera& camera, Painter& painter) override;
    void StepDebugInfo(int step);
    void CreateTextures(glm::ivec2 screen);

    std::shared_ptr<RenderTexture> ColorBufferTex;
    std::shared_ptr<RenderTexture> DepthBufferTex;
    std::shared_ptr<RenderTexture> ColorCopyBufferTex;
    std::shared_ptr<RenderTexture> DepthCopyBufferTex;
    std::shared_ptr<RenderTexture> BackupRT_Color;
    std::shared_ptr<RenderTexture> BackupRT_Depth;
    /// The depth that the effects are given: the copy when there is one.
    std::shared_ptr<RenderTexture> m_DepthTexPtr;
    glm::ivec2 _activeSize{-1};
};

/// Has its camera draw into a texture, effects included, which a child camera then puts on screen.
///
/// Its texture runs the same way up as the screen, so the effects are drawn upright and the copy for the later layers
/// is a plain one.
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
