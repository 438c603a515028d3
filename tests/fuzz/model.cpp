#include "engine/render/gltf/gltf_clips.h"
#include "engine/render/gltf/gltf_model.h"
#include "engine/render/picture.h"
#include "engine/scene/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const drevan::Engine engine;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        drevan::ReadGltfClips(bytes);
        drevan::ReadGltfModel(bytes, "model");
    } catch (const drevan::DamagedData&) {
        // Refusing is right; anything else is a fault.
    }
    return 0;
}
