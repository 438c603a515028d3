/*
 * Makes a dome mesh from a grid of columns around and rows from top to rim, and gives it to a
 * MeshDrawer on the same object when the component begins. The fields are read just then, so
 * changing them later does not alter the mesh being drawn.
 */
#include "battle/presentation/field/half_sphere_mesh.h"

#include "engine/core/log.h"
#include "engine/render/mesh_drawer.h"

namespace drevan {

SCHEMA(HalfSphereMesh, FIELDS(divU, divV, repeatU, shrinkV, scale));

std::shared_ptr<Mesh> HalfSphereMesh::BuildMesh() const {
    if (divU < 1 || divV < 1) {
        throw Fault("a sky dome needs at least one segment each way");
    }
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int a = 0; a <= divU; ++a) {
        // The last column lies exactly on the first, as a % divU is 0 there, but it has vertices
        // of its own so that u can end at repeatU.
        const float around = float(a % divU) * 2 * kPi / float(divU);
        for (int i = 0; i <= divV; ++i) {
            if (a < divU && i < divV) {
                const auto here = static_cast<uint32_t>(vertices.size());
                // A column has divV + 1 vertices: with divV 8, vertex 0 has vertex 9 beside it.
                const uint32_t beside = here + divV + 1;
                indices.insert(indices.end(), {here, here + 1, beside, beside, here + 1, beside + 1});
            }
            const float down = float(i) * (kPi / 2) / float(divV);
            const Vec3 point{std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around)};
            const Vec2 uv{float(a * repeatU) / float(divU), i == divV ? shrinkV : 1 - float(i) / float(divV)};
            vertices.push_back({.position = point, .normal = point, .uv = uv});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), indices);
}

void HalfSphereMesh::OnBegin() {
    const auto drawer = object().AddComponent<MeshDrawer>();
    drawer->mesh = BuildMesh();
    drawer->SetMaterial(material);
    SetEnabled(false);
}

} // namespace drevan
