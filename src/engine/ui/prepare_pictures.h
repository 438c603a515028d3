#pragma once

namespace drevan {

class SceneObject;

/// Has the pictures of every graphic in the tree, shown or not, decoded and sent ahead of their first draw.
void PreparePictures(SceneObject& tree);

} // namespace drevan
