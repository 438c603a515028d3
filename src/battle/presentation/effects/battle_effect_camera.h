#pragma once

#include "battle/presentation/effects/lumo_camera.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

#include <span>

namespace drevan {

/// The pixels of a `target` that `bloom`, stretched over it with bilinear filtering, lightens: squares of `cell`
/// pixels (smaller at the far edges) that reach a texel with any colour, merged along each row. Nothing outside them
/// changes when the bloom is laid over the target.
std::vector<Rect> BloomedCells(const Picture& bloom, glm::ivec2 target, int cell);

/// What the bloom's blur of `picture` along `axis`, at a step of `step` texels, leaves in the texels of `cells`, as the
/// shader's pass would draw it there: five bilinear reads that take the edge's texel beyond the edge, rounded to the
/// nearest level. Every other texel is black, and every texel opaque.
Picture BlurAlong(const Picture& picture, glm::ivec2 axis, float step, std::span<const Rect> cells);

/// How many texels away the bloom's blurs read, at a step of `step` texels.
int BlurReach(float step);

/// The texels of a picture that a blur of `bright`, whose reads reach `reach` texels across and up, takes colour into:
/// squares of `cell` texels (smaller at the far edges), merged along each row, which hold every texel that has colour
/// within that reach.
std::vector<Rect> BlurredCells(const Picture& bright, glm::ivec2 reach, int cell);

/// On the battle's camera: adds the bloom to the scene, then draws the effects over it, all where the scene lies.
class BattleEffectCamera final : public LumoCameraBase, public ImageFilter {
public:
    std::vector<eDrawLayer> DrawLayerTable{eDrawLayer::_04};
    eDebugInfoType DebugInfoType = eDebugInfoType::Disable;
    bool EnableBloom = true;
    float BloomIntensity = 1;
    float BloomSize = 4;
    bool RequireBillboardCamera = false;
    /// Draws the effects upside down; the copy that ripples read is then upside down too.
    bool ReverseH = false;

    void ReleaseTempRT();

private:
    COMPONENT(BattleEffectCamera, LumoCameraBase);
    bool RequiresBillboard() const override { return RequireBillboardCamera; }
    void OnDisable() override;
    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override;
    bool worksInPlace() const override { return true; }
    void CreateTempRT(int width, int height);

    Material BloomMaterial{"Hidden/IngameBloom"};
    /// The scene at half its size, for effects that bend it.
    std::shared_ptr<RenderTexture> RTCopy;
    std::shared_ptr<RenderTexture> RTTemp1;
    std::shared_ptr<Texture> BlurredPicture;
    Vec2 _activeSize{-1};
};

/// The same bloom, for a camera that draws no effects.
class IngameBloom final : public Component, public ImageFilter {
public:
    float m_Intensity = 0.75f;
    float m_BlurSize = 1;

private:
    COMPONENT(IngameBloom, Component);
    void OnCreate() override;
    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override;

    /// None: the shader's own values.
    std::shared_ptr<Material> m_BloomMaterial;
    Material _material{"Hidden/IngameBloom"};
    std::shared_ptr<Texture> _blurred;
};

} // namespace drevan
