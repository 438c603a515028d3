#pragma once

#include "battle/presentation/models/glarine.h"

namespace drevan {

class Animator;
class MeshDrawer;

namespace SimplePhysics {
class SimpleSpringManager;
}

/// The model of one form of a unit, and the bones that others aim at.
struct MultiModel {
    Ref<Animator> animator;
    Ref<SceneObject> root;
    Ref<SimplePhysics::SimpleSpringManager> simpleSpringManager;
    /// Empty when the model lacks the bone; the others then are `root`.
    Ref<SceneObject> transformRoot;
    Ref<SceneObject> transformHead;
    Ref<SceneObject> transformWaist;
    Ref<SceneObject> transformMassCenter;
    Ref<SceneObject> transformTargetCursor;
    Ref<SceneObject> transformDamageEffect;
    float heightScale = 1;
    Glarine glarine;
    std::vector<Ref<MeshDrawer>> renderers;

    void FindBones();
    void SetVisible(bool visible) const;
};

/// Gives the skinned meshes of a model one cube as bounds: around them all, and `scale` times as large.
void SetupBoundingBox(SceneObject& model, float scale);

} // namespace drevan
