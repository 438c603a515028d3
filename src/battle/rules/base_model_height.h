#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"

namespace drevan {

/// The heights that models are built at, in centimetres: the built-in resource "Param/BaseModelHeight".
class BaseModelHeight : public Asset {
public:
    struct VFXModelHeight {
        int minHeight = 0;
        int maxHeight = 0;
        float scale = 1;

        bool IsHeight(int height) const { return minHeight <= height && height <= maxHeight; }
        RECORD(VFXModelHeight);
    };

    float hairHeight = 0;
    /// Without hair, for each `BaseModelType` from 1.
    std::vector<float> heights;
    std::vector<VFXModelHeight> vfxRaid;

    /// The scale of the aura of a raid boss of that height.
    float GetVFXScaleRaid(int height) const;

    RECORD(BaseModelHeight);
};

} // namespace drevan
