/*
 * Draws effects in two passes around an optional copy of the picture, for cameras that render into
 * textures. LumoCameraEx swaps its own colour and depth textures into the camera before rendering,
 * draws the effects onto them, then puts the camera's targets back and copies the result there.
 * LumoCameraRT leaves its camera on a lasting texture instead; the LumoCameraRTPost on its child
 * camera makes that texture, replaces it when the screen size changes, and puts it in place of the
 * child's image.
 */
#include "battle/presentation/effects/lumo_camera_offscreen.h"

#include "engine/device/screen.h"
#include "engine/render/painter.h"

namespace drevan {

SCHEMA(LumoTwoPassCamera, FIELDS(DrawLayersBefore, DrawLayersAfter, ColorCopyMaterial));
SCHEMA(LumoCameraEx, FIELDS(DebugInfoType, RequireBillboardCamera, ReverseH, EnableFramebufferFx, EnableDepthbufferFx,
                            EnableProjectionMap, EnableDepthBufferCopy, ReverseColorCopyMaterial, DepthCopyMaterial,
                            RTMaxResolution));
SCHEMA(LumoCameraRT, FIELDS(BillboardCamera, RTFormat));
SCHEMA(LumoCameraRTPost);

void LumoTwoPassCamera::RenderBoth(Painter& painter, LumoSystem::Options options,
                                   const std::function<const Texture*()>& copy) const {
    // Kept aside because the first pass may have to switch it off; with both sets filled, only the
    // second pass gets it back.
    const eDebugInfoType debugInfo = options.debugInfo;
    if (!DrawLayersBefore.empty()) {
        options.debugInfo = DrawLayersAfter.empty() ? debugInfo : eDebugInfoType::Disable;
        Render(painter, DrawLayersBefore, options);
    }
    if (!DrawLayersAfter.empty()) {
        // Only ripples read the copy.
        const bool bent = LumoSystem::BentArea(*RefCamera, LumoSystem::GetDrawLayerFlag(DrawLayersAfter)).has_value();
        options.frameCopy = bent ? copy() : nullptr;
        options.debugInfo = debugInfo;
        Render(painter, DrawLayersAfter, options);
    }
}

glm::ivec2 LumoCameraEx::TextureSizeFor(glm::ivec2 screen) const {
    // Multiplying before dividing keeps the integer result exact to the last pixel: a limit of
    // 1280 on a screen of 1170 by 2532 gives 591 by 1280. The 1 in the maximum prevents a division
    // by zero for a screen of size 0. A limit above the screen's longer side enlarges the
    // textures.
    return RTMaxResolution > 0 ? screen * RTMaxResolution / std::max({screen.x, screen.y, 1}) : screen;
}

void LumoCameraEx::StepDebugInfo(int step) {
    // Stepping past either end stays at that end and does not wrap round.
    DebugInfoType = eDebugInfoType(Clamp(int(DebugInfoType) + step, 0, int(eDebugInfoType::Network)));
}

void LumoCameraEx::OnBegin() {
    // This must come before the depth copy flag is worked out: the projection map turns on the
    // depth effects, and those in turn require the copy.
    EnableDepthbufferFx = EnableDepthbufferFx || EnableProjectionMap;
    // A depth buffer cannot be read while it is drawn into on this back end, as on the phones' GL ES: effects that
    // read the depth always get a copy.
    EnableDepthBufferCopy = EnableDepthBufferCopy || EnableDepthbufferFx;
    LumoSystem::Initialize();
}

void LumoCameraEx::OnEnable() {
    Super::OnEnable();
    // No screen measures -1, so the next OnBeforeRender finds a difference and makes the textures
    // anew, with the flags and resolution as they are then.
    _activeSize = glm::ivec2(-1);
}

void LumoCameraEx::OnDisable() {
    Super::OnDisable();
    _activeSize = glm::ivec2(-1);
}

void LumoCameraEx::CreateTextures(glm::ivec2 screen) {
    const glm::ivec2 size = TextureSizeFor(screen);
    ColorBufferTex = std::make_shared<RenderTexture>(size.x, size.y);
    DepthBufferTex = std::make_shared<RenderTexture>(size.x, size.y, 24, RenderFormat::Depth);
    // Blending neighbouring depths at an edge would give a depth at which no surface lies, hence
    // no smoothing here or in the copy.
    DepthBufferTex->filter = TextureFilter::Nearest;
    ColorCopyBufferTex = EnableFramebufferFx ? std::make_shared<RenderTexture>(size.x, size.y) : nullptr;
    DepthCopyBufferTex = nullptr;
    if (EnableDepthBufferCopy) {
        // On a device that cannot draw 32-bit floats the back end keeps fewer bits.
        DepthCopyBufferTex = std::make_shared<RenderTexture>(size.x, size.y, 0, RenderFormat::Float);
        DepthCopyBufferTex->filter = TextureFilter::Nearest;
    }
    m_DepthTexPtr = EnableDepthBufferCopy ? DepthCopyBufferTex : DepthBufferTex;
}

void LumoCameraEx::OnBeforeRender(Camera& camera) {
    if (const glm::ivec2 screen(Screen::size()); screen != _activeSize) {
        _activeSize = screen;
        CreateTextures(screen);
    }
    // The camera's own targets wait in the backups until OnAfterRender returns them, so the two
    // calls must come in pairs.
    BackupRT_Color = std::exchange(camera.target, ColorBufferTex);
    BackupRT_Depth = std::exchange(camera.depthTarget, DepthBufferTex);
}

void LumoCameraEx::OnAfterRender(Camera& camera, Painter& painter) {
    if (EnableDepthBufferCopy) {
        painter.Blit(*DepthBufferTex, DepthCopyBufferTex.get(), DepthCopyMaterial.get());
        // The copy was drawn into another texture; the effects must land on the scene's colour and
        // be hidden by its depth.
        painter.SetTarget(ColorBufferTex.get(), DepthBufferTex.get());
    }
    const auto copy = [&]() -> const Texture* {
        if (!EnableFramebufferFx) {
            return nullptr;
        }
        // The effects read the copy where they would stand upright, so upside-down effects need it upside down.
        painter.Blit(*ColorBufferTex, ColorCopyBufferTex.get(),
                     (ReverseH ? ReverseColorCopyMaterial : ColorCopyMaterial).get());
        painter.SetTarget(ColorBufferTex.get(), DepthBufferTex.get());
        return ColorCopyBufferTex.get();
    };
    RenderBoth(painter,
               {.depth = m_DepthTexPtr,
                .verticalReverse = ReverseH,
                .projection = EnableProjectionMap,
                .debugInfo = DebugInfoType},
               copy);
    // The targets go back before the last copy, because that copy is aimed at camera.target, which
    // until here is ColorBufferTex itself.
    camera.target = std::move(BackupRT_Color);
    camera.depthTarget = std::move(BackupRT_Depth);
    painter.Blit(*ColorBufferTex, camera.target.get(), ColorCopyMaterial.get());
}

void LumoCameraRT::OnCreate() {
    Super::OnCreate();
    const Ref<SceneObject> child = SceneObject::Create(object().name() + ":child", object());
    const Ref<Camera> camera = child->AddComponent<Camera>();
    // The child has no layers to draw and clears nothing: it exists to run the image filter of
    // LumoCameraRTPost.
    camera->layerMask = 0;
    camera->nearPlane = 1;
    camera->farPlane = 2;
    camera->fieldOfView = 45;
    camera->clear = CameraClear::Nothing;
    camera->order = RefCamera->order;
    child->AddComponent<LumoCameraRTPost>()->Setup(this);
}

void LumoCameraRT::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    // The copy matches the texture in size and is remade with it. The size has to be read before
    // the texture is moved into the camera.
    RenderTargetCopy = std::make_shared<RenderTexture>(texture->width(), texture->height());
    RenderTargetCopy->SetAssetName("LumoCameraRT:RenderTargetCopy");
    RefCamera->target = std::move(texture);
}

void LumoCameraRT::OnAfterRender(Camera&, Painter& painter) {
    // The depth of the texture is the one being drawn into, which the effects cannot read; it still hides what lies
    // behind the scene.
    RenderBoth(painter, {.projection = true}, [&]() -> const Texture* {
        painter.Blit(*RefCamera->target, RenderTargetCopy.get(), ColorCopyMaterial.get());
        painter.SetTarget(RefCamera->target.get());
        return RenderTargetCopy.get();
    });
}

void LumoCameraRTPost::Setup(Ref<LumoCameraRT> targetCamera) {
    RefTargetCamera = targetCamera;
    // Run at once, so that the camera has its texture from the start and not only after the first
    // late frame.
    OnLateFrame();
}

void LumoCameraRTPost::OnLateFrame() {
    // A texture that still fits is kept. After a change of screen size a new one is made, and
    // SetRenderTexture hands it to the camera together with a new copy texture.
    if (!RefTargetCamera || (MainRenderTexture && MainRenderTexture->size() == Screen::size())) {
        return;
    }
    const glm::ivec2 size(Screen::size());
    MainRenderTexture = std::make_shared<RenderTexture>(size.x, size.y, 24, RefTargetCamera->RTFormat);
    MainRenderTexture->SetAssetName("LumoCameraRT:MainRenderTexture");
    RefTargetCamera->SetRenderTexture(MainRenderTexture);
}

void LumoCameraRTPost::OnFilterImage(Painter& painter, RenderTexture& source, RenderTexture& destination) {
    // Until a texture has been made, the source passes through unchanged.
    painter.Blit(MainRenderTexture ? *MainRenderTexture : source, &destination);
}

} // namespace drevan
