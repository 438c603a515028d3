#include "engine/render/filters.h"

#include "engine/render/painter.h"

namespace drevan {

SCHEMA(MotionBlurFilter, FIELDS(blurAmount));
SCHEMA(ConcentrateFilter, FIELDS(center, radius, distortion, color, count, speed));
SCHEMA(ChromaticAberrationFilter, FIELDS(colorGap, radiusDark, radiusBase, radiusPower, uvScale, center));

void MotionBlurFilter::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    if (_trail && _trail->size() == source.size() && Clock::frame() - _trailFrame <= 1) {
        // Any more and eight-bit colours would never fade out.
        _material.Set("_Keep", Clamp(blurAmount, 0.0f, 0.92f));
        _material.Set("_Trail", _trail);
        painter.Blit(source, &destination, &_material);
    } else {
        _trail = std::make_shared<RenderTexture>(source.width(), source.height());
        painter.Blit(source, &destination);
    }
    painter.CopyTarget(*_trail);
    _trailFrame = Clock::frame();
}

void ConcentrateFilter::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    _material.Set("_Center", center);
    _material.Set("_Radius", radius);
    _material.Set("_Distortion", distortion);
    _material.Set("_Count", Round(count));
    _material.Set("_Phase", Wrap(Clock::time() * speed, 64));
    _material.SetColor(color);
    painter.Blit(source, &destination, &_material);
}

void ChromaticAberrationFilter::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    _material.Set("_Center", center);
    _material.Set("_ColorGap", colorGap);
    _material.Set("_Falloff", Vec4(radiusBase, radiusPower, radiusDark, 0));
    _material.Set("_UvScale", uvScale);
    painter.Blit(source, &destination, &_material);
}

} // namespace drevan
