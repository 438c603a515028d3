#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace drevan {

class RawImage;
class SceneObject;

/// Releasing an asset is letting go of it: it is freed, with what only it holds, once nobody else shows it. So nothing
/// here changes an asset or a template, which others may share. Empty references are accepted.
namespace ResourceUnloader {

/// Also for a material or a portrait, whose textures go with it, a model's template and a cut-scene.
template <class T>
void Unload(std::shared_ptr<T>& asset) {
    asset.reset();
}

/// The materials of every skinned mesh under the object, inactive ones included.
void UnloadModel(const Ref<SceneObject>& model);
/// The same for rigid meshes.
void UnloadMesh(const Ref<SceneObject>& model);
/// The sprite of every image under the object, inactive ones included.
void UnloadEffect(const Ref<SceneObject>& effect);
void UnloadImage(const Ref<RawImage>& rawImage);
/// The texture of every active raw image under the object.
void UnloadImage(const Ref<SceneObject>& object);
// There is nothing to release for a text: texts draw with the built-in faces, which no archive delivers.

} // namespace ResourceUnloader

} // namespace drevan
