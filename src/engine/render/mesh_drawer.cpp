/*
 * Turns a mesh, its materials and, when skinned, its bones into one painter command for each part
 * that has a material to draw with. Draw and DrawWith differ only in the function that picks the
 * material; both go through DrawParts. JointMatrices separates rigid from skinned drawers, and
 * DrawParts and PosedBounds take an empty result to mean rigid.
 */
#include "engine/render/mesh_drawer.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace drevan {

SCHEMA(MeshDrawer, FIELDS(mesh, materials, order));
SCHEMA(SkinnedMeshDrawer, OPTIONAL_FIELDS(bones));

std::shared_ptr<Material> MeshDrawer::OwnMaterial(int slot) {
    if (slot < 0 || slot >= std::ssize(materials) || !materials[slot]) {
        return nullptr;
    }
    _ownMaterials.resize(materials.size());
    // A material assigned to the slot since the last call does not match the remembered copy, so
    // it is copied in turn. The weak pointer does not keep a discarded copy alive.
    if (_ownMaterials[slot].lock() != materials[slot]) {
        materials[slot] = materials[slot]->Copy();
        _ownMaterials[slot] = materials[slot];
    }
    return materials[slot];
}

Box MeshDrawer::localBounds() const {
    return _localBounds.value_or(mesh ? mesh->bounds() : Box());
}

// Joins the joints' boxes, each moved by its own matrix; a vertex whose weights add up to one lies
// within the result. Without any joint box the mesh's own bounds move with the object. Bounds from
// SetLocalBounds play no part.
Box MeshDrawer::PosedBounds(const Mat4& fromWorld) const {
    const std::vector<Mat4> joints = mesh ? JointMatrices() : std::vector<Mat4>();
    std::optional<Box> posed;
    for (size_t i = 0; i < joints.size(); ++i) {
        if (const std::optional<Box>& own = mesh->jointBounds()[i]) {
            const Box moved = own->Transformed(fromWorld * joints[i]);
            posed.emplace(posed.value_or(moved)).Include(moved);
        }
    }
    return posed.value_or((mesh ? mesh->bounds() : Box()).Transformed(fromWorld * object().worldMatrix()));
}

bool MeshDrawer::DrawsIn(DrawStage stage) const {
    return mesh && std::ranges::any_of(materials, [&](const std::shared_ptr<Material>& material) {
               return material && material->shader().stage == stage;
           });
}

void MeshDrawer::Draw(Painter& painter, DrawStage stage) {
    DrawParts(painter, [&](const Material& own) { return own.shader().stage == stage ? &own : nullptr; });
}

void MeshDrawer::DrawWith(Painter& painter, const Material& material) const {
    DrawParts(painter, [&](const Material&) { return &material; });
}

void MeshDrawer::DrawParts(Painter& painter, FunctionRef<const Material*(const Material&)> choose) const {
    if (!mesh) {
        return;
    }
    const std::vector<Mat4> joints = JointMatrices();
    // Joint matrices already lead to the world, so the object's matrix must not be applied on top.
    const Mat4 toWorld = joints.empty() ? object().worldMatrix() : Mat4(1);
    for (size_t part = 0; part < std::min(mesh->parts().size(), materials.size()); ++part) {
        if (const Material* material = materials[part] ? choose(*materials[part]) : nullptr) {
            painter.Draw(MeshDraw{*mesh, int(part), *material, toWorld, joints});
        }
    }
}

// Needs a mesh; DrawParts and PosedBounds check for one first. With three bind poses and two
// bones, the third joint keeps the object's matrix.
std::vector<Mat4> SkinnedMeshDrawer::JointMatrices() const {
    std::vector<Mat4> joints(mesh->bindPoses().size(), object().worldMatrix());
    for (size_t i = 0; i < std::min(joints.size(), bones.size()); ++i) {
        if (bones[i]) {
            joints[i] = bones[i]->worldMatrix() * mesh->bindPoses()[i];
        }
    }
    return joints;
}

} // namespace drevan
