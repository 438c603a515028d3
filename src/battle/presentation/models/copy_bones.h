#pragma once

#include "engine/scene/component.h"

namespace drevan {

class SkinnedMeshDrawer;

/// Binds `dst` to the bones under `root` that are named like those of `src`.
class CopyBones : public Component {
public:
    Ref<SkinnedMeshDrawer> src;
    Ref<SkinnedMeshDrawer> dst;
    Ref<SceneObject> root;

private:
    COMPONENT(CopyBones, Component);
    void OnFrame() override;
};

} // namespace drevan
