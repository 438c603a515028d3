#include "battle/presentation/effects/lumo_camera_offscreen.h"

#include "engine/device/screen.h"
#include "engine/render/painter.h"

namespace drevan {

SCHEMA(LumoTwoPassCamera, FIELDS(DrawLayersBefore, DrawLayersAfter));
SCHEMA(LumoCameraEx, FIELDS(DebugInfoType, EnableFramebufferFx, RTMaxResolution));
SCHEMA(LumoCameraRT, FIELDS(RTFormat));
SCHEMA(LumoCameraRTPost);

void LumoTwoPassCamera::RenderBoth(Painter& painter, const RenderTexture* copy, eDebugInfoType debugInfo) const {
    if (!DrawLayersBefore.empty()) {
        Render(painter, DrawLayersBefore, nullptr, DrawLayersAfter.empty() ? debugInfo : eDebugInfoType::Disable);
    }
    if (!DrawLayersAfter.empty()) {
        // Only ripples read the copy.
        if (copy && !LumoSystem::BentArea(*RefCamera, LumoSystem::GetDrawLayerFlag(DrawLayersAfter))) {
            copy = nullptr;
        }
        if (copy) {
            painter.CopyTarget(*copy);
        }
        Render(painter, DrawLayersAfter, copy, debugInfo);
    }
}

glm::ivec2 LumoCameraEx::TextureSizeFor(glm::ivec2 screen) const {
    return RTMaxResolution > 0 ? screen * RTMaxResolution / std::max({screen.x, screen.y, 1}) : screen;
}

void LumoCameraEx::StepDebugInfo(int step) {
    DebugInfoType = eDebugInfoType(Clamp(int(DebugInfoType) + step, 0, int(eDebugInfoType::Network)));
}

void LumoCameraEx::OnDisable() {
    Super::OnDisable();
    _activeSize = glm::ivec2(-1);
}

void LumoCameraEx::OnBeforeRender(Camera& camera) {
    if (const glm::ivec2 screen(Screen::size()); screen != _activeSize) {
        _activeSize = screen;
        const glm::ivec2 size = TextureSizeFor(screen);
        ColorBufferTex = std::make_shared<RenderTexture>(size.x, size.y);
        DepthBufferTex = std::make_shared<RenderTexture>(size.x, size.y, 24, RenderFormat::Depth);
        ColorCopyBufferTex = EnableFramebufferFx ? std::make_shared<RenderTexture>(size.x, size.y) : nullptr;
    }
    BackupRT_Color = std::exchange(camera.target, ColorBufferTex);
    BackupRT_Depth = std::exchange(camera.depthTarget, DepthBufferTex);
}

void LumoCameraEx::OnAfterRender(Camera& camera, Painter& painter) {
    RenderBoth(painter, ColorCopyBufferTex.get(), DebugInfoType);
    camera.target = std::move(BackupRT_Color);
    camera.depthTarget = std::move(BackupRT_Depth);
    painter.Blit(*ColorBufferTex, camera.target.get());
}

void LumoCameraRT::OnCreate() {
    Super::OnCreate();
    const Ref<SceneObject> child = SceneObject::Create(object().name() + ":child", object());
    const Ref<Camera> camera = child->AddComponent<Camera>();
    camera->layerMask = 0;
    camera->nearPlane = 1;
    camera->farPlane = 2;
    camera->fieldOfView = 45;
    camera->clear = CameraClear::Nothing;
    camera->order = RefCamera->order;
    child->AddComponent<LumoCameraRTPost>()->Setup(this);
}

void LumoCameraRT::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    RenderTargetCopy = std::make_shared<RenderTexture>(texture->width(), texture->height());
    RenderTargetCopy->SetAssetName("LumoCameraRT:RenderTargetCopy");
    RefCamera->target = std::move(texture);
}

void LumoCameraRT::OnAfterRender(Camera&, Painter& painter) {
    RenderBoth(painter, RenderTargetCopy.get(), eDebugInfoType::Disable);
}

void LumoCameraRTPost::Setup(Ref<LumoCameraRT> targetCamera) {
    RefTargetCamera = targetCamera;
    OnLateFrame();
}

void LumoCameraRTPost::OnLateFrame() {
    if (!RefTargetCamera || (MainRenderTexture && MainRenderTexture->size() == Screen::size())) {
        return;
    }
    const glm::ivec2 size(Screen::size());
    MainRenderTexture = std::make_shared<RenderTexture>(size.x, size.y, 24, RefTargetCamera->RTFormat);
    MainRenderTexture->SetAssetName("LumoCameraRT:MainRenderTexture");
    RefTargetCamera->SetRenderTexture(MainRenderTexture);
}

void LumoCameraRTPost::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    painter.Blit(MainRenderTexture ? *MainRenderTexture : source, &destination);
}

} // namespace drevan
