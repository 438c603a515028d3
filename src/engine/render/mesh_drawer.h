#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace drevan {

/// Shows a mesh at its object. Disable it to hide the mesh and leave the object active.
class MeshDrawer : public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each part of the mesh, shared with other drawers; a part without one is not drawn.
    std::vector<std::shared_ptr<Material>> materials;
    /// Among blended things, lower orders are drawn first.
    int order = 0;

    /// Replaces the material in that slot by a copy that only this drawer has, once. None for an empty slot.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);
    /// Makes `material` the only one.
    void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }

    /// The mesh's own unless set. Bounds sort the drawer; nothing is culled by them.
    Box localBounds() const;
    void SetLocalBounds(const Box& bounds) { _localBounds = bounds; }
    Box worldBounds() const { return localBounds().Transformed(object().worldMatrix()); }

    /// A box around the mesh as it is posed now, in the space that `fromWorld` leads to.
    Box PosedBounds(const Mat4& fromWorld = Mat4(1)) const;

    /// Draws every part that has a material with this one in its place.
    void DrawWith(Painter& painter, const Material& material) const;

    bool DrawsIn(DrawStage stage) const override;
    int sortOrder() const override { return order; }
    Vec3 sortPoint() const override { return object().LocalToWorld(localBounds().center()); }
    void Draw(Painter& painter, DrawStage stage) override;

protected:
    /// From mesh space to the world for each joint; empty for a rigid mesh.
    virtual std::vector<Mat4> JointMatrices() const { return {}; }

private:
    COMPONENT(MeshDrawer, Drawable);

    void DrawParts(Painter& painter, FunctionRef<const Material*(const Material&)> choose) const;

    std::vector<std::weak_ptr<Material>> _ownMaterials;
    std::optional<Box> _localBounds;
};

/// Shows a mesh bent by bones, which are objects like any other and are read as they stand when the frame is drawn.
class SkinnedMeshDrawer : public MeshDrawer {
public:
    /// One for each of the mesh's bind poses. What a missing bone would move stays with this object.
    std::vector<Ref<SceneObject>> bones;

protected:
    std::vector<Mat4> JointMatrices() const override;

private:
    COMPONENT(SkinnedMeshDrawer, MeshDrawer);
};

} // namespace drevan
