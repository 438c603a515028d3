/*
 * Finds the bones of a unit's model that others aim at, switches its renderers, and gives skinned
 * meshes a shared enlarged box.
 */
#include "battle/presentation/models/multi_model.h"

#include "engine/render/mesh_drawer.h"

namespace drevan {

// Every target but `transformRoot` starts as `root`, so a missing bone leaves a usable place. When
// a name occurs twice, the bone visited last wins.
void MultiModel::FindBones() {
    if (!root) {
        return;
    }
    transformDamageEffect = transformHead = transformWaist = transformMassCenter = root;
    Ref<SceneObject> cursor;
    root->ForEachInTree(Include::Inactive, [&](SceneObject& bone) {
        if (bone.name() == "target_loc") {
            cursor = bone;
        } else if (bone.name() == "Chr_Spine1") {
            transformDamageEffect = transformMassCenter = bone;
        } else if (bone.name() == "Chr_Head") {
            transformHead = bone;
        } else if (bone.name() == "Chr_Waist") {
            transformWaist = bone;
        } else if (bone.name() == "Chr_root") {
            transformRoot = bone;
        }
    });
    // Without a `target_loc` the cursor goes to the head, which is itself `root` when the model
    // has no `Chr_Head`.
    transformTargetCursor = cursor ? cursor : transformHead;
}

void MultiModel::SetVisible(bool visible) const {
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

void SetupBoundingBox(SceneObject& model, float scale) {
    const auto drawers = model.GetComponentsInTree<SkinnedMeshDrawer>();
    std::optional<Box> all;
    for (const auto& drawer : drawers) {
        if (drawer->mesh && !drawer->mesh->vertices().empty()) {
            // The first box seeds the union, so a default box at the start can't stretch it.
            all = all.value_or(drawer->localBounds());
            all->Include(drawer->localBounds());
        }
    }
    const Box box = all.value_or(Box());
    // Sizes of 1, 2 and 0.5 with a scale of 10 give a side of 20. Drawers without a mesh don't
    // count, yet get the cube too.
    const float side = std::max({box.size().x, box.size().y, box.size().z}) * scale;
    for (const auto& drawer : drawers) {
        drawer->SetLocalBounds(Box::Around(box.center(), Vec3(side)));
    }
}

} // namespace drevan
