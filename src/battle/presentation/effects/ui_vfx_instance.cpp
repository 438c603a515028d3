/*
 * Makes placed copies of effect templates and ends them. Both Create functions copy the original
 * under the parent, add the instance component to the copy and finish with Place. The owner then
 * polls OnUpdate until it returns true, while Delete ends an effect early.
 */
#include "battle/presentation/effects/ui_vfx_instance.h"

#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(UIVFXInstanceBase);
SCHEMA(UIVFXInstanceLumo);
SCHEMA(UIVFXModule);
SCHEMA(UIVFXInstanceTemplate);

void UIVFXInstanceBase::Place(Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    rectTransform = object().GetOrAddComponent<UiRect>();
    object().SetLocalPosition(localPosition);
    object().SetLocalRotation(localRotation);
    object().SetLocalScale(localScale);
}

Ref<UIVFXInstanceLumo> UIVFXInstanceLumo::Create(Ref<SceneObject> original, UIVFXLayer layer, Ref<SceneObject> parent,
                                                 Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    if (!original || !original->GetComponent<LumoInstance>()) {
        return nullptr;
    }
    const Ref<LumoInstance> lumo = Instantiate(original->GetComponent<LumoInstance>(), parent);
    lumo->DrawLayer = eDrawLayer(layer);
    lumo->object().SetLayer(EffectLayer);
    const auto instance = lumo->object().AddComponent<UIVFXInstanceLumo>();
    instance->lumo = lumo;
    instance->Place(localPosition, localRotation, localScale);
    return instance;
}

void UIVFXInstanceLumo::Delete() {
    // Clearing the reference makes OnUpdate report the end at once, without waiting for the
    // particles to play out.
    lumo = nullptr;
    Destroy(object());
}

Ref<UIVFXInstanceTemplate> UIVFXInstanceTemplate::Create(Ref<SceneObject> original, Ref<SceneObject> parent,
                                                         Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    if (!original) {
        return nullptr;
    }
    const auto instance = Instantiate(original, parent)->AddComponent<UIVFXInstanceTemplate>();
    // This is null when the copy has no UIVFXModule; OnUpdate then counts the effect as finished.
    instance->module = instance->GetComponent<UIVFXModule>();
    instance->Place(localPosition, localRotation, localScale);
    return instance;
}

void UIVFXInstanceTemplate::Delete() {
    // The module is taken out before it is told to delete, so a second call does nothing and
    // OnUpdate already returns true.
    if (const auto last = std::exchange(module, nullptr)) {
        last->Delete();
    }
}

} // namespace drevan
