#include "battle/presentation/effects/render_small.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_scaler.h"

namespace drevan {

SCHEMA(RenderSmall, OPTIONAL_FIELDS(cameraRender, rawImageScreen, canvasScaler),
       FIELDS(targetHeight, targetDepth, targetFormat, antiAliasing, isAspectAdjustment));

void RenderSmall::OnBegin() {
    if (cameraRender) {
        initialFieldOfView = cameraRender->fieldOfView;
        Build();
    }
}

void RenderSmall::OnFrame() {
    if (settings() != _builtFor) {
        Build();
    }
}

RenderSmall::Settings RenderSmall::settings() const {
    return {Screen::size(), targetHeight, targetDepth, targetFormat, antiAliasing};
}

void RenderSmall::Build() {
    if (!cameraRender || !canvasScaler || !rawImageScreen) {
        return;
    }
    const float aspect = Screen::size().x / Screen::size().y;
    const Vec2 reference = canvasScaler->referenceSize();
    Vec2 imageSize(aspect * reference.y, reference.y);
    cameraRender->fieldOfView = initialFieldOfView;
    if (aspect <= reference.x / reference.y) {
        const float halfView = std::tan(initialFieldOfView / 2 * kDegreesToRadians);
        cameraRender->fieldOfView = 2 * std::atan(reference.x / reference.y / aspect * halfView) * kRadiansToDegrees;
        imageSize = {reference.x, reference.x / aspect};
    }

    // The picture is shown at the screen's size: rows beyond the screen's would be drawn only to be thrown away.
    const int height = std::min(targetHeight, Screen::height());
    _renderTexture = std::make_shared<RenderTexture>(ToInt(aspect * float(height)), height, targetDepth, targetFormat);
    _renderTexture->samples = int(antiAliasing);
    _renderTexture->shownOnWindow = true;
    // Drawn in every frame and shown only by the image: the screen's overlays may be drawn onto it.
    _renderTexture->takesWindowOverlays = true;
    cameraRender->target = _renderTexture;
    rawImageScreen->SetTexture(_renderTexture);
    if (isAspectAdjustment) {
        rawImageScreen->object().rect()->SetSize(imageSize);
    }
    _builtFor = settings();
}

} // namespace drevan
