#include "engine/ui/prepare_pictures.h"

#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace drevan {

void PreparePictures(SceneObject& tree) {
    for (const Ref<Graphic>& graphic : tree.GetComponentsInTree<Graphic>(Include::Inactive)) {
        PreparedTextures::Shared().Prepare(graphic->mainTexture());
    }
}

} // namespace drevan
