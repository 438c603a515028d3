#pragma once

#include <nlohmann/json.hpp>

#include "pack/cast/facets.h"
#include "pack/cast/rig.h"

namespace drevan::pack {

inline constexpr float kClipFramesPerSecond = 30;

/// A motion sampled once a frame. Values are relative to the parent bone.
struct BakedClip {
    struct Track {
        std::vector<glm::quat> rotations;
        std::vector<glm::vec3> positions;
    };

    std::string name;
    bool loops = false;
    int frameCount = 0;
    /// By bone index.
    std::map<int, Track> tracks;
};

/// Writes a binary glTF file from things in the game's left-handed space.
class GlbWriter {
public:
    /// `unit` is the length of one source unit in metres. The rig may be empty.
    GlbWriter(Rig rig, float unit);

    /// A mesh of one draw, or two when it has eyes. It is skinned when the rig has bones.
    void AddMesh(const std::string& name, const Facets& facets, Paint eyeGlow = {});
    /// An object at the origin that carries components, given by class name and fields.
    void AddNode(const std::string& name, glm::quat rotation, nlohmann::json components);
    void AddClip(const BakedClip& clip);

    std::string Finish();

private:
    using Json = nlohmann::json;

    glm::vec3 ToFile(glm::vec3 position) const { return position * glm::vec3(-_unit, _unit, _unit); }
    template <typename T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, int componentType, Json more = Json::object());
    Json Primitive(const Facets& facets, Json material);
    size_t AddSkin();

    Rig _rig;
    float _unit;
    Json _document;
    std::string _buffer;
};

} // namespace drevan::pack
