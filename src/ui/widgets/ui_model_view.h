#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace drevan {

class Camera;
class RawImage;
class RenderTexture;

/// On a raw image that covers an overlay canvas: shows the 3D models that stand below `models` on `layer`, which no
/// canvas draws. While there are any, `camera` looks at the canvas square on, a pixel to a pixel, sees that layer
/// alone and draws into a picture of the screen's size that the image shows; otherwise both rest.
class UIModelView final : public Component {
public:
    Ref<SceneObject> models;
    Ref<Camera> camera;
    int layer = 18;

private:
    COMPONENT(UIModelView, Component);
    void OnLateFrame() override;
    void OnDisable() override;

    bool HasModels() const;
    void Show(bool shown);
    void Aim();

    std::shared_ptr<RenderTexture> _picture;
};

} // namespace drevan
