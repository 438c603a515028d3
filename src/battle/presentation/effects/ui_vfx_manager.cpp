/*
 * Keeps effect templates by name, makes instances from them and forgets those that have finished.
 * Initialize fills `templates` from the built-in list and LoadAsync adds to it; the Create methods
 * look names up through Find and record what they make in `instances`, which OnFrame prunes.
 * Built-in names cannot be found until Initialize has run.
 */
#include "battle/presentation/effects/ui_vfx_manager.h"

#include "assets/archive/asset_bundle_manager.h"
#include "engine/archives/object_template.h"
#include "engine/effects/lumo_instance.h"
#include "engine/effects/lumo_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SCHEMA(UIVFXManager::BuildInResources, FIELDS(name, _template));
SCHEMA(UIVFXManager, FIELDS(buildInResources));

void UIVFXManager::Initialize() {
    for (const BuildInResources& resource : buildInResources) {
        // A later entry with the same name replaces an earlier one.
        templates[resource.name] = resource._template;
    }
}

// The name is taken by value because the coroutine still uses it after the wait, when the caller's
// string may be gone.
Routine UIVFXManager::LoadAsync(std::string effectName) {
    const auto operation = AssetBundleManager::LoadAssetAsync<ObjectTemplate>("foo", effectName);
    const ArchiveLease lease(operation);
    co_await operation;
    // A failed load stores null under the name, even over an earlier template; Find treats that as
    // an unknown name.
    templates[effectName] = operation ? operation->GetAsset<ObjectTemplate>() : nullptr;
}

Ref<LumoInstance> UIVFXManager::CreateEffect(const std::string& effectName, const Camera& camera, const UiRect& target,
                                             UIVFXLayer targetLayer, float size, bool isLoop) {
    const Vec3 point = LumoSystem::PointOver(target.object(), camera);
    // With no parent, the local position is the world position, so the point over the target goes
    // in unconverted.
    const auto instance = CreateLumo(targetLayer, effectName, nullptr, point, kNoRotation, Vec3(size));
    if (!instance) {
        return nullptr;
    }
    instance->lumo->IsLoop = isLoop;
    return instance->lumo;
}

Ref<UIVFXInstanceLumo> UIVFXManager::CreateLumo(UIVFXLayer layer, const std::string& vbxName, Ref<SceneObject> parent,
                                                Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    const auto instance =
        UIVFXInstanceLumo::Create(Find(vbxName), layer, parent, localPosition, localRotation, localScale);
    if (instance) {
        instances.push_back(instance);
    }
    return instance;
}

Ref<UIVFXInstanceTemplate> UIVFXManager::CreateTemplate(const std::string& vbxName, Ref<SceneObject> parent,
                                                        Vec3 localPosition, Quat localRotation, Vec3 localScale) {
    const auto instance =
        UIVFXInstanceTemplate::Create(Find(vbxName), parent, localPosition, localRotation, localScale);
    if (instance) {
        instances.push_back(instance);
    }
    return instance;
}

void UIVFXManager::OnFrame() {
    // A finger may touch the screen in any frame, and the first frame of a scene keeps on the GPU only what it draws
    // and what waits to be sent: the built-in effects' pictures are sent ahead, so that a tap never pays for them.
    if (_picturesPreparedFor != Scenes::changes()) {
        // Recorded before the work, so the loop runs once per scene change. The optional starts
        // empty, so the first frame runs it too.
        _picturesPreparedFor = Scenes::changes();
        for (const BuildInResources& resource : buildInResources) {
            if (resource._template) {
                for (const auto& effect :
                     resource._template->root()->GetComponentsInTree<LumoInstance>(Include::Inactive)) {
                    effect->PreparePictures();
                }
            }
        }
    }
    // The null test comes first because OnUpdate is called through the reference. Dropping an
    // entry does not call Delete.
    std::erase_if(instances, [](Ref<UIVFXInstanceBase> instance) { return !instance || instance->OnUpdate(); });
}

Ref<SceneObject> UIVFXManager::Find(const std::string& name) const {
    const auto found = templates.find(name);
    return found != templates.end() && found->second ? found->second->root() : nullptr;
}

} // namespace drevan
