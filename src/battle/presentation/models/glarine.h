#pragma once

#include "engine/scene/scene_object.h"

namespace drevan {

class Material;

/// The eyes of one model, which blend between their normal and their glowing look.
class Glarine {
public:
    /// Gives the model its own copies of the eye materials.
    void Initialize(SceneObject& root);
    /// 0 is normal and 1 glows; anything else is clamped.
    void SetRatio(float ratio) const;

private:
    std::vector<std::shared_ptr<Material>> _glarineMaterials;
};

} // namespace drevan
