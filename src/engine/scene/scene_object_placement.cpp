/*
 * Works out where an object is in the world and hands out the numbers by which caches notice a
 * change. The local setters store a value, mark the world placement of the tree below as stale and
 * stamp the objects above. Matrices are made again when next asked for, the parent's first. The
 * world setters turn their value into a local one by way of the parent and end in the local
 * setters.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"

#include <glm/gtc/matrix_transform.hpp>

namespace drevan {

uint64_t SceneObject::NewStamp() {
    static uint64_t lastStamp = 0;
    return ++lastStamp;
}

void SceneObject::MarkChanged() {
    _treeStamp = NewStamp();
    MarkAboveChanged(_treeStamp);
}

// If an icon in a panel calls `MarkChanged` and draws stamp 57, the icon's tree stamp and both
// stamps of the panel and of all above it become 57. The icon's children stamp stays, as nothing
// below it changed.
void SceneObject::MarkAboveChanged(uint64_t stamp) {
    for (SceneObject* object = _parent; object; object = object->_parent) {
        object->_treeStamp = stamp;
        object->_childrenStamp = stamp;
    }
}

void SceneObject::MarkComponentsChanged() {
    _componentsStamp = NewStamp();
    MarkChanged();
}

void SceneObject::InvalidatePlacement() {
    // A stale object has only stale descendants.
    if (!std::exchange(_worldIsStale, true)) {
        for (const auto& child : _children) {
            child->InvalidatePlacement();
        }
    }
}

const Mat4& SceneObject::worldMatrix() const {
    if (_worldIsStale) {
        if (!_world) {
            _world = std::make_unique<WorldPlacement>();
        }
        const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        if (_parent) {
            // Called for its effect: it makes the parent's `_world` exist and be fresh before the
            // next line reads it. It also means that a fresh object has only fresh ancestors, on
            // which the early stop in `InvalidatePlacement` rests.
            _parent->worldMatrix();
            const WorldPlacement& outer = *_parent->_world;
            _world->matrix = outer.matrix * local;
            _world->rotation = outer.rotation * _localRotation;
            _world->scale = outer.scale * _localScale;
        } else {
            _world->matrix = local;
            _world->rotation = _localRotation;
            _world->scale = _localScale;
        }
        _worldIsStale = false;
        ++_world->version;
    }
    return _world->matrix;
}

uint32_t SceneObject::placementVersion() const {
    worldMatrix();
    return _world->version;
}

bool SceneObject::moved() const {
    // Has to be read first, because `_world` may not exist until this call makes it. The version
    // is then at least 1 against a cleared value of 0, so a new object counts as moved until
    // `ClearMoved`.
    const uint32_t version = placementVersion();
    return version != _world->versionWhenCleared;
}

void SceneObject::ClearMoved() {
    const uint32_t version = placementVersion();
    _world->versionWhenCleared = version;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidatePlacement();
        MarkChanged();
        if (_rect) {
            _rect->FollowLocalPosition();
        }
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        InvalidatePlacement();
        MarkChanged();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        InvalidatePlacement();
        MarkChanged();
    }
}

Quat SceneObject::rotation() const {
    worldMatrix();
    return _world->rotation;
}

Vec3 SceneObject::worldScale() const {
    worldMatrix();
    return _world->scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation of unit length: under a parent turned by 90 degrees, a
    // wanted 120 about the same axis becomes a local 30. Normalizing keeps rounding errors from
    // piling up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation));
}

void SceneObject::TakeWorldPlacement(Vec3 position, Quat rotation, Vec3 scale, Vec2 rectSize) {
    const Vec3 outerScale = _parent ? _parent->worldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under an outer scale of 2 becomes a local 3. Under an outer scale of
        // 0 no local scale could give the old one back, so the present one stays.
        scale[axis] = outerScale[axis] == 0 ? _localScale[axis] : scale[axis] / outerScale[axis];
    }
    if (_rect) {
        _rect->SetSize(rectSize);
    }
    SetLocalScale(scale);
    SetRotation(rotation);
    SetPosition(position);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    // A target at the object's own position gives no direction to look in, so the rotation is left
    // alone.
    if (!NearlyEqual(target, position())) {
        SetRotation(LookAlong(target - position(), up));
    }
}

void SceneObject::RotateAround(Vec3 center, Vec3 axis, float degrees) {
    const Quat turn = RotationAbout(axis, degrees);
    // Turns the offset from the center: at x = 5 around x = 2, half a turn about the y axis takes
    // the offset from 3 to -3 and the object to x = -1.
    SetPosition(center + turn * (position() - center));
    SetRotation(turn * rotation());
}

const Mat4& SceneObject::worldToLocalMatrix() const {
    const uint32_t version = placementVersion();
    std::unique_ptr<LocalFromWorld>& toLocal = _world->toLocal;
    if (!toLocal) {
        toLocal = std::make_unique<LocalFromWorld>();
    }
    // The version also goes up after an ancestor has moved, so this one comparison covers the
    // whole chain. A new `LocalFromWorld` has version 0, which a made placement has left behind,
    // so it is filled at once.
    if (version != toLocal->version) {
        // Undoes the object's own placement after its parent's: scale, then rotation, then position.
        Vec3 shrink;
        for (int axis = 0; axis < 3; ++axis) {
            // A scale of 4 is undone by 0.25. One of practically 0 has no inverse, and 0 in its
            // place keeps infinities out of the matrix.
            shrink[axis] = std::abs(_localScale[axis]) < 1e-12f ? 0 : 1 / _localScale[axis];
        }
        const Mat4 undo = glm::scale(Mat4(1), shrink) * glm::mat4_cast(glm::conjugate(_localRotation)) *
                          glm::translate(Mat4(1), -_localPosition);
        toLocal->matrix = _parent ? undo * _parent->worldToLocalMatrix() : undo;
        toLocal->version = version;
    }
    return toLocal->matrix;
}

} // namespace drevan
