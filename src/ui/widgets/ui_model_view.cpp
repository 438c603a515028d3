#include "ui/widgets/ui_model_view.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"

namespace drevan {
namespace {

/// How far in front of the canvas the camera stands, in pixels: well beyond the depth of a model at any scale shown.
constexpr float kDistance = 4000;

} // namespace

SCHEMA(UIModelView, FIELDS(models, camera, layer));

void UIModelView::OnLateFrame() {
    const bool shown = camera && HasModels();
    Show(shown);
    if (shown) {
        Aim();
    }
}

void UIModelView::OnDisable() {
    Show(false);
}

bool UIModelView::HasModels() const {
    if (!models || !models->activeInHierarchy()) {
        return false;
    }
    for (const auto& mesh : models->GetComponentsInTree<MeshDrawer>()) {
        if (mesh->object().layer() == layer) {
            return true;
        }
    }
    return false;
}

void UIModelView::Show(bool shown) {
    if (camera) {
        camera->SetEnabled(shown);
    }
    if (const auto image = GetComponent<RawImage>()) {
        image->SetEnabled(shown);
    }
    if (!shown) {
        // A picture of the screen's size is worth giving back while no model stands.
        _picture.reset();
        if (camera) {
            camera->target = nullptr;
        }
    }
}

// An overlay canvas stands in the world with a unit to a screen pixel and the screen's lower left at the origin, so a
// camera at the middle of the screen, seeing half the screen's height above and below, puts every model where its
// panel is.
void UIModelView::Aim() {
    const glm::ivec2 size(Screen::size());
    if (!_picture || _picture->width() != size.x || _picture->height() != size.y) {
        _picture = std::make_shared<RenderTexture>(size.x, size.y, 24);
        if (const auto image = GetComponent<RawImage>()) {
            image->SetTexture(_picture);
        }
    }
    Camera& eye = *camera;
    eye.target = _picture;
    eye.orthographic = true;
    eye.halfHeight = float(size.y) / 2;
    eye.nearPlane = 1;
    eye.farPlane = 2 * kDistance;
    eye.layerMask = int32_t(1u << layer);
    eye.clear = CameraClear::Color;
    eye.background = Color(0, 0, 0, 0);
    eye.object().SetPosition(Vec3(Vec2(size) / 2.0f, -kDistance));
    eye.object().SetRotation(kNoRotation);
}

} // namespace drevan
