/*
 * Renews the binding every frame, so a change in the source's bones is followed.
 */
#include "battle/presentation/models/copy_bones.h"

#include "engine/render/mesh_drawer.h"

namespace drevan {

SCHEMA(CopyBones, OPTIONAL_FIELDS(src, dst, root));

void CopyBones::OnFrame() {
    if (!src || !dst) {
        return;
    }
    std::vector<Ref<SceneObject>> bones;
    for (const auto& bone : src->bones) {
        // Null keeps the slot, because skin weights address bones by index.
        bones.push_back(bone && root ? root->FindInTree(bone->name()) : nullptr);
    }
    dst->bones = std::move(bones);
}

} // namespace drevan
