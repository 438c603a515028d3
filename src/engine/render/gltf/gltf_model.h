#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace drevan {

/// Builds the scene of a .glb file as a template: a root of that name with an object for each node, and drawers for
/// the meshes. The caller destroys it. Throws DamagedData, and then leaves nothing behind.
Ref<SceneObject> ReadGltfModel(std::string_view bytes, std::string name);

} // namespace drevan
