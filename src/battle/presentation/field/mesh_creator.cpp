/*
 * Builds line meshes from pairs of points and wraps each in a new object with a drawer and a
 * material. The public functions only choose the points and the place; CreateLines does the rest.
 */
#include "battle/presentation/field/mesh_creator.h"

#include "engine/render/mesh_drawer.h"

namespace drevan {
namespace {

/// `ends` holds two points for each line.
Ref<SceneObject> CreateLines(const char* name, Vec3 place, const std::vector<Vec3>& ends, Color color) {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Points are not shared between lines, so the indices simply count up and each pair makes one
    // separate segment.
    for (const Vec3& end : ends) {
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back({.position = end});
    }
    const auto object = SceneObject::Create(name);
    object->SetPosition(place);
    const auto drawer = object->AddComponent<MeshDrawer>();
    drawer->mesh = std::make_shared<Mesh>(std::move(vertices), indices, Topology::Lines);
    // A material made for this object alone, so its colour touches no other shape. It has to be
    // set before slot 0 can be coloured.
    drawer->SetMaterial(std::make_shared<Material>("UI/Default"));
    drawer->materials[0]->SetColor(color);
    return object;
}

// One circle in each of the planes xy, xz and yz, around the origin. With 24 segments a circle
// gives 48 ends, 144 in all.
std::vector<Vec3> ThreeCircles(float radius) {
    std::vector<Vec3> ends;
    for (const auto& [sine, cosine] : {std::pair{kRight, kUp}, {kRight, kForward}, {kUp, kForward}}) {
        for (int k = 0; k < MeshCreator::DIVISION; ++k) {
            // The remainder closes the circle: segment 23 runs from step 23 back to step 0.
            for (const int step : {k, (k + 1) % MeshCreator::DIVISION}) {
                const float angle = float(step) * 2 * kPi / MeshCreator::DIVISION;
                ends.push_back((sine * std::sin(angle) + cosine * std::cos(angle)) * radius);
            }
        }
    }
    return ends;
}

} // namespace

Ref<SceneObject> MeshCreator::CreateWireSphere(Vec3 center, float radius, Color color) {
    return CreateLines("WireSphere", center, ThreeCircles(radius), color);
}

Ref<SceneObject> MeshCreator::CreateWireSphereAndLine(Vec3 center, float distance, float radius, Color color) {
    std::vector<Vec3> ends = ThreeCircles(radius);
    ends.insert(ends.end(), {Vec3(0), kForward * distance});
    return CreateLines("WireSphere", center, ends, color);
}

// The object stays at the origin, so `from` and `to` are its local points as well as the world
// ones.
Ref<SceneObject> MeshCreator::CreateLine(Vec3 from, Vec3 to, Color color) {
    return CreateLines("Line", Vec3(0), {from, to}, color);
}

} // namespace drevan
