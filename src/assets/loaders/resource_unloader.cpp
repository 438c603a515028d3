/*
 * Takes materials, sprites and textures off the components found under an object. A template or an
 * empty reference yields no components, so the walks do nothing there.
 */
#include "assets/loaders/resource_unloader.h"

#include "engine/render/mesh_drawer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace drevan::ResourceUnloader {
namespace {

template <class T>
std::vector<Ref<T>> Under(const Ref<SceneObject>& object, Include include) {
    return object && !object->isTemplate() ? object->GetComponentsInTree<T>(include) : std::vector<Ref<T>>();
}

void UnloadMaterials(const Ref<SceneObject>& model, bool skinned) {
    for (const Ref<MeshDrawer>& drawer : Under<MeshDrawer>(model, Include::Inactive)) {
        // The cast succeeds for a skinned drawer only. The flag thus picks one kind, and the other
        // keeps its materials.
        if (skinned == bool(drawer.As<SkinnedMeshDrawer>())) {
            drawer->materials.clear();
        }
    }
}

} // namespace

void UnloadModel(const Ref<SceneObject>& model) {
    UnloadMaterials(model, true);
}

void UnloadMesh(const Ref<SceneObject>& model) {
    UnloadMaterials(model, false);
}

void UnloadEffect(const Ref<SceneObject>& effect) {
    for (const Ref<Image>& image : Under<Image>(effect, Include::Inactive)) {
        // Without its sprite an image would turn into a box.
        image->pictureOnly |= image->sprite() != nullptr;
        // This has to come after the flag, which is read off the sprite. On a second call the
        // sprite is already null, and `|=` keeps the flag as it was.
        image->SetSprite(nullptr);
    }
}

void UnloadImage(const Ref<RawImage>& rawImage) {
    if (rawImage && !rawImage->object().isTemplate()) {
        rawImage->SetTexture(nullptr);
    }
}

void UnloadImage(const Ref<SceneObject>& object) {
    for (const Ref<RawImage>& image : Under<RawImage>(object, Include::ActiveOnly)) {
        UnloadImage(image);
    }
}

} // namespace drevan::ResourceUnloader
