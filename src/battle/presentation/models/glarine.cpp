/*
 * Finds a model's eye materials once by their shader, hidden meshes included, and later sets the
 * blend on all of them. Until Initialize has run, SetRatio has nothing to change.
 */
#include "battle/presentation/models/glarine.h"

#include "engine/render/mesh_drawer.h"

namespace drevan {

void Glarine::Initialize(SceneObject& root) {
    _glarineMaterials.clear();
    for (const auto& drawer : root.GetComponentsInTree<MeshDrawer>(Include::Inactive)) {
        for (int slot = 0; slot < std::ssize(drawer->materials); ++slot) {
            if (drawer->materials[slot] && drawer->materials[slot]->shaderName() == "Qv/CharaToonEye") {
                // An own copy, so that other models with the same material keep their look.
                _glarineMaterials.push_back(drawer->OwnMaterial(slot));
            }
        }
    }
}

void Glarine::SetRatio(float ratio) const {
    for (const auto& material : _glarineMaterials) {
        material->Set("_TexBlend", Clamp01(ratio));
    }
}

} // namespace drevan
