#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace tinygltf {
class Model;
}

namespace drevan {

/// A parsed .glb file, with checked access to its data. It never reads another file. Everything throws DamagedData.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);
    ~GltfFile();
    GltfFile(const GltfFile&) = delete;
    GltfFile& operator=(const GltfFile&) = delete;

    const tinygltf::Model& document() const { return *_document; }
    std::string_view ViewBytes(int bufferView) const;
    /// The elements of an accessor of one to four components, filled up from (0, 0, 0, 1).
    std::vector<Vec4> ReadVectors(int accessor) const;
    std::vector<Mat4> ReadMatrices(int accessor) const;
    std::vector<uint32_t> ReadIndices(int accessor) const;

    /// An element that the file names by its index.
    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list)) {
            throw DamagedData("the model names something that it does not hold");
        }
        return list[index];
    }

    // glTF is right-handed. Mirroring x keeps figures facing +z with y up.
    static Vec3 ToOurSpace(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
    static Quat ToOurSpace(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
    static Mat4 ToOurSpace(const Mat4& matrix);

private:
    std::vector<double> ReadNumbers(int accessor, int fewest, int most, int& components) const;

    std::unique_ptr<tinygltf::Model> _document;
};

} // namespace drevan
