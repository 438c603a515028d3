#pragma once

#include "battle/presentation/effects/ui_vfx_layer.h"
#include "engine/effects/lumo_instance.h"

namespace drevan {

/// Marks an effect that was placed over the interface, and tells when it is over.
class UIVFXInstanceBase : public Component {
public:
    /// True once it has finished.
    virtual bool OnUpdate() { return false; }
    virtual void Delete() {}

    Ref<UiRect> rectTransform;

protected:
    /// Gives the object a rectangle, if it has none, and its place.
    void Place(Vec3 localPosition, Quat localRotation, Vec3 localScale);

private:
    COMPONENT(UIVFXInstanceBase, Component);
};

/// A particle effect.
class UIVFXInstanceLumo final : public UIVFXInstanceBase {
public:
    /// The object layer of such effects.
    static constexpr int EffectLayer = 28;

    /// None without an original that is a particle effect.
    static Ref<UIVFXInstanceLumo> Create(Ref<SceneObject> original, UIVFXLayer layer, Ref<SceneObject> parent,
                                         Vec3 localPosition, Quat localRotation, Vec3 localScale);

    bool OnUpdate() override { return !lumo || lumo->PlayEnded(); }
    void Delete() override;

    Ref<LumoInstance> lumo;

private:
    COMPONENT(UIVFXInstanceLumo, UIVFXInstanceBase);
};

/// The behaviour of an effect that is made of ordinary graphics.
class UIVFXModule : public Component {
public:
    virtual bool IsDelete() const { return false; }
    virtual void Delete() {}

private:
    COMPONENT(UIVFXModule, Component);
};

/// An effect made of ordinary graphics.
class UIVFXInstanceTemplate final : public UIVFXInstanceBase {
public:
    /// None without an original.
    static Ref<UIVFXInstanceTemplate> Create(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition,
                                             Quat localRotation, Vec3 localScale);

    bool OnUpdate() override { return !module || module->IsDelete(); }
    void Delete() override;

    Ref<UIVFXModule> module;

private:
    COMPONENT(UIVFXInstanceTemplate, UIVFXInstanceBase);
};

} // namespace drevan
