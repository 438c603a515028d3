#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace drevan {

/// Lets earlier frames linger in a camera's picture.
class MotionBlurFilter : public Component, public ImageFilter {
public:
    /// The share of the last picture that stays, up to 0.92.
    float blurAmount = 0.8f;

    void OnDisable() override { _trail.reset(); }
    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override;

private:
    COMPONENT(MotionBlurFilter, Component);
    Material _material{"Hidden/MotionBlur"};
    std::shared_ptr<RenderTexture> _trail;
    int _trailFrame = 0;
};

/// Draws the eye to a point with flickering speed lines and a pull towards it.
class ConcentrateFilter : public Component, public ImageFilter {
public:
    /// x and y in 0..1 from the bottom left corner.
    Vec4 center{0.5f, 0.5f, 0, 0};
    /// How far the lines reach in: 0 not at all, 1 nearly to the centre.
    float radius = 0.5f;
    float distortion = 0.04f;
    Color color{1, 1, 1, 0.55f};
    /// Lines in a full turn.
    float count = 140;
    /// Changes of pattern in a second.
    float speed = 20;

    void OnFilterImage(Painter& painter, RenderTexture& picture, RenderTexture& destination) override;
    /// The scene is drawn where it stays, and only the ring outside the clear middle is drawn over.
    bool worksInPlace() const override { return true; }

private:
    COMPONENT(ConcentrateFilter, Component);
    Material _material{"Hidden/Concentrate"};
    /// What the ring's pass reads, kept as the picture is, so that copying it there is a copy of whole rows.
    std::shared_ptr<RenderTexture> _under;
};

/// Splits colours and darkens the picture towards its edges, like a cheap lens.
class ChromaticAberrationFilter : public Component, public ImageFilter {
public:
    /// How far red and blue part, as a share of the distance from the centre.
    float colorGap = 0;
    float radiusDark = 0;
    /// Within this radius nothing changes; 1 reaches the middle of each edge.
    float radiusBase = 0.4f;
    /// The exponent of the rise beyond it.
    float radiusPower = 2;
    /// Below 1, zooms in.
    float uvScale = 1;
    Vec4 center{0.5f, 0.5f, 0, 0};

    void OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) override;

private:
    COMPONENT(ChromaticAberrationFilter, Component);
    Material _material{"Hidden/ChromaticAberration"};
};

} // namespace drevan
