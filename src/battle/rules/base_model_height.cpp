/*
 * Looks up an effect scale by height.
 */
#include "battle/rules/base_model_height.h"

namespace drevan {

SCHEMA(BaseModelHeight::VFXModelHeight, FIELDS(minHeight, maxHeight, scale));
SCHEMA(BaseModelHeight, FIELDS(hairHeight, heights, vfxRaid));

float BaseModelHeight::GetVFXScaleRaid(int height) const {
    // Both ends are inclusive and the first match wins; a height outside all ranges gets 1.
    for (const VFXModelHeight& range : vfxRaid) {
        if (range.IsHeight(height)) {
            return range.scale;
        }
    }
    return 1;
}

} // namespace drevan
