#pragma once

#include "engine/layout/binder.h"

namespace drevan {
class SceneObject;
}

namespace drevan::layout {

/// Whether the root of the file names a data asset's type, rather than an object or a scene.
bool IsDataAsset(const Document& document);

/// Makes the template that a file describes; for a scene, one whose children are the scene's roots.
/// Throws a LayoutError and then leaves nothing behind.
Ref<SceneObject> BuildTemplate(const Document& document, Library& library, const AssetFinder& findAsset);

std::shared_ptr<Asset> BuildDataAsset(const Document& document, Library& library, const AssetFinder& findAsset);

} // namespace drevan::layout
