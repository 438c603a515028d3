#include "engine/render/gltf/gltf_clips.h"
#include "engine/render/gltf/gltf_model.h"
#include "engine/render/picture.h"
#include "engine/scene/engine.h"
#include "fuzz/runner/fuzz_target.h"

FUZZ_TARGET(bytes) {
    const drevan::Engine engine;
    try {
        drevan::ReadGltfClips(bytes);
        drevan::ReadGltfModel(bytes, "model");
    } catch (const drevan::DamagedData&) {
        // Refusing is right; anything else is a fault.
    }
}
