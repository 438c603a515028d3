#pragma once

#include "engine/scene/scene_object.h"

/// Wire shapes for debugging, each a new object.
namespace drevan::MeshCreator {

/// Segments in a circle.
inline constexpr int DIVISION = 24;

Ref<SceneObject> CreateWireSphere(Vec3 center, float radius, Color color = kWhite);
/// With a line from the centre along the object's z.
Ref<SceneObject> CreateWireSphereAndLine(Vec3 center, float distance, float radius, Color color = kWhite);
Ref<SceneObject> CreateLine(Vec3 from, Vec3 to, Color color = kWhite);

} // namespace drevan::MeshCreator
