#include "engine/render/picture.h"
#include "fuzz/runner/fuzz_target.h"

#include <cstdlib>

/// A PNG or JPEG file from an archive or a web page. What decodes has as many pixels as its sides say.
FUZZ_TARGET(file) {
    using namespace drevan;
    try {
        const auto header = InspectPng(file);
        const Picture picture = DecodePicture(file);
        if (picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 4 ||
            (header && (header->size.width != picture.width || header->size.height != picture.height))) {
            std::abort();
        }
    } catch (const DamagedData&) {
    }
}
