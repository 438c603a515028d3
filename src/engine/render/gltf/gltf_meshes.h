#pragma once

#include <map>
#include <memory>

#include "engine/render/gltf/gltf_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace drevan {

/// Makes the meshes, materials and textures of a file, each once however many nodes use it.
class GltfMeshes {
public:
    explicit GltfMeshes(const GltfFile& file) : _file(file) {}

    /// Each primitive is a part. `skin` is -1 for a rigid mesh.
    std::shared_ptr<Mesh> MeshAt(int mesh, int skin);
    /// -1 is the default material.
    std::shared_ptr<Material> MaterialAt(int material);

private:
    std::shared_ptr<Texture> TextureAt(int texture);

    const GltfFile& _file;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
    std::map<int, std::shared_ptr<Material>> _materials;
    std::map<int, std::shared_ptr<Texture>> _textures;
};

} // namespace drevan
