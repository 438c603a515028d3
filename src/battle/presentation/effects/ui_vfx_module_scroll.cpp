/*
 * Drives a scrolling image through a material of its own. MakeMaterial builds the material and
 * hands it to rawImage, the setters store a value and let RefreshMaterial push it, and OnFrame
 * moves the offsets and sets the tiling. UIVFXModuleScrollColor feeds the main colour frame by
 * frame.
 */
#include "battle/presentation/effects/ui_vfx_module_scroll.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"

namespace drevan {

SCHEMA(UIVFXModuleScroll, FIELDS(rawImage, _shader, _mainColor, _mainTexture, _alphaTexture, scrollPosition,
                                 scrollSpeed, mainScale, mainAspect));
SCHEMA(UIVFXModuleScrollColor, FIELDS(gradient, timeOffset, timeLoop));

void UIVFXModuleScroll::SetShader(std::string shader) {
    if (shader != _shader) {
        _shader = std::move(shader);
        MakeMaterial();
    }
}

void UIVFXModuleScroll::SetMainColor(Color color) {
    _mainColor = color;
    RefreshMaterial();
}

void UIVFXModuleScroll::SetMainTexture(std::shared_ptr<Texture> texture) {
    _mainTexture = std::move(texture);
    RefreshMaterial();
}

void UIVFXModuleScroll::SetAlphaTexture(std::shared_ptr<Texture> texture) {
    _alphaTexture = std::move(texture);
    RefreshMaterial();
}

void UIVFXModuleScroll::Delete() {
    Destroy(rawImage);
}

void UIVFXModuleScroll::MakeMaterial() {
    _material = std::make_shared<Material>(_shader);
    _material->SetAssetName(_shader + "(Generated)");
    if (rawImage) {
        rawImage->SetMaterial(_material);
    }
    RefreshMaterial();
}

void UIVFXModuleScroll::RefreshMaterial() {
    // The setters may run before OnBegin has made the material; their values then wait in the
    // fields until MakeMaterial applies them.
    if (_material) {
        _material->Set("_Main2Tex", _mainTexture);
        _material->Set("_AlphaTex", _alphaTexture);
        _material->SetColor(_mainColor);
    }
}

void UIVFXModuleScroll::OnFrame() {
    if (!rawImage) {
        return;
    }
    // The speed is per second, hence the division. fract wraps the position into 0 to 1, backwards
    // too: 0.1 - 0.25 = -0.15 becomes 0.85.
    scrollPosition = glm::fract(scrollPosition + scrollSpeed / float(Clock::kFrameRate));
    _material->Set("_UOffset", scrollPosition.x);
    _material->Set("_VOffset", scrollPosition.y);
    rawImage->uv = {0, 0, 1, 1};
    if (_mainTexture) {
        const Vec2 size = rawImage->object().rect()->size() * Vec2(mainAspect, 1);
        // A rectangle of 400 by 100 with aspect 1, a texture of 200 by 100 and a mainScale of 2
        // give a tiling of (1, 0.5).
        _material->SetTiling("_Main2Tex", size / _mainTexture->size() / mainScale);
    }
}

void UIVFXModuleScrollColor::OnFrame() {
    if (moduleScroll) {
        const float time = std::max(timeOffset, 0.0f) + float(Clock::frame()) / Clock::kFrameRate;
        // An offset of 0.5, a loop of 2 and a clock at 3 seconds give 3.5 / 2 = 1.75, which reads
        // the gradient at 0.75. The lower bound keeps a loop of zero from dividing by zero.
        moduleScroll->SetMainColor(gradient.Evaluate(glm::fract(time / std::max(timeLoop, 0.001f))));
    }
}

} // namespace drevan
