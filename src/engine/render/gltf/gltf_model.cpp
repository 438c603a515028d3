/*
 * Builds a template tree of scene objects from a model file. A first pass walks the scene from its
 * top nodes, placing each object and applying its extras before its children are made. A second
 * pass adds the drawers, since a skin may name bones anywhere in the tree. The list of objects
 * runs parallel to the file's nodes and serves both to find bones and to notice a node reached
 * twice. A failure while building destroys the root.
 */
#include "engine/render/gltf/gltf_model.h"

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/core/json.h"
#include "engine/render/gltf/gltf_meshes.h"
#include "engine/render/mesh_drawer.h"

namespace drevan {
namespace {

// Bounds the recursion of AddNode. Top nodes have depth 0, so depth 128 still passes and 129
// throws.
constexpr int kDeepestTree = 128;

Vec3 VectorOr(const std::vector<double>& numbers, Vec3 fallback) {
    return numbers.size() == 3 ? Vec3(numbers[0], numbers[1], numbers[2]) : fallback;
}

// Takes the node's separate position, rotation and scale, unless it has a matrix, which then
// replaces all three. Quaternions come with w last and are handed over with w first.
void Place(SceneObject& object, const tinygltf::Node& node) {
    Vec3 position = VectorOr(node.translation, Vec3(0));
    Vec3 scale = VectorOr(node.scale, Vec3(1));
    const std::vector<double>& q = node.rotation;
    Quat rotation = q.size() == 4 ? Quat(glm::dquat(q[3], q[0], q[1], q[2])) : kNoRotation;
    if (node.matrix.size() == 16) {
        const Mat4 matrix(glm::make_mat4(node.matrix.data()));
        position = matrix[3];
        // The lengths of the columns are the scales, and a negative determinant means a
        // reflection, which is put on x. A diagonal of (-2, 3, 4) has lengths 2, 3, 4 and
        // determinant -24, so the scale is (-2, 3, 4). The rotation uses only the z and y columns,
        // which that sign does not touch.
        scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
        scale.x *= glm::determinant(matrix) < 0 ? -1 : 1;
        rotation = LookAlong(matrix[2], matrix[1]);
    }
    object.SetLocalPosition(GltfFile::ToOurSpace(position));
    object.SetLocalRotation(GltfFile::ToOurSpace(glm::normalize(rotation)));
    object.SetLocalScale(scale);
}

// A missing layer keeps the one the object has; a missing "active" means true. Malformed JSON or a
// field of the wrong type throws, and ReadGltfModel turns that into DamagedData.
void ApplyExtras(SceneObject& object, const std::string& text) {
    if (text.empty()) {
        return;
    }
    const auto extras = nlohmann::json::parse(text);
    object.SetLayer(extras.value("layer", object.layer()));
    object.SetActive(extras.value("active", true));
    // Kept in a variable because items() only refers to the JSON it walks.
    const auto components = extras.value("components", nlohmann::json::object());
    for (const auto& [name, fields] : components.items()) {
        const Schema* schema = Schema::Find(name);
        if (!schema || !schema->outline().newComponent) {
            throw DamagedData("there is no component \"" + name + "\"");
        }
        const Ref<Component> component = object.AddComponent(*schema);
        ReadJson(fields.dump(), *schema, component->schemaData(), {.strict = true});
        // Comes after the fields are read, so that the component reacts to its final data.
        component->OnDataChanged();
    }
}

/// Builds the objects of one file.
class ModelBuilder {
public:
    explicit ModelBuilder(const GltfFile& file)
        : _document(file.document()), _meshes(file), _objects(_document.nodes.size()) {}

    void Build(SceneObject& root) {
        // A file that names no default scene has -1 here and gets its first scene.
        const tinygltf::Scene& scene = GltfFile::At(_document.scenes, std::max(_document.defaultScene, 0));
        ApplyExtras(root, scene.extras_json_string);
        for (const int node : scene.nodes) {
            AddNode(node, root, 0);
        }
        // Only now do all the bones exist.
        for (size_t i = 0; i < _objects.size(); ++i) {
            // Nodes outside the chosen scene have no object and are passed over.
            if (_objects[i] && _document.nodes[i].mesh >= 0) {
                AddDrawer(*_objects[i], _document.nodes[i]);
            }
        }
    }

private:
    void AddNode(int index, SceneObject& parent, int depth) {
        // An object already filed under this index means a second parent or a cycle.
        if (GltfFile::At(_objects, index) || depth > kDeepestTree) {
            throw DamagedData("its nodes do not form a tree");
        }
        const tinygltf::Node& node = _document.nodes[index];
        // Filed before the children are visited, so that a child naming its own ancestor is
        // caught.
        SceneObject& object = *(_objects[index] = SceneObject::Create(node.name, parent));
        // Set before the extras, which may override it; children then inherit the result.
        object.SetLayer(parent.layer());
        Place(object, node);
        ApplyExtras(object, node.extras_json_string);
        for (const int child : node.children) {
            AddNode(child, object, depth + 1);
        }
    }

    void AddDrawer(SceneObject& object, const tinygltf::Node& node) {
        Ref<MeshDrawer> drawer;
        if (node.skin < 0) {
            drawer = object.AddComponent<MeshDrawer>();
        } else {
            const auto skinned = object.AddComponent<SkinnedMeshDrawer>();
            // Bones keep the order of the skin's joints, which the vertices' joint numbers and the
            // bind poses also follow.
            for (const int joint : GltfFile::At(_document.skins, node.skin).joints) {
                skinned->bones.push_back(GltfFile::At(_objects, joint));
            }
            drawer = skinned;
        }
        // MeshAt also checks the mesh's index, which the loop below then uses unchecked.
        drawer->mesh = _meshes.MeshAt(node.mesh, node.skin);
        for (const tinygltf::Primitive& primitive : _document.meshes[node.mesh].primitives) {
            drawer->materials.push_back(_meshes.MaterialAt(primitive.material));
        }
    }

    const tinygltf::Model& _document;
    GltfMeshes _meshes;
    std::vector<Ref<SceneObject>> _objects;
};

} // namespace

Ref<SceneObject> ReadGltfModel(std::string_view bytes, std::string name) {
    // Outside the try, as there is no root to destroy yet.
    const GltfFile file(bytes);
    const Ref<SceneObject> root = SceneObject::CreateTemplate(name);
    try {
        ModelBuilder(file).Build(*root);
    } catch (const std::exception& error) {
        DestroyNow(root);
        throw DamagedData("model " + name + ": " + error.what());
    }
    return root;
}

} // namespace drevan
