#pragma once

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace drevan {

/// A dormant tree of objects to make copies of: a layout, a model or a scene. The tree goes with the asset.
class ObjectTemplate : public Asset {
public:
    /// Takes over a tree begun with `SceneObject::CreateTemplate`.
    explicit ObjectTemplate(Ref<SceneObject> root) : _root(root) {}
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;
    ~ObjectTemplate() override { Destroy(_root); }

    Ref<SceneObject> root() const { return _root; }
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const { return drevan::Instantiate(_root, parent); }

private:
    Ref<SceneObject> _root;
};

} // namespace drevan
