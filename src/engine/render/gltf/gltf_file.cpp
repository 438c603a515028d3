/*
 * Parses a binary glTF model from memory and gives bounds-checked access to its numbers. The
 * constructor checks the size and the nesting of the JSON before the library sees the bytes, and
 * turns the library's failures into DamagedData. Reads then go from accessor to view to buffer:
 * ReadNumbers checks the shape and the extent and flattens everything to doubles, and the typed
 * readers regroup those into vectors, matrices or indices. Images stay encoded in their views.
 */
#include "engine/render/gltf/gltf_file.h"

#include <cstring>

#include <tiny_gltf.h>

#include "engine/core/json.h"

namespace drevan {
namespace {

// Twelve bytes of file header, then the length and the type of the first chunk, four bytes each.
constexpr size_t kJsonStart = 20;

/// The library recurses through JSON, and would overflow the stack on enough brackets.
void CheckNesting(std::string_view file) {
    // Needs at least kJsonStart bytes, which the constructor makes sure of first. A length beyond
    // the end of the file is harmless here, as substr cuts it to what is there.
    uint32_t length = 0;
    std::memcpy(&length, file.data() + 12, sizeof length);
    if (IsJsonTooDeep(file.substr(kJsonStart, length))) {
        throw DamagedData("the model's JSON is nested too deeply");
    }
}

tinygltf::FsCallbacks NoFiles() {
    return {[](const std::string&, void*) { return false; }, [](const std::string& path, void*) { return path; },
            [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }, nullptr,
            nullptr};
}

// Reports success without decoding, or the library would fail the load or decode pictures itself.
// The encoded bytes are fetched later through ViewBytes.
bool LeaveImageAlone(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// Copies the bytes because they need not be aligned for T. Normalized integers are divided by the
// largest T: 255 as uint8_t gives 1, and -128 as int8_t gives -1.008, which is raised to -1.
template <class T>
double ReadAs(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? std::max(double(value) / std::numeric_limits<T>::max(), -1.0) : double(value);
}

double ReadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    default: throw DamagedData("the model has numbers of an unknown kind");
    }
}

} // namespace

GltfFile::GltfFile(std::string_view bytes) : _document(std::make_unique<tinygltf::Model>()) {
    if (bytes.size() < kJsonStart || bytes.size() > INT32_MAX) {
        throw DamagedData("not a binary glTF model");
    }
    CheckNesting(bytes);
    // The library lets the binary chunk claim eight bytes more than the file has.
    const std::string padded = std::string(bytes).append(8, '\0');
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(NoFiles());
    loader.SetImageLoader(LeaveImageAlone, nullptr);
    // Without this the extras_json_string fields, from which materials and nodes take their
    // settings, would stay empty.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        // The size passed is that of the file itself, so the padding is there to be read but does
        // not count as content.
        loaded =
            loader.LoadBinaryFromMemory(_document.get(), &error, &warning,
                                        reinterpret_cast<const unsigned char*>(padded.data()), unsigned(bytes.size()));
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    if (!loaded) {
        throw DamagedData("damaged model: " + error);
    }
}

GltfFile::~GltfFile() = default;

std::string_view GltfFile::ViewBytes(int bufferView) const {
    const tinygltf::BufferView& view = At(_document->bufferViews, bufferView);
    const std::vector<unsigned char>& buffer = At(_document->buffers, view.buffer).data;
    // Subtracting only once the offset is known to fit keeps the sum from wrapping round. In a
    // buffer of 100 bytes, a view at 8 may be 92 long, but not 93.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw DamagedData("a view of the model lies outside its buffer");
    }
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

// Returns the components of all elements in a row and sets `components` to how many make up one
// element. The result is never empty, which callers rely on.
std::vector<double> GltfFile::ReadNumbers(int index, int fewest, int most, int& components) const {
    const tinygltf::Accessor& accessor = At(_document->accessors, index);
    components = tinygltf::GetNumComponentsInType(accessor.type);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The library answers -1 for a type or component kind it does not know, so these bounds catch
    // that too.
    if (components < fewest || components > most || width < 1 || accessor.sparse.isSparse) {
        throw DamagedData("the model has data of a shape that does not suit its use");
    }
    const std::string_view bytes = ViewBytes(accessor.bufferView);
    const size_t size = size_t(components) * width;
    // A stride of 0 means that elements are tightly packed. The view's index was checked by
    // ViewBytes just above.
    const size_t stride = std::max(_document->bufferViews[accessor.bufferView].byteStride, size);
    // The last element needs only its own size, not a whole stride: three elements of 12 bytes at
    // a stride of 16 need 2 * 16 + 12 = 44 bytes. The test for zero comes first because count - 1
    // would wrap.
    if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        (accessor.count - 1) * stride + size > bytes.size() - accessor.byteOffset) {
        throw DamagedData("data of the model lies outside its view");
    }
    std::vector<double> numbers;
    numbers.reserve(accessor.count * components);
    for (size_t element = 0; element < accessor.count; ++element) {
        for (size_t offset = 0; offset < size; offset += width) {
            numbers.push_back(ReadComponent(&bytes[accessor.byteOffset + element * stride + offset], accessor));
            if (!std::isfinite(numbers.back())) {
                throw DamagedData("the model holds a value that is not a number");
            }
        }
    }
    return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor) const {
    int components = 0;
    const std::vector<double> numbers = ReadNumbers(accessor, 1, 4, components);
    // With three components w stays 1, so a colour without alpha is opaque. Number 4 of a
    // three-component accessor lands in vector 1 as y.
    std::vector<Vec4> vectors(numbers.size() / components, Vec4(0, 0, 0, 1));
    for (size_t i = 0; i < numbers.size(); ++i) {
        vectors[i / components][int(i % components)] = float(numbers[i]);
    }
    return vectors;
}

std::vector<Mat4> GltfFile::ReadMatrices(int accessor) const {
    int components = 0;
    const std::vector<double> numbers = ReadNumbers(accessor, 16, 16, components);
    std::vector<Mat4> matrices(numbers.size() / 16);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // Both glTF and Mat4 go column by column: number 13 is column 3, row 1, the y of the
        // translation.
        matrices[i / 16][int(i / 4 % 4)][int(i % 4)] = float(numbers[i]);
    }
    return matrices;
}

std::vector<uint32_t> GltfFile::ReadIndices(int accessor) const {
    int components = 0;
    std::vector<uint32_t> indices;
    for (const double number : ReadNumbers(accessor, 1, 1, components)) {
        // A double holds every 32-bit index exactly. Whether the index names a vertex is for the
        // caller to check.
        indices.push_back(uint32_t(ToInt(number)));
    }
    return indices;
}

Mat4 GltfFile::ToOurSpace(const Mat4& matrix) {
    // The mirror is its own inverse: the right one leads back to glTF space, the left one into
    // ours. A translation of (1, 2, 3) becomes (-1, 2, 3), and products of converted matrices stay
    // consistent.
    const Mat4 mirror = ComposeMatrix(Vec3(0), kNoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

} // namespace drevan
