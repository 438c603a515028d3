#pragma once

#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace drevan {

/// What the components that draw effects for the camera beside them have in common.
///
/// The engine has one back end, on which every render target is drawn the same way up as the screen, so these cameras
/// choose no vertical reversal by graphics family; there are no such flags, nor a component that sets them.
class LumoCameraBase : public Component {
public:
    Ref<Camera> RefCamera;
    Ref<Light> TargetLight;
    float SceneLightScale = 1;
    float SceneAmbientScale = 1;
    /// Whether effects turn towards this camera while the component is enabled.
    bool BillboardCamera = false;

protected:
    /// Whether to register as billboard camera when enabled; the components that call it otherwise say so.
    virtual bool RequiresBillboard() const { return BillboardCamera; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Draws the effects of those layers with this component's light; `options` gives the rest.
    void Render(Painter& painter, std::span<const eDrawLayer> layers, LumoSystem::Options options = {}) const;

private:
    COMPONENT(LumoCameraBase, Component);

    bool RequiredBillboardCamera = false;
};

/// Draws the effects of its layers over what its camera has drawn.
class LumoCamera final : public LumoCameraBase, public CameraListener {
public:
    std::vector<eDrawLayer> DrawLayerTable{eDrawLayer::_04};
    /// Draws the effects upside down, for a picture that is shown upside down.
    bool VerticalReverse = false;

    void Draw(Painter& painter) const { Render(painter, DrawLayerTable, {.verticalReverse = VerticalReverse}); }

private:
    COMPONENT(LumoCamera, LumoCameraBase);
    void OnAfterRender(Camera&, Painter& painter) override;
};

/// Overlay canvases cover all that cameras draw. Beside a `LumoCamera`, this moves its effects in among them.
class LumoOverlay final : public Drawable {
public:
    /// As that of a canvas.
    int order = 0;

    bool DrawsIn(DrawStage stage) const override { return stage == DrawStage::Overlay; }
    int sortOrder() const override { return order; }
    void Draw(Painter& painter, DrawStage) override;

private:
    COMPONENT(LumoOverlay, Drawable);
};

/// Makes the `LumoCamera` beside it the billboard camera. Write it before that component.
class LumoBillboard final : public Component {
    COMPONENT(LumoBillboard, Component);
    void OnCreate() override { GetComponent<LumoCamera>()->BillboardCamera = true; }
};

/// Switches the `LumoCamera` beside it between the effects of the fight and those of its menus.
class LumoLayerBattle final : public Component {
public:
    NESTED_ENUM(LayerAttr, None, Battle, System, All);

    static bool IsAttr(LayerAttr attr, LayerAttr comp) { return (int(attr) & int(comp)) == int(comp); }
    void SetDisp(LayerAttr attr);

    std::vector<eDrawLayer> DrawLayersBattle;
    std::vector<eDrawLayer> DrawLayersSystem;

private:
    COMPONENT(LumoLayerBattle, Component);
};

} // namespace drevan
